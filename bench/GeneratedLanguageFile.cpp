/*
 * Builds INI text in memory along with the sections and keys it contains, so a benchmark knows
 * what to look up. Names and entry lines come from small functions of the indexes alone, which
 * lets other code write the same lines without building the whole file.
 */
#include "GeneratedLanguageFile.h"

#include <QFile>

namespace {

QString EntryKey(int line) {
    return QStringLiteral("grp%1.comp%2.Caption").arg(line % 17).arg(line);
}

} // namespace

qsizetype TGeneratedLanguageFile::LineCount() const {
    qsizetype lines = Sections.size();
    for (const QStringList& keys : Keys)
        lines += keys.size();
    return lines;
}

TGeneratedLanguageFile MakeLanguageFile(int sections, int linesPerSection) {
    TGeneratedLanguageFile file;
    for (int s = 0; s < sections; ++s) {
        const QString section = GeneratedSectionName(s);
        file.Sections.append(section);
        file.Bytes += "[" + section.toUtf8() + "]\r\n";
        QStringList& keys = file.Keys.emplace_back();
        // Starts at 1 because the header counts as a line: 3 sections of 10 lines hold 27 keys,
        // and LineCount gives 30.
        for (int line = 1; line < linesPerSection; ++line) {
            keys.append(EntryKey(line));
            file.Bytes += GeneratedEntryLine(s, line);
        }
    }
    return file;
}

QString GeneratedSectionName(int section) {
    return QStringLiteral("Tform%1").arg(section);
}

QByteArray GeneratedEntryLine(int section, int line) {
    return EntryKey(line).toUtf8() + "='Caption " + QByteArray::number(line) + " of form " +
           QByteArray::number(section) + "'\r\n";
}

void WriteFileOrDie(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    // QFile buffers writes, so a full disk may show only at the flush.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush())
        qFatal("cannot write %s", qPrintable(path));
}
