/*
 * Turns an import preview into terminal text on two streams. The description and counts go to the
 * output stream, and refusals go to the error stream, one problem a line. Both work from the same
 * finished preview. A file refused as a whole prints no description at all, only its reason
 * through PrintImportRefusals.
 */
#include "logtool/ImportReport.h"

#include <QTextStream>

#include <optional>

namespace {

constexpr int kRowsShown = 5;

QString DateOrderText(const TImportPreview& preview) {
    // Without an order there are two cases: the dates leave it open and the user must choose, or
    // the question does not arise.
    if (!preview.DateOrder)
        return preview.DateOrderAmbiguous ? QStringLiteral("cannot be told; choose one")
                                          : QStringLiteral("not needed");
    const QString order = *preview.DateOrder == TDateOrder::DayFirst
                              ? QStringLiteral("day before month")
                              : QStringLiteral("month before day");
    // An order that is set while the dates stay ambiguous can't have come from them, so it is
    // marked: a file taken with --day-first shows "day before month (chosen)".
    return preview.DateOrderAmbiguous ? order + QStringLiteral(" (chosen)") : order;
}

void PrintColumns(const TImportPreview& preview, QTextStream& out) {
    out << "Columns:\n";
    for (auto it = preview.Columns.cbegin(); it != preview.Columns.cend(); ++it) {
        const int column = it.value();
        // A column index outside the header, such as -1, or 6 in a header of 6 names, prints
        // "(none)" instead of reading past the list.
        const QString name = column >= 0 && column < preview.Header.size()
                                 ? preview.Header[column]
                                 : QStringLiteral("(none)");
        out << "  " << ImportFieldName(it.key()) << " <- " << name << '\n';
    }
}

void PrintVehicles(const TImportPreview& preview, QTextStream& out) {
    out << "Vehicles:\n";
    for (const TImportVehicle& vehicle : preview.Vehicles) {
        out << "  " << vehicle.Name << (vehicle.Exists ? " (in the log)" : " (new)") << ": "
            << vehicle.Rows << " fill-ups to add";
        if (!vehicle.Units.Distance.isEmpty() || !vehicle.Units.Fuel.isEmpty())
            out << ", units " << vehicle.Units.Distance << ' ' << vehicle.Units.Fuel;
        out << '\n';
    }
}

// The first seven fields keep their places even when blank. The flags and the note are appended
// only when set, so what follows the total has no fixed position.
QString RowText(const TFillUp& f) {
    QStringList fields = {f.Date.toString(Qt::ISODate),
                          f.Vehicle,
                          f.BeginOdometer.Text,
                          f.EndOdometer.Text,
                          f.Fuel.Text,
                          f.PricePerUnit.Text,
                          f.Total.Text};
    if (f.Partial)
        fields.append(QStringLiteral("partial"));
    if (f.Missed)
        fields.append(QStringLiteral("missed"));
    if (!f.Note.isEmpty())
        fields.append(f.Note);
    return fields.join(QStringLiteral("  "));
}

void PrintRows(const TImportPreview& preview, QTextStream& out) {
    out << "First rows as stored (date, vehicle, begin, end, fuel, price, total):\n";
    for (qsizetype i = 0; i < preview.Rows.size() && i < kRowsShown; ++i)
        out << "  line " << preview.Rows[i].Line << ": " << RowText(preview.Rows[i].FillUp) << '\n';
}

} // namespace

void PrintImportPreview(const TImportPreview& preview, QTextStream& out) {
    if (preview.Refusal)
        return;
    out << "Kind: " << preview.KindName << '\n'
        << "Separator: " << preview.Separator << ", decimal mark: " << preview.DecimalMark
        << (preview.DecimalMarkFound ? "" : " (the file does not show one)") << '\n'
        << "Dates: " << DateOrderText(preview) << '\n';
    PrintColumns(preview, out);
    PrintVehicles(preview, out);
    PrintRows(preview, out);
    out << "To add: " << preview.RowCount << '\n'
        << "Duplicates skipped: " << preview.DuplicateCount << '\n'
        << "Refused: " << preview.RefusedCount << '\n';
    for (auto it = preview.Skipped.cbegin(); it != preview.Skipped.cend(); ++it)
        out << "Skipped, " << it.key() << ": " << it.value() << '\n';
}

void PrintImportProblem(const QString& file, const TCsvProblem& problem, QTextStream& err) {
    err << file << ':';
    if (problem.Line > 0)
        err << problem.Line << ':';
    err << ' ' << problem.Reason << '\n';
}

// The preview keeps the first refused rows only; the others are read again.
void PrintImportRefusals(const QString& file, const TImportPreview& preview, QTextStream& err) {
    const auto print = [&](const TCsvProblem& problem) { PrintImportProblem(file, problem, err); };
    if (preview.Refusal)
        print(*preview.Refusal);
    // Equal counts mean the preview kept every refused row, so they print from memory. With, say,
    // 500 counted and 100 kept, the kept ones are not printed first: VisitRefusedRows hands the
    // rows to the same printer, and printing both would repeat lines.
    if (preview.RefusedCount == preview.Refused.size()) {
        for (const TCsvProblem& problem : preview.Refused)
            print(problem);
    } else if (const std::optional<TCsvProblem> stopped = VisitRefusedRows(preview, print)) {
        // A problem the second reading returns, rather than passes to the printer, is reported
        // last in the same form.
        print(*stopped);
    }
}
