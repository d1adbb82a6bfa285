#pragma once

#include "lngtool/exchange/TranslationCatalog.h"

#include "FuzzCheck.h"

#include <QByteArrayView>

#include <cstdio>

// What the exchange-format fuzzers share: where a refusal may point, and the comparison of
// two catalogs as far as a format carries them.

// The number of lines of `bytes`, a line ending at LF, CR LF or a lone CR when `lineFeedOnly`
// is false, at LF only when it is true; the empty input is one empty line.
inline int LineCount(QByteArrayView bytes, bool lineFeedOnly) {
    int lines = 1;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n')
            ++lines;
        else if (!lineFeedOnly && bytes[i] == '\r' &&
                 (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            ++lines;
    }
    return lines;
}

// A refusal names the input's line where the reader stopped, and says why.
inline void CheckRefusal(const TCatalogReadResult& read, QByteArrayView bytes, bool lineFeedOnly) {
    const TProblem& error = *read.Error;
    if (error.Line < 1 || error.Line > LineCount(bytes, lineFeedOnly))
        std::fprintf(stderr, "line %d of %d: %s\n", error.Line, LineCount(bytes, lineFeedOnly),
                     qPrintable(error.Message));
    FUZZ_CHECK(error.Line >= 1 && error.Line <= LineCount(bytes, lineFeedOnly));
    FUZZ_CHECK(!error.Message.isEmpty());
}

// What of a unit an exchange format keeps; the lines are where the unit stood in one file.
struct TCarried {
    bool Translation = true; // false for a template, which has none
    bool Fuzzy = true;
    bool CFormat = true; // XLIFF has no such flag
};

inline bool SameUnit(const TTranslationUnit& a, const TTranslationUnit& b, TCarried carried) {
    return a.Context == b.Context && a.Source == b.Source && a.Notes == b.Notes &&
           (!carried.Translation || a.Translation == b.Translation) &&
           (!carried.Fuzzy || a.Fuzzy == b.Fuzzy) && (!carried.CFormat || a.CFormat == b.CFormat);
}

// A text with every character outside printable ASCII as \u{XXXX}, for a report.
inline QByteArray Escaped(const QString& text) {
    QByteArray shown;
    for (const QChar c : text) {
        if (c.unicode() >= 32 && c.unicode() < 127 && c != u'\\')
            shown += char(c.unicode());
        else
            shown += "\\u{" + QByteArray::number(c.unicode(), 16) + '}';
    }
    return shown;
}

inline void ReportUnit(const char* what, const TTranslationUnit& unit) {
    std::fprintf(
        stderr,
        "%s: context \"%s\" source \"%s\" translation \"%s\" notes \"%s\" fuzzy %d c-format %d\n",
        what, Escaped(unit.Context).constData(), Escaped(unit.Source).constData(),
        Escaped(unit.Translation).constData(),
        Escaped(unit.Notes.join(QStringLiteral("|"))).constData(), unit.Fuzzy, unit.CFormat);
}

// `again` holds the units of `read` in the same order, as far as `carried` says.
inline void CheckSameUnits(const TTranslationCatalog& read, const TTranslationCatalog& again,
                           TCarried carried) {
    FUZZ_CHECK(again.Units.size() == read.Units.size());
    for (std::size_t i = 0; i < read.Units.size(); ++i) {
        if (!SameUnit(read.Units[i], again.Units[i], carried)) {
            ReportUnit("read", read.Units[i]);
            ReportUnit("read again", again.Units[i]);
        }
        FUZZ_CHECK(SameUnit(read.Units[i], again.Units[i], carried));
        if (!carried.Translation)
            FUZZ_CHECK(again.Units[i].Translation.isEmpty() && !again.Units[i].Fuzzy);
    }
}

// A written file read again is never refused.
inline TTranslationCatalog ReadBack(const TCatalogReadResult& again) {
    if (again.Error)
        std::fprintf(stderr, "written file refused at line %d: %s\n", again.Error->Line,
                     qPrintable(again.Error->Message));
    FUZZ_CHECK(!again.Error);
    return again.Catalog;
}
