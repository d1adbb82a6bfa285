#pragma once

#include <QString>
#include <QStringList>

// A list of lines as one text: the lines joined by "\n", so blank lines at either end survive.
QString JoinedLines(const QStringList& lines);
// The inverse: the lines of a text, split at CR LF, CR or LF.
QStringList SplitLines(const QString& text);
