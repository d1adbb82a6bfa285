#pragma once

#include <QString>
#include <QStringList>

// The arguments of a tool's command line, without the program's own name, as the tool reads
// them: in the local encoding, every one the tool's (Qt is handed the program name only).
inline QStringList ToolArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments += QString::fromLocal8Bit(argv[i]);
    return arguments;
}
