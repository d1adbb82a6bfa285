// The fuel log's CSV reader on any bytes: it must end without crashing, report problems only
// on lines the file has, refuse exactly the files that Qt's own decoder finds not to be
// UTF-8, and every fill-up it reads must come back the same after being written and read
// again, with either separator. In what is written, no vehicle or note starts a formula:
// the apostrophe in front of such a text, and the one taken off again, are what keep the
// texts the same.
//
// The importer of other trackers' files on the same bytes: it refuses the file naming a line
// the file has, or gives rows (and refused rows on lines the file has) that our own export
// writes and the importer reads back as the same rows. Two things the export cannot carry
// are left out of that comparison: a price or total the importer worked out keeps its exact
// value beside a rounded text, and the export writes the text; and a missed fill is not
// written while the export has no column for it. The importer's record stream must split
// every text as SplitCsv does.
#include "fuellog/CsvRecordStream.h"
#include "fuellog/CsvRecords.h"
#include "fuellog/CsvText.h"
#include "fuellog/LogCsv.h"
#include "fuellog/import/ImportNumbers.h"
#include "fuellog/import/ImportPreview.h"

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

bool SameRecords(const TCsvRecord& a, const TCsvRecord& b) {
    return a.Line == b.Line && a.Fields == b.Fields && a.Problem == b.Problem;
}

void CheckRecordStream(const QString& text) {
    for (const QChar separator : {QChar(u','), QChar(u';'), QChar(u'\t')}) {
        const QList<TCsvRecord> all = SplitCsv(text, separator);
        TCsvRecordStream stream(text, separator);
        TCsvRecord record;
        qsizetype i = 0;
        while (stream.Next(record)) {
            FUZZ_CHECK(i < all.size() && SameRecords(record, all[i]));
            ++i;
        }
        FUZZ_CHECK(i == all.size());
    }
}

// `rows` as the export carries them: worked-out numbers by their text, no missed fills
// while the export has no column for them.
QList<TFillUp> AsExported(const QList<TImportRow>& rows, QChar mark) {
    const bool writesMissed = CsvColumnNames().contains(QStringLiteral("missed"));
    QList<TFillUp> fillUps;
    for (const TImportRow& row : rows) {
        TFillUp f = row.FillUp;
        for (TLogNumber* number : {&f.PricePerUnit, &f.Total}) {
            const std::optional<TLogNumber> read = ReadLogNumber(number->Text, mark);
            FUZZ_CHECK(read.has_value());
            *number = *read;
        }
        f.Missed = f.Missed && writesMissed;
        fillUps.append(f);
    }
    return fillUps;
}

QList<TFillUp> FillUpsOf(const QList<TImportRow>& rows) {
    QList<TFillUp> fillUps;
    for (const TImportRow& row : rows)
        fillUps.append(row.FillUp);
    return fillUps;
}

void CheckImport(QByteArrayView bytes, std::uint8_t choice, qsizetype lines) {
    TImportOptions options;
    options.DefaultVehicle = QStringLiteral("Car");
    options.DesktopDecimal = choice & 2 ? u',' : u'.';
    if (choice & 4)
        options.AmbiguousDateOrder = choice & 8 ? TDateOrder::DayFirst : TDateOrder::MonthFirst;
    const TImportSource source = DecodeImportText(bytes);
    if (!source.Refusal)
        CheckRecordStream(source.Text);
    const TImportPreview preview = PreviewImport(source, {}, options);
    if (preview.Refusal) {
        FUZZ_CHECK(preview.Refusal->Line >= 0 && preview.Refusal->Line <= lines);
        FUZZ_CHECK(!preview.Refusal->Reason.isEmpty() && preview.Rows.isEmpty());
        return;
    }
    for (const TCsvProblem& refused : preview.Refused)
        FUZZ_CHECK(refused.Line >= 1 && refused.Line <= lines && !refused.Reason.isEmpty());
    if (!preview.Ready() || preview.Rows.isEmpty())
        return;
    const QList<TFillUp> exported = AsExported(preview.Rows, preview.DecimalMark);
    for (const QChar separator : {QChar(u','), QChar(u';')}) {
        const QByteArray csv = FormatFillUpsCsv(exported, {separator, preview.DecimalMark});
        const TImportPreview again = PreviewImport(DecodeImportText(csv), {}, options);
        FUZZ_CHECK(!again.Refusal && again.Ready());
        FUZZ_CHECK(again.Kind == TImportKind::Ours);
        FUZZ_CHECK(again.Refused.isEmpty() && again.DuplicateLines.isEmpty());
        FUZZ_CHECK(FillUpsOf(again.Rows) == exported);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    // The first byte picks the decimal separator, so both kinds of file are reached, and
    // the importer's desktop mark and date order.
    const QChar decimal = size > 0 && data[0] % 2 ? u',' : u'.';
    const qsizetype lines = bytes.count('\n') + bytes.count('\r') + 1;
    CheckImport(bytes, size > 0 ? data[0] : 0, lines);
    const TCsvReading reading = ReadFillUpsCsv(bytes, decimal);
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
