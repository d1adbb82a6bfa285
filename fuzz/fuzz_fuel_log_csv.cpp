// The fuel log's CSV reader on any bytes: it must end without crashing, report problems only
// on lines the file has, and every fill-up it reads must come back the same after being
// written and read again, with either separator.
#include "fuellog/LogCsv.h"

#include "FuzzCheck.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    // The first byte picks the decimal separator, so both kinds of file are reached.
    const QChar decimal = size > 0 && data[0] % 2 ? u',' : u'.';
    const TCsvReading reading = ReadFillUpsCsv(bytes, decimal);
    const qsizetype lines = bytes.count('\n') + bytes.count('\r') + 1;
    for (const TCsvProblem& problem : reading.Problems)
        FUZZ_CHECK(problem.Line >= 0 && problem.Line <= lines);
    if (!reading.Problems.isEmpty())
        return 0;
    for (const QChar separator : {QChar(u','), QChar(u';')}) {
        const TCsvReading again =
            ReadFillUpsCsv(FormatFillUpsCsv(reading.FillUps, {separator, decimal}), decimal);
        FUZZ_CHECK(again.Problems.isEmpty());
        FUZZ_CHECK(again.FillUps == reading.FillUps);
    }
    return 0;
}
