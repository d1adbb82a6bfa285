#include "lngtool/LineLists.h"

#include "toolkit/files/TextFiles.h"

QString JoinedLines(const QStringList& lines) {
    return lines.join(u'\n');
}

// The line splitter of the text files, so that no regular-expression engine is started.
QStringList SplitLines(const QString& text) {
    QStringList lines;
    bool lastBroken = true; // the empty text is one empty line
    for (const TTextLine& line : TTextLines(text)) {
        lines += line.Text.toString();
        lastBroken = !line.LineBreak.isEmpty();
    }
    // The inverse of JoinedLines: a line break at the end is followed by an empty line.
    if (lastBroken)
        lines += QString();
    return lines;
}
