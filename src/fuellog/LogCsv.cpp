/*
 * Writes fill-ups as CSV rows and reads them back, with kColumnNames as the one list of headings
 * for both directions. Reading decodes the bytes, splits them into records, maps the header's
 * names to positions and then hands each later record to a TRowReader. Text that is not UTF-8, a
 * missing header or a faulty one ends the reading before any row is looked at. A bad row only adds
 * its problem to the list, and the rows after it are still read.
 */
#include "fuellog/LogCsv.h"

#include "common/ParseNumber.h"
#include "fuellog/CsvRecords.h"
#include "fuellog/CsvRowWriter.h"
#include "fuellog/CsvText.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// The values index kColumnNames and THeader::Position, so their order must match the names below.
// ColumnCount stays last because it sizes both arrays.
enum TColumn { Vehicle, Date, Begin, End, Fuel, Price, Total, Partial, Missed, Note, ColumnCount };

const char* const kColumnNames[ColumnCount] = {
    "vehicle",        "date",  "begin_odometer", "end_odometer", "fuel",
    "price_per_unit", "total", "partial",        "missed",       "note"};

// A column left out reads as empty text, which these four accept: an empty vehicle or note, and
// "no" for either flag.
bool IsOptional(int column) {
    return column == Vehicle || column == Partial || column == Missed || column == Note;
}

QStringView YesOrNo(bool flag) {
    return flag ? u"yes" : u"no";
}

// A space counts as part of the number, so NumberField leaves one inside the typed text alone
// instead of turning it into a decimal separator.
bool IsNumberGrammar(QChar c) {
    return c.isDigit() || c == u'+' || c == u'-' || c == u'e' || c == u'E' || c == u' ';
}

// The typed text of a number with `separator` in place of whatever separated its decimals
// when it was typed: every character that ParseNumber's grammar has no other use for.
void NumberField(TCsvRowWriter& row, const TLogNumber& number, QChar separator) {
    const QStringView typed = QStringView(number.Text).trimmed();
    if (typed.isEmpty()) {
        // Without typed text the value itself is written. Seventeen significant digits bring a
        // double back exactly, so 0.1 is written as 0.10000000000000001, and the point
        // QString::number writes then gives way to the chosen separator.
        row.Field(QString::number(number.Value, 'g', 17).replace(u'.', separator));
        return;
    }
    const auto asTyped = [separator](QChar c) { return IsNumberGrammar(c) || c == separator; };
    // Text that already suits the separator goes out unchanged, without a copy being made.
    if (std::all_of(typed.begin(), typed.end(), asTyped)) {
        row.Field(typed);
        return;
    }
    // With '.' as the separator, a typed "12,5" goes out as "12.5", since the comma is no part of
    // the grammar.
    QString text = typed.toString();
    for (QChar& c : text) {
        if (!IsNumberGrammar(c))
            c = separator;
    }
    row.Field(text);
}

} // namespace

QStringList CsvColumnNames() {
    QStringList names;
    for (const char* name : kColumnNames)
        names.append(QString::fromLatin1(name));
    return names;
}

void TFillUpsCsvFormat::AppendHeader(QByteArray& out) const {
    TCsvRowWriter row(out, m_options.Separator);
    for (const char* name : kColumnNames)
        row.Field(QString::fromLatin1(name));
    row.End();
}

// The order of the fields must follow kColumnNames, because only a value's place in the row ties
// it to its heading.
void TFillUpsCsvFormat::AppendRow(const TFillUp& f, QByteArray& out) const {
    const QChar decimal = m_options.DecimalSeparator;
    TCsvRowWriter row(out, m_options.Separator);
    row.Field(ProtectCsvText(f.Vehicle));
    row.Field(f.Date);
    for (const TLogNumber* number :
         {&f.BeginOdometer, &f.EndOdometer, &f.Fuel, &f.PricePerUnit, &f.Total})
        NumberField(row, *number, decimal);
    row.Field(YesOrNo(f.Partial));
    row.Field(YesOrNo(f.Missed));
    row.Field(ProtectCsvText(f.Note));
    row.End();
}

QByteArray FormatFillUpsCsv(const QList<TFillUp>& fillUps, const TCsvOptions& options) {
    return FormatCsv(fillUps, TFillUpsCsvFormat(options));
}

namespace {

// Where each column is in the file's rows (-1: not there), read from the header.
struct THeader {
    // Has no initial values; ReadHeader sets every entry.
    int Position[ColumnCount];
    // Counts all the header's fields, unknown columns included, since every row must have as many.
    int Width = 0;
};

// Names match whatever their case and surrounding spaces. An unknown name is ignored, and of a
// name given twice the later position is used. Each required column that is missing gets a problem
// of its own, so the user sees them all at once.
THeader ReadHeader(const TCsvRecord& header, QList<TCsvProblem>& problems) {
    THeader result;
    result.Width = int(header.Fields.size());
    QHash<QString, int> positions;
    for (int i = 0; i < header.Fields.size(); ++i)
        positions.insert(header.Fields[i].trimmed().toLower(), i);
    for (int column = 0; column < ColumnCount; ++column) {
        result.Position[column] = positions.value(QString::fromLatin1(kColumnNames[column]), -1);
        if (result.Position[column] < 0 && !IsOptional(column))
            problems.append({header.Line, QStringLiteral("the header has no column \"%1\"")
                                              .arg(QString::fromLatin1(kColumnNames[column]))});
    }
    return result;
}

// Reads one row's fields into a fill-up; the first thing wrong, or an empty text.
class TRowReader {
public:
    // Header and record are held by reference, so both must outlive the reader.
    TRowReader(const THeader& header, const TCsvRecord& record, QChar decimal)
        : m_header(header), m_record(record), m_decimal(decimal) {}

    QString Read(TFillUp& f) {
        // This check comes first because Field indexes the record with positions taken from the
        // header, and a shorter row could be read past its end.
        if (m_record.Fields.size() != m_header.Width)
            return QStringLiteral("the row has %1 fields where the header has %2")
                .arg(m_record.Fields.size())
                .arg(m_header.Width);
        // Trimmed before the apostrophe comes off, so that a tab it protects stays.
        f.Vehicle = UnprotectCsvText(Field(Vehicle).trimmed());
        f.Date = QDate::fromString(Field(Date).trimmed(), Qt::ISODate);
        if (!f.Date.isValid() || f.Date.year() < 1)
            return QStringLiteral("the date \"%1\" is not a date like 2026-12-16").arg(Field(Date));
        // The first problem makes both loops skip the columns still to come, so one reason is
        // reported per row. The fill-up may be half filled by then, and the caller drops it.
        QString problem;
        for (auto [column, number] : {std::pair{Begin, &f.BeginOdometer},
                                      {End, &f.EndOdometer},
                                      {Fuel, &f.Fuel},
                                      {Price, &f.PricePerUnit},
                                      {Total, &f.Total}}) {
            if (problem.isEmpty())
                problem = Number(column, *number);
        }
        for (auto [column, flag] : {std::pair{Partial, &f.Partial}, {Missed, &f.Missed}}) {
            if (problem.isEmpty())
                problem = Flag(column, *flag);
        }
        // The note is not trimmed, unlike the vehicle, so spaces around it are kept.
        f.Note = UnprotectCsvText(Field(Note));
        return problem;
    }

private:
    QString Field(int column) const {
        const int position = m_header.Position[column];
        return position < 0 ? QString() : m_record.Fields[position];
    }

    QString Number(int column, TLogNumber& number) const {
        const QString text = Field(column).trimmed();
        const auto value = ParseNumber(text.toStdU16String(), m_decimal.unicode());
        const QString name = QString::fromLatin1(kColumnNames[column]);
        if (!value)
            return QStringLiteral("%1 \"%2\" is not a number").arg(name, Field(column));
        // The test is on the value as a double, the form that is stored, so one that becomes
        // infinite in the conversion is refused too.
        if (!std::isfinite(double(*value)))
            return QStringLiteral("%1 \"%2\" is too large").arg(name, Field(column));
        number = {text, double(*value)};
        return {};
    }

    // An empty cell means no, as does a column left out. Case does not matter, so "TRUE" reads as
    // yes; any other word is a problem, not a silent no.
    QString Flag(int column, bool& flag) const {
        const QString text = Field(column).trimmed().toLower();
        static const QStringList yes = {QStringLiteral("yes"), QStringLiteral("true"),
                                        QStringLiteral("1")};
        static const QStringList no = {QString(), QStringLiteral("no"), QStringLiteral("false"),
                                       QStringLiteral("0")};
        flag = yes.contains(text);
        if (flag || no.contains(text))
            return {};
        return QStringLiteral("%1 \"%2\" is neither yes nor no")
            .arg(QString::fromLatin1(kColumnNames[column]), Field(column));
    }

    const THeader& m_header;
    const TCsvRecord& m_record;
    QChar m_decimal;
};

// The problem's line is shown before its reason, so the reason names only the column.
QString NotUtf8Reason(const TNotUtf8& notUtf8) {
    // The byte is shown in upper-case hexadecimal, so 252 appears as 0xFC.
    return QStringLiteral("the byte 0x%1 in column %2 is not UTF-8; save the file as UTF-8")
        .arg(QString::number(notUtf8.Byte, 16).toUpper())
        .arg(notUtf8.Column);
}

} // namespace

TCsvReading ReadFillUpsCsv(QByteArrayView bytes, QChar decimalSeparator) {
    TCsvReading reading;
    const TCsvText decoded = DecodeCsvText(bytes);
    if (decoded.NotUtf8) {
        reading.Problems.append({decoded.NotUtf8->Line, NotUtf8Reason(*decoded.NotUtf8)});
        return reading;
    }
    const QString& text = decoded.Text;
    const QList<TCsvRecord> records = SplitCsv(text, DetectCsvSeparator(text));
    if (records.isEmpty()) {
        reading.Problems.append({0, QStringLiteral("the file holds no header row")});
        return reading;
    }
    // The header's own problem and its missing columns are gathered together before reading stops,
    // as rows cannot be read without sure positions.
    if (!records.first().Problem.isEmpty())
        reading.Problems.append({records.first().Line, records.first().Problem});
    const THeader header = ReadHeader(records.first(), reading.Problems);
    if (!reading.Problems.isEmpty())
        return reading;
    for (qsizetype i = 1; i < records.size(); ++i) {
        const TCsvRecord& record = records[i];
        TFillUp fillUp;
        // A record that already carries a problem from the splitting is not read; that problem is
        // reported instead.
        const QString problem = record.Problem.isEmpty()
                                    ? TRowReader(header, record, decimalSeparator).Read(fillUp)
                                    : record.Problem;
        if (problem.isEmpty())
            reading.FillUps.append(fillUp);
        else
            reading.Problems.append({record.Line, problem});
    }
    return reading;
}
