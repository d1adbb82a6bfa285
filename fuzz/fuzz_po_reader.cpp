// The PO reader on any bytes. Checks:
//  - a refusal names a line the input has (lines end at LF, as the reader splits them) and
//    says why;
//  - a catalog read, written by the PO writer and read again, has the same language code,
//    plural rule and units in the same order: contexts, English texts, translations, notes
//    and the fuzzy and c-format flags;
//  - written as a template, it reads back with the same contexts, English texts, notes and
//    c-format flags, and no translation or fuzzy flag.
#include "lngtool/exchange/PoReader.h"
#include "lngtool/exchange/PoWriter.h"

#include "FuzzCatalog.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const TCatalogReadResult read = ReadPo(bytes);
    if (read.Error) {
        CheckRefusal(read, bytes, true);
        return 0;
    }
    const TTranslationCatalog again = ReadBack(ReadPo(WritePo(read.Catalog, false).toUtf8()));
    FUZZ_CHECK(again.LanguageCode == read.Catalog.LanguageCode);
    FUZZ_CHECK(again.PluralForms == read.Catalog.PluralForms);
    CheckSameUnits(read.Catalog, again, {});

    const TTranslationCatalog pot = ReadBack(ReadPo(WritePo(read.Catalog, true).toUtf8()));
    FUZZ_CHECK(pot.LanguageCode.isEmpty());
    CheckSameUnits(read.Catalog, pot, {.Translation = false, .Fuzzy = false});
    return 0;
}
