#pragma once

#include <QString>
#include <QStringList>

// The lines of a memory map (/proc/<pid>/maps; this process's own unless told) whose
// permissions hold both "w" and "x": memory where injected code could be written and run.
QStringList WritableExecutableMappings(const QString& maps = QStringLiteral("/proc/self/maps"));
