/*
 * Turns a source into a preview in stages: the layout, then one reading of the fill-up rows that
 * settles the decimal mark and date order, then another that counts and converts the rows by those
 * forms. Each stage builds on the one before, so their order matters. A refusal, or a date order
 * the caller has still to choose, ends the work before a plan is made, so a preview with a plan
 * was Ready. A TImportFileFault raised by a reading is caught at both entry points and handed back
 * as a problem.
 */
#include "fuellog/import/ImportPreview.h"

#include "fuellog/import/FileLayout.h"
#include "fuellog/import/ImportNumbers.h"

#include <algorithm>

namespace {

using F = TImportField;

// The cell of `field` in `record`, empty when the section has no such column.
QStringView Cell(const TImportSection& section, const TCsvRecord& record, F field) {
    // A record may have fewer fields than the header has columns, so the index is checked against
    // both ends. The view points into `record` and lasts no longer than it.
    const int column = section.ColumnOf(field);
    return column >= 0 && column < record.Fields.size() ? QStringView(record.Fields[column])
                                                        : QStringView();
}

// What every section and the first fill-up section tell about the file as a whole.
void Describe(const TFileLayout& layout, TImportPreview& preview) {
    preview.Separator = layout.Separator;
    bool described = false;
    for (const TImportSection& section : layout.Sections) {
        // Sections of the same name add up under one entry; those without rows are left out.
        if (section.Role == TSectionRole::Other && section.Rows > 0)
            preview.Skipped[section.Name] += section.Rows;
        // Only the first fill-up section with a header describes the file; the loop still runs on
        // to count the skipped rows of later sections.
        if (described || section.Role != TSectionRole::FillUps || section.Header.isEmpty())
            continue;
        described = true;
        preview.Kind = section.Kind;
        preview.KindName = ImportKindName(section.Kind, section.Language);
        preview.Header = section.Header;
        for (int field = 0; field < kImportFieldCount; ++field) {
            if (section.Columns[std::size_t(field)] >= 0)
                preview.Columns.insert(TImportField(field), section.Columns[std::size_t(field)]);
        }
    }
}

// The decimal mark and the order of day and month, from every number and date of the file.
void DetectForms(const TImportSource& source, const TFileLayout& layout,
                 const TImportOptions& options, TImportPreview& preview) {
    TDecimalMarkFinder marks(options.DesktopDecimal);
    TDateOrderFinder dates;
    ForEachFillUpRow(source, layout, [&](const TImportSection& section, const TCsvRecord& record) {
        // A record that could not be split properly is refused later with its own problem; its
        // cells must not sway the forms of the whole file.
        if (!record.Problem.isEmpty())
            return;
        for (const F field :
             {F::Odometer, F::BeginOdometer, F::EndOdometer, F::Fuel, F::PricePerUnit, F::Total})
            marks.Look(Cell(section, record, field), record.Line);
        dates.Look(Cell(section, record, F::Date), record.Line);
    });
    // When both finders hold a conflict, the one about the decimal mark is reported.
    preview.Refusal = marks.Conflict() ? marks.Conflict() : dates.Conflict();
    preview.DecimalMarkFound = marks.Mark().has_value();
    preview.DecimalMark = marks.Mark().value_or(options.DesktopDecimal);
    preview.DateOrderAmbiguous = dates.Ambiguous();
    // An ambiguous file takes the caller's choice, and when that is empty NeedsDateOrder() holds
    // and no row is converted.
    preview.DateOrder = dates.Ambiguous() ? options.AmbiguousDateOrder : dates.Order();
}

// How the rows are read, once the forms are known.
std::shared_ptr<const TImportPlan> PlanOf(const TImportSource& source, TFileLayout layout,
                                          const TImportTarget& target,
                                          const TImportOptions& options,
                                          const TImportPreview& preview) {
    const QString defaultVehicle =
        options.DefaultVehicle.trimmed().isEmpty() && !target.Vehicles.isEmpty()
            ? target.Vehicles.first()
            : options.DefaultVehicle.trimmed();
    // An empty order gets this far only when the dates were not ambiguous, since Ready() has
    // stopped the other case; day first then merely fills the field.
    const TRowRules rules{preview.DecimalMark, preview.DateOrder.value_or(TDateOrder::DayFirst),
                          defaultVehicle};
    return std::make_shared<const TImportPlan>(
        TImportPlan{source, std::move(layout), target, rules});
}

// Reads every row once: counts them, keeps the first of each kind, and lists the vehicles.
// The first rows that give one reading learn where they begin once all are read.
void ReadRows(const TImportPlan& plan, TImportPreview& preview) {
    TImportPass pass(plan);
    QList<qint32> oneReading; // of the rows kept
    pass.Read(
        [&preview](const TCsvProblem& problem) {
            // The count goes up for every row while the list stops growing: with 1000 kept, the
            // 1001st problem finds the count at 1000 and is only counted.
            if (preview.RefusedCount++ < kImportLinesKept)
                preview.Refused.append(problem);
        },
        [&](TPassRow& row) {
            if (row.Duplicate) {
                if (preview.DuplicateCount++ < kImportLinesKept)
                    preview.DuplicateLines.append(row.Line);
            } else if (preview.RowCount++ < kImportRowsKept) {
                // Rows and oneReading grow together, so the same index means the same row in both.
                preview.Rows.append({row.Line, std::move(row.FillUp)});
                oneReading.append(row.OneReading);
            }
        });
    preview.Vehicles = pass.Vehicles();
    // Joining is left out when no kept row needs it, even if rows further down the file give one
    // reading.
    if (std::any_of(oneReading.begin(), oneReading.end(), [](qint32 at) { return at >= 0; })) {
        const std::vector<TReadingBegin> begins = pass.Join();
        for (qsizetype i = 0; i < preview.Rows.size(); ++i) {
            if (oneReading[i] >= 0)
                pass.Begin(begins[std::size_t(oneReading[i])], preview.Rows[i].FillUp);
        }
    }
}

} // namespace

TImportPreview PreviewImport(const TImportSource& source, const TImportTarget& target,
                             const TImportOptions& options) {
    TImportPreview preview;
    if (source.Refusal) {
        preview.Refusal = source.Refusal;
        return preview;
    }
    try {
        TFileLayout layout = ReadFileLayout(source, options.ColumnOverrides);
        if (layout.Refusal) {
            preview.Refusal = layout.Refusal;
            return preview;
        }
        Describe(layout, preview);
        DetectForms(source, layout, options, preview);
        // The kind, header and columns are already filled in, so the caller can show them while
        // asking for a date order.
        if (!preview.Ready())
            return preview;
        preview.Plan = PlanOf(source, std::move(layout), target, options, preview);
        ReadRows(*preview.Plan, preview);
    } catch (const TImportFileFault& fault) {
        // Counts and rows gathered before the fault are dropped, the plan with them, as nothing
        // from a broken reading may be used.
        preview = TImportPreview();
        preview.Refusal = fault.Problem;
    }
    return preview;
}

std::optional<TCsvProblem> VisitRefusedRows(const TImportPreview& preview,
                                            const std::function<void(const TCsvProblem&)>& visit) {
    if (!preview.Plan)
        return std::nullopt;
    try {
        TImportPass(*preview.Plan).Read(visit, nullptr);
    } catch (const TImportFileFault& fault) {
        return fault.Problem;
    }
    return std::nullopt;
}
