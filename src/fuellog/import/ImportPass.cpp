#include "fuellog/import/ImportPass.h"

#include "fuellog/import/DuplicateKeys.h"

#include <QHash>
#include <QPair>
#include <QStringList>

namespace {

bool IsBlank(const TCsvRecord& record) {
    for (const QString& field : record.Fields) {
        if (!field.trimmed().isEmpty())
            return false;
    }
    return record.Problem.isEmpty();
}

bool ReadsFillUps(const TImportSection& section) {
    return section.Role == TSectionRole::FillUps && !section.Header.isEmpty();
}

} // namespace

// One reading from the start, each record placed by where it ends: a section's rows end after
// its header and no later than its last row. Every record is read, to the end of the text, so
// that a file is always found to be the one its preview read.
void ForEachFillUpRow(const TImportSource& source, const TFileLayout& layout,
                      const std::function<void(const TImportSection&, const TCsvRecord&)>& take) {
    QList<const TImportSection*> sections;
    for (const TImportSection& section : layout.Sections) {
        if (ReadsFillUps(section))
            sections.append(&section);
    }
    TImportReading reading(source, layout.Separator);
    TCsvRecordStream& records = reading.Records();
    qsizetype at = 0;
    TCsvRecord record;
    while (records.Next(record)) {
        const qsizetype end = records.Position();
        while (at < sections.size() && end > sections[at]->RowsEnd)
            ++at;
        if (at < sections.size() && end > sections[at]->RowsAt && !IsBlank(record))
            take(*sections[at], record);
    }
}

bool TImportPass::JoinsReadings() const {
    for (const TImportSection& section : m_plan.Layout.Sections) {
        const bool bothReadings = section.ColumnOf(TImportField::BeginOdometer) >= 0 &&
                                  section.ColumnOf(TImportField::EndOdometer) >= 0;
        if (ReadsFillUps(section) && !bothReadings)
            return true;
    }
    return false;
}

// What one Read knows of the rows before the next: the vehicles' spellings and numbers, the
// fill-ups met, and how many fills gave one reading.
struct TImportPass::TReading {
    // The vehicles of the rows, each under one spelling: the log's, or the first the file uses.
    class TNames {
    public:
        explicit TNames(const QStringList& logged) {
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

    explicit TReading(const TImportPlan& plan)
        : Names(plan.Target.Vehicles), ReadingVehicles(plan.Target.Logged->Vehicles),
          Keys(plan.Target.Logged->Keys, plan.Target.Logged->Vehicles) {}

    TNames Names;
    QHash<QString, qsizetype> VehicleIndex; // into m_vehicles, by spelling
    TVehicleIds ReadingVehicles;
    TDuplicateKeys Keys;
    qint32 OneReadings = 0;
};

void TImportPass::Read(const std::function<void(const TCsvProblem&)>& refused,
                       const std::function<void(TPassRow&)>& row,
                       const std::vector<TReadingBegin>* begins) {
    m_vehicles.clear();
    if (!begins)
        m_readings = {};
    TReading reading(m_plan);
    ForEachFillUpRow(m_plan.Source, m_plan.Layout,
                     [&](const TImportSection& section, const TCsvRecord& record) {
                         TReadRow read;
                         const QString problem = ReadImportRow(section, record, m_plan.Rules, read);
                         if (!problem.isEmpty()) {
                             if (refused)
                                 refused({record.Line, problem});
                             return;
                         }
                         TPassRow passed{record.Line, std::move(read.FillUp)};
                         Place(section, read.OneReading, begins, reading, passed);
                         if (row)
                             row(passed);
                     });
}

// Spells the row's vehicle as the log does, finds where a fill with one reading begins or
// keeps its reading for Join, and tells a duplicate.
void TImportPass::Place(const TImportSection& section, bool oneReading,
                        const std::vector<TReadingBegin>* begins, TReading& reading,
                        TPassRow& row) {
    const auto& [name, exists] = reading.Names.Of(row.FillUp.Vehicle);
    row.FillUp.Vehicle = name;
    const auto known = reading.VehicleIndex.constFind(name);
    const qsizetype vehicle = known != reading.VehicleIndex.cend() ? *known : m_vehicles.size();
    if (vehicle == m_vehicles.size()) {
        reading.VehicleIndex.insert(name, vehicle);
        m_vehicles.append({name, exists, section.Units, 0});
    }
    if (oneReading) {
        row.OneReading = reading.OneReadings++;
        if (begins)
            Begin((*begins)[std::size_t(row.OneReading)], row.FillUp);
        else
            m_readings.Add(reading.ReadingVehicles.Of(name), row.FillUp.Date,
                           row.FillUp.EndOdometer);
    }
    row.Duplicate = !reading.Keys.Insert(row.FillUp);
    if (!row.Duplicate)
        ++m_vehicles[vehicle].Rows;
}

std::vector<TReadingBegin> TImportPass::Join() const {
    return JoinReadings(m_readings, m_plan.Target.Logged->Readings);
}

void TImportPass::Begin(const TReadingBegin& begin, TFillUp& fillUp) const {
    switch (begin.From) {
    case TReadingBegin::Nowhere:
        fillUp.BeginOdometer = fillUp.EndOdometer;
        fillUp.Missed = true;
        break;
    case TReadingBegin::Logged:
        fillUp.BeginOdometer = m_plan.Target.Logged->Readings.Number(begin.Index);
        break;
    case TReadingBegin::File:
        fillUp.BeginOdometer = m_readings.Number(begin.Index);
        break;
    }
}
