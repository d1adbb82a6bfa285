// DecodeQuotedLiteral on any text: it must not crash, must never grow the text, and must give
// back any text that was written as one quoted piece.
#include "localisation/bsStrUtils.h"

#include "FuzzCheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString value = Utf16FromBytes(data, size);
    const QString decoded = DecodeQuotedLiteral(value);
    FUZZ_CHECK(decoded.size() <= value.size());

    // Any text survives being quoted: quotes doubled, the whole wrapped in quotes.
    QString quoted = value;
    quoted.replace(u'\'', QStringLiteral("''"));
    FUZZ_CHECK(DecodeQuotedLiteral(u'\'' + quoted + u'\'') == value);
    return 0;
}
