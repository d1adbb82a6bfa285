// The XLIFF reader on any bytes. Checks:
//  - a refusal names a line the input has (lines end at LF, CR LF or CR, as XML counts
//    them) and says why;
//  - no text read holds anything from outside the input: files lie beside it that an
//    external entity or an XInclude could name ("outside.txt", "outside.xml"), and their
//    marker never shows up;
//  - a catalog read, written as XLIFF 1.2 and as 2.0 and read again, has the same language
//    code and units in the same order: contexts, English texts, translations, notes and
//    the fuzzy flag; written as a template, the same without translations.
#include "lngtool/exchange/XliffReader.h"
#include "lngtool/exchange/XliffWriter.h"

#include "FuzzCatalog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

const QString kMarker = QStringLiteral("KDL-OUTSIDE-MARKER");

void WriteOutsideFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

bool HoldsMarker(const TTranslationCatalog& catalog) {
    if (catalog.LanguageCode.contains(kMarker))
        return true;
    for (const TTranslationUnit& unit : catalog.Units) {
        if (unit.Context.contains(kMarker) || unit.Source.contains(kMarker) ||
            unit.Translation.contains(kMarker) || unit.PreviousSource.contains(kMarker))
            return true;
        for (const QString& note : unit.Notes) {
            if (note.contains(kMarker))
                return true;
        }
    }
    return false;
}

void CheckRoundTrip(const TTranslationCatalog& read, const QString& version) {
    const TTranslationCatalog again =
        ReadBack(ReadXliff(WriteXliff(read, version, false).toUtf8()));
    FUZZ_CHECK(again.LanguageCode == read.LanguageCode);
    CheckSameUnits(read, again, {.CFormat = false});
    const TTranslationCatalog xlt = ReadBack(ReadXliff(WriteXliff(read, version, true).toUtf8()));
    FUZZ_CHECK(xlt.LanguageCode.isEmpty());
    CheckSameUnits(read, xlt, {.Translation = false, .Fuzzy = false, .CFormat = false});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The input is read in a folder of its own, beside the files an entity could name.
    static QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    WriteOutsideFile(QStringLiteral("outside.txt"), kMarker.toUtf8());
    WriteOutsideFile(QStringLiteral("outside.xml"), "<note>" + kMarker.toUtf8() + "</note>");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const TCatalogReadResult read = ReadXliff(bytes);
    FUZZ_CHECK(!HoldsMarker(read.Catalog));
    if (read.Error) {
        CheckRefusal(read, bytes, false);
        return 0;
    }
    CheckRoundTrip(read.Catalog, QStringLiteral("1.2"));
    CheckRoundTrip(read.Catalog, QStringLiteral("2.0"));
    return 0;
}
