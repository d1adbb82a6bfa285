// The fuel log's CSV reader on any bytes: it must end without crashing, report problems only
// on lines the file has, refuse exactly the files that Qt's own decoder finds not to be
// UTF-8, and every fill-up it reads must come back the same after being written and read
// again, with either separator. In what is written, no vehicle or note starts a formula:
// the apostrophe in front of such a text, and the one taken off again, are what keep the
// texts the same.
#include "fuellog/CsvRecords.h"
#include "fuellog/CsvText.h"
#include "fuellog/LogCsv.h"

#include "FuzzCheck.h"

#include <QStringDecoder>

#include <cstddef>
#include <cstdint>

namespace {

bool QtFindsUtf8(QByteArrayView bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    [[maybe_unused]] const QString text = utf8.decode(bytes);
    return !utf8.hasError();
}

bool StartsFormula(const QString& text) {
    return !text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text[0]);
}

// The vehicle and the note of every row `csv` holds.
void CheckNoFormula(const QByteArray& csv, QChar separator) {
    const QString text = QString::fromUtf8(csv);
    const QList<TCsvRecord> records = SplitCsv(text, separator);
    const qsizetype vehicle = CsvColumnNames().indexOf(QStringLiteral("vehicle"));
    const qsizetype note = CsvColumnNames().indexOf(QStringLiteral("note"));
    for (qsizetype i = 1; i < records.size(); ++i) {
        FUZZ_CHECK(records[i].Fields.size() == CsvColumnNames().size());
        FUZZ_CHECK(!StartsFormula(records[i].Fields[vehicle]));
        FUZZ_CHECK(!StartsFormula(records[i].Fields[note]));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    // The first byte picks the decimal separator, so both kinds of file are reached.
    const QChar decimal = size > 0 && data[0] % 2 ? u',' : u'.';
    const TCsvReading reading = ReadFillUpsCsv(bytes, decimal);
    const qsizetype lines = bytes.count('\n') + bytes.count('\r') + 1;
    for (const TCsvProblem& problem : reading.Problems)
        FUZZ_CHECK(problem.Line >= 0 && problem.Line <= lines);
    const TCsvText decoded = DecodeCsvText(bytes);
    FUZZ_CHECK(decoded.NotUtf8.has_value() != QtFindsUtf8(bytes));
    if (decoded.NotUtf8) {
        FUZZ_CHECK(reading.Problems.size() == 1 && reading.FillUps.isEmpty());
        FUZZ_CHECK(reading.Problems[0].Line == decoded.NotUtf8->Line);
        FUZZ_CHECK(decoded.NotUtf8->Column >= 1 && decoded.NotUtf8->Byte >= 0x80);
    }
    if (!reading.Problems.isEmpty())
        return 0;
    for (const QChar separator : {QChar(u','), QChar(u';')}) {
        const QByteArray csv = FormatFillUpsCsv(reading.FillUps, {separator, decimal});
        CheckNoFormula(csv, separator);
        const TCsvReading again = ReadFillUpsCsv(csv, decimal);
        FUZZ_CHECK(again.Problems.isEmpty());
        FUZZ_CHECK(again.FillUps == reading.FillUps);
    }
    return 0;
}
