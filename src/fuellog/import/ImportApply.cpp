#include "fuellog/import/ImportApply.h"

#include "fuellog/TFuelLog.h"

#include <QSet>

#include <vector>

namespace {

QSet<QString> Folded(const QStringList& names) {
    QSet<QString> folded;
    for (const QString& name : names)
        folded.insert(name.toCaseFolded());
    return folded;
}

// The rows to add, read again: where the fills with one reading begin takes a reading of
// its own first. Raises TImportFileFault.
QList<TFillUp> RowsToAdd(const TImportPlan& plan, qsizetype count) {
    TImportPass pass(plan);
    std::vector<TReadingBegin> begins;
    const bool joins = pass.JoinsReadings();
    if (joins) {
        pass.Read(nullptr, nullptr);
        begins = pass.Join();
    }
    QList<TFillUp> fillUps;
    fillUps.reserve(count);
    pass.Read(
        nullptr,
        [&fillUps](TPassRow& row) {
            if (!row.Duplicate)
                fillUps.append(std::move(row.FillUp));
        },
        joins ? &begins : nullptr);
    return fillUps;
}

} // namespace

TImportApplied ApplyImport(TFuelLog& log, const TImportPreview& preview,
                           const std::function<void(const TFillUp&)>& added) {
    TImportApplied applied;
    if (!preview.Ready() || preview.RowCount == 0 || !preview.Plan)
        return applied;
    QList<TFillUp> fillUps;
    try {
        fillUps = RowsToAdd(*preview.Plan, preview.RowCount);
    } catch (const TImportFileFault& fault) {
        applied.Refusal = fault.Problem;
        return applied;
    }
    const QSet<QString> before = Folded(log.Vehicles());
    applied.Ids = log.AddAll(fillUps);
    for (const QString& name : log.Vehicles()) {
        if (!before.contains(name.toCaseFolded()))
            applied.CreatedVehicles.append(name);
    }
    if (added) {
        for (qsizetype i = 0; i < fillUps.size(); ++i) {
            fillUps[i].Id = applied.Ids[i];
            added(fillUps[i]);
        }
    }
    return applied;
}
