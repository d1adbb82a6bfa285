#include "fuellog/import/ImportPreview.h"

#include "fuellog/CsvRecordStream.h"
#include "fuellog/TFuelLog.h"
#include "fuellog/import/DuplicateKeys.h"
#include "fuellog/import/FileLayout.h"
#include "fuellog/import/ImportNumbers.h"
#include "fuellog/import/ImportRows.h"
#include "fuellog/import/ReadingChain.h"

#include <QHash>

TImportTarget ImportTargetOf(const TFuelLog& log) {
    return {log.Vehicles(), log.FillUps()};
}

namespace {

using F = TImportField;

bool IsBlank(const TCsvRecord& record) {
    for (const QString& field : record.Fields) {
        if (!field.trimmed().isEmpty())
            return false;
    }
    return record.Problem.isEmpty();
}

// Calls `take` with every row of the fill-up sections of `layout` that is not blank.
template <class Take>
void ForEachFillUpRow(QStringView text, const TFileLayout& layout, Take&& take) {
    for (const TImportSection& section : layout.Sections) {
        if (section.Role != TSectionRole::FillUps || section.Header.isEmpty())
            continue;
        TCsvRecordStream stream(text, layout.Separator, section.RowsAt, section.RowsLine);
        TCsvRecord record;
        while (stream.Position() < section.RowsEnd && stream.Next(record)) {
            if (!IsBlank(record))
                take(section, record);
        }
    }
}

// The cell of `field` in `record`, empty when the section has no such column.
QStringView Cell(const TImportSection& section, const TCsvRecord& record, F field) {
    const int column = section.ColumnOf(field);
    return column >= 0 && column < record.Fields.size() ? QStringView(record.Fields[column])
                                                        : QStringView();
}

// What every section and the first fill-up section tell about the file as a whole.
void Describe(const TFileLayout& layout, TImportPreview& preview) {
    preview.Separator = layout.Separator;
    bool described = false;
    for (const TImportSection& section : layout.Sections) {
        if (section.Role == TSectionRole::Other && section.Rows > 0)
            preview.Skipped[section.Name] += section.Rows;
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
void DetectForms(QStringView text, const TFileLayout& layout, const TImportOptions& options,
                 TImportPreview& preview) {
    TDecimalMarkFinder marks(options.DesktopDecimal);
    TDateOrderFinder dates;
    ForEachFillUpRow(text, layout, [&](const TImportSection& section, const TCsvRecord& record) {
        if (!record.Problem.isEmpty())
            return;
        for (const F field :
             {F::Odometer, F::BeginOdometer, F::EndOdometer, F::Fuel, F::PricePerUnit, F::Total})
            marks.Look(Cell(section, record, field), record.Line);
        dates.Look(Cell(section, record, F::Date), record.Line);
    });
    preview.Refusal = marks.Conflict() ? marks.Conflict() : dates.Conflict();
    preview.DecimalMarkFound = marks.Mark().has_value();
    preview.DecimalMark = marks.Mark().value_or(options.DesktopDecimal);
    preview.DateOrderAmbiguous = dates.Ambiguous();
    preview.DateOrder = dates.Ambiguous() ? options.AmbiguousDateOrder : dates.Order();
}

} // namespace

namespace {

// The vehicles of the rows, each under one spelling: the log's, or the first the file uses.
class TVehicleNames {
public:
    explicit TVehicleNames(const QStringList& logged) {
        for (const QString& name : logged)
            m_names.insert(name.toCaseFolded(), {name, true});
    }

    // The spelling of `name`, and whether the log has it.
    const QPair<QString, bool>& Of(const QString& name) {
        const QString key = name.toCaseFolded();
        auto found = m_names.find(key);
        if (found == m_names.end())
            found = m_names.insert(key, {name, false});
        return *found;
    }

private:
    QHash<QString, QPair<QString, bool>> m_names;
};

// Reads every row, giving each the spelling of its vehicle; lists the vehicles.
void ReadRows(QStringView text, const TFileLayout& layout, const TImportTarget& target,
              const TImportOptions& options, TImportPreview& preview, QList<bool>& oneReading) {
    TVehicleNames names(target.Vehicles);
    QHash<QString, qsizetype> vehicleIndex;
    const QString defaultVehicle =
        options.DefaultVehicle.trimmed().isEmpty() && !target.Vehicles.isEmpty()
            ? target.Vehicles.first()
            : options.DefaultVehicle.trimmed();
    const TRowRules rules{preview.DecimalMark, preview.DateOrder.value_or(TDateOrder::DayFirst),
                          defaultVehicle};
    ForEachFillUpRow(text, layout, [&](const TImportSection& section, const TCsvRecord& record) {
        TReadRow row;
        const QString problem = ReadImportRow(section, record, rules, row);
        if (!problem.isEmpty()) {
            preview.Refused.append({record.Line, problem});
            return;
        }
        const auto& [name, exists] = names.Of(row.FillUp.Vehicle);
        row.FillUp.Vehicle = name;
        if (!vehicleIndex.contains(name)) {
            vehicleIndex.insert(name, preview.Vehicles.size());
            preview.Vehicles.append({name, exists, section.Units, 0});
        }
        preview.Rows.append({record.Line, row.FillUp});
        oneReading.append(row.OneReading);
    });
}

// The beginning of each fill the file gave one reading for.
void JoinFileReadings(const TImportTarget& target, const QList<bool>& oneReading,
                      TImportPreview& preview) {
    QList<TFillUp*> joined;
    for (qsizetype i = 0; i < preview.Rows.size(); ++i) {
        if (oneReading[i])
            joined.append(&preview.Rows[i].FillUp);
    }
    if (!joined.isEmpty())
        JoinReadings(joined, target.FillUps);
}

// Moves the rows the log or an earlier row holds already to the duplicates, and counts the
// rows each vehicle gets.
void SkipDuplicates(const TImportTarget& target, TImportPreview& preview) {
    TDuplicateKeys keys;
    for (const TFillUp& fillUp : target.FillUps)
        keys.Insert(fillUp);
    QHash<QString, int> rows;
    qsizetype kept = 0;
    for (TImportRow& row : preview.Rows) {
        if (!keys.Insert(row.FillUp)) {
            preview.DuplicateLines.append(row.Line);
            continue;
        }
        ++rows[row.FillUp.Vehicle];
        preview.Rows[kept++] = std::move(row);
    }
    preview.Rows.resize(kept);
    for (TImportVehicle& vehicle : preview.Vehicles)
        vehicle.Rows = rows.value(vehicle.Name);
}

} // namespace

TImportPreview PreviewImport(const TImportSource& source, const TImportTarget& target,
                             const TImportOptions& options) {
    TImportPreview preview;
    if (source.Refusal) {
        preview.Refusal = source.Refusal;
        return preview;
    }
    const TFileLayout layout = ReadFileLayout(source.Text, options.ColumnOverrides);
    if (layout.Refusal) {
        preview.Refusal = layout.Refusal;
        return preview;
    }
    Describe(layout, preview);
    DetectForms(source.Text, layout, options, preview);
    if (!preview.Ready())
        return preview;
    QList<bool> oneReading;
    ReadRows(source.Text, layout, target, options, preview, oneReading);
    JoinFileReadings(target, oneReading, preview);
    SkipDuplicates(target, preview);
    return preview;
}
