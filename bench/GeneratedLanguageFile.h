#pragma once

// Language files made up for the benchmarks, shaped like real ones: sections named after
// form classes, keys that are property paths, quoted values, CR LF line ends, about 47
// bytes a line. Every line is valid for each INI reader compared, so all of them do the
// same job on the same bytes.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

struct TGeneratedLanguageFile {
    QByteArray Bytes;
    QStringList Sections;
    std::vector<QStringList> Keys; // per section, in file order

    qsizetype LineCount() const;
};

// `sections` sections of `linesPerSection` lines each, its header included.
TGeneratedLanguageFile MakeLanguageFile(int sections, int linesPerSection);

// The name of generated section `section` ("Tform7").
QString GeneratedSectionName(int section);
// Line `line` (from 1) of generated section `section`, with its line end.
QByteArray GeneratedEntryLine(int section, int line);

// Writes `bytes` to `path`; ends the program when it cannot, since no figure means anything
// without its file.
void WriteFileOrDie(const QString& path, const QByteArray& bytes);
