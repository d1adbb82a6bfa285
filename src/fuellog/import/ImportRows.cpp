/*
 * Converts one CSV record to a fill-up, cell by cell, and stops judging at the first problem,
 * which becomes the reason the row is refused. An empty string means success throughout, so each
 * step runs only while the problem is still empty. The fuel is read before the cost, because a
 * missing price or total is worked out from it. TRowReader fills a scratch row that ReadImportRow
 * hands to the caller only when nothing went wrong.
 */
#include "fuellog/import/ImportRows.h"

#include "fuellog/import/ImportNumbers.h"
#include "fuellog/import/LanguageWords.h"

#include <cmath>

namespace {

using F = TImportField;

class TRowReader {
public:
    TRowReader(const TImportSection& section, const TCsvRecord& record, const TRowRules& rules)
        : m_section(section), m_record(record), m_rules(rules) {}

    QString Read(TReadRow& row) {
        TFillUp& f = row.FillUp;
        // Texts lose the apostrophe that kept a spreadsheet from taking them for a formula,
        // as our own export writes it (see LogCsv.h); trimmed before, so a tab it kept stays.
        f.Vehicle = UnprotectCsvText(Text(F::Vehicle).trimmed());
        // The row's own cell comes first, then the vehicle its section belongs to, then the
        // default of the import.
        if (f.Vehicle.isEmpty())
            f.Vehicle = m_section.Vehicle.isEmpty() ? m_rules.DefaultVehicle : m_section.Vehicle;
        QString problem = ReadDate(f.Date);
        if (problem.isEmpty())
            problem = ReadReadings(row);
        if (problem.isEmpty())
            problem = Required(F::Fuel, f.Fuel);
        if (problem.isEmpty())
            problem = ReadCost(f);
        if (problem.isEmpty())
            problem = ReadFlags(f);
        f.Note = ReadNote();
        return problem;
    }

private:
    bool Ours() const { return m_section.Kind == TImportKind::Ours; }

    QString Text(F field) const {
        const int column = m_section.ColumnOf(field);
        return column >= 0 && column < m_record.Fields.size() ? m_record.Fields[column] : QString();
    }

    bool Has(F field) const { return !Text(field).trimmed().isEmpty(); }

    QString ReadDate(QDate& date) const {
        const std::optional<TDateParts> parts = SplitDate(Text(F::Date));
        // A null QDate is not valid, so a cell that cannot be split and parts that form no real
        // day both end in the same refusal.
        date = parts ? DateOf(*parts, m_rules.DateOrder) : QDate();
        if (!date.isValid())
            return QStringLiteral("the date \"%1\" is not a date").arg(Text(F::Date).trimmed());
        return {};
    }

    // The number in a column that must hold one.
    QString Required(F field, TLogNumber& number) const {
        // Tested apart from the parsing so that a blank cell, a short row or a column the section
        // lacks is reported as missing, not as a bad number.
        if (!Has(field))
            return QStringLiteral("the row has no %1").arg(ImportFieldName(field));
        const auto read = ReadLogNumber(Text(field), m_rules.DecimalMark);
        if (!read)
            return QStringLiteral("the %1 \"%2\" is not a number")
                .arg(ImportFieldName(field), Text(field).trimmed());
        number = *read;
        return {};
    }

    QString ReadReadings(TReadRow& row) const {
        // The header decides, not the cells: in a section with both columns, a row with a blank
        // beginning is refused rather than taken as a fill with one reading.
        if (m_section.ColumnOf(F::BeginOdometer) >= 0 && m_section.ColumnOf(F::EndOdometer) >= 0) {
            const QString problem = Required(F::BeginOdometer, row.FillUp.BeginOdometer);
            return problem.isEmpty() ? Required(F::EndOdometer, row.FillUp.EndOdometer) : problem;
        }
        row.OneReading = true;
        // A beginning column without an end column is passed over, and the single odometer is
        // stored as the end. With neither column, Required reports the end reading as missing.
        const F reading = m_section.ColumnOf(F::Odometer) >= 0 ? F::Odometer : F::EndOdometer;
        return Required(reading, row.FillUp.EndOdometer);
    }

    // What was paid and the price per unit: each from the file, or the one missing worked
    // out from the other.
    QString ReadCost(TFillUp& f) const {
        // A blank cell counts like a missing column. When both are given, both are kept as they
        // stand and not compared.
        const bool hasPrice = Has(F::PricePerUnit);
        const bool hasTotal = Has(F::Total);
        QString problem;
        if (hasPrice)
            problem = Required(F::PricePerUnit, f.PricePerUnit);
        if (hasTotal && problem.isEmpty())
            problem = Required(F::Total, f.Total);
        if (!problem.isEmpty())
            return problem;
        const QChar mark = m_rules.DecimalMark;
        if (hasPrice && !hasTotal) {
            // 40 units of fuel at 1.5 give a total of 60. Two finite numbers can still multiply to
            // infinity, hence the test below.
            const double total = f.Fuel.Value * f.PricePerUnit.Value;
            if (!std::isfinite(total))
                return QStringLiteral("the fuel times the price is too large");
            f.Total = WorkedOutNumber(total, 2, mark);
        } else if (hasTotal && !hasPrice) {
            // With no fuel the price becomes 0 and the total stays, where a division would give
            // infinity or NaN. A very small amount of fuel can still overflow, which the next test
            // refuses.
            const double price = f.Fuel.Value != 0 ? f.Total.Value / f.Fuel.Value : 0;
            if (!std::isfinite(price))
                return QStringLiteral("the total divided by the fuel is too large");
            f.PricePerUnit = WorkedOutNumber(price, 3, mark);
        } else if (!hasPrice && !hasTotal) {
            // A file may carry no cost at all; the fill-up is then imported with both at zero
            // instead of being refused.
            f.PricePerUnit = f.Total = WorkedOutNumber(0, 0, mark);
        }
        return {};
    }

    // A yes or no column; an empty cell leaves `answer` as it is.
    QString Flag(F field, bool& answer) const {
        if (!Has(field))
            return {};
        const std::optional<bool> said = YesOrNo(Text(field));
        if (!said)
            return QStringLiteral("the %1 \"%2\" is neither yes nor no")
                .arg(ImportFieldName(field), Text(field).trimmed());
        answer = *said;
        return {};
    }

    QString ReadFlags(TFillUp& f) const {
        // Starts as true so that a blank or absent "full" cell does not turn the fill into a
        // partial one.
        bool full = true;
        QString problem = Flag(F::Partial, f.Partial);
        if (problem.isEmpty())
            problem = Flag(F::Full, full);
        if (problem.isEmpty())
            problem = Flag(F::Missed, f.Missed);
        // Either column is enough: "partial" no with "full" no gives a partial fill, and so does
        // "partial" yes with "full" yes.
        f.Partial = f.Partial || !full;
        return problem;
    }

    // The note, and the tags after it, as the log has no tags: "highway trip" becomes
    // "#highway #trip".
    QString ReadNote() const {
        // Our own notes keep their blanks; other trackers pad their cells.
        QString note = UnprotectCsvText(Ours() ? Text(F::Note) : Text(F::Note).trimmed());
        // simplified() turns tabs, line breaks and runs of blanks into single blanks, so tags may
        // be parted by any of them.
        const QStringList tags = Text(F::Tags).simplified().split(u' ', Qt::SkipEmptyParts);
        for (const QString& tag : tags) {
            // A note "Shell" with those two tags reads "Shell #highway #trip"; an empty note gets
            // no leading blank.
            if (!note.isEmpty())
                note += u' ';
            note += u'#' + tag;
        }
        return note;
    }

    // References only: the reader is a temporary that lives for one Read call, during which its
    // arguments exist.
    const TImportSection& m_section;
    const TCsvRecord& m_record;
    const TRowRules& m_rules;
};

} // namespace

QString ReadImportRow(const TImportSection& section, const TCsvRecord& record,
                      const TRowRules& rules, TReadRow& row) {
    // A record already known to be malformed keeps the reason it came with, and its cells are not
    // interpreted.
    if (!record.Problem.isEmpty())
        return record.Problem;
    // Read fills fields before it can fail, so it works on a local row and leaves the caller's
    // untouched on a refusal.
    TReadRow read;
    const QString problem = TRowReader(section, record, rules).Read(read);
    if (problem.isEmpty())
        row = read;
    return problem;
}
