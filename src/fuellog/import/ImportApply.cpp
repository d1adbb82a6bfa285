#include "fuellog/import/ImportApply.h"

#include "fuellog/TFuelLog.h"

#include <QSet>

namespace {

QSet<QString> Folded(const QStringList& names) {
    QSet<QString> folded;
    for (const QString& name : names)
        folded.insert(name.toCaseFolded());
    return folded;
}

} // namespace

TImportApplied ApplyImport(TFuelLog& log, const TImportPreview& preview) {
    TImportApplied applied;
    if (!preview.Ready() || preview.Rows.isEmpty())
        return applied;
    QList<TFillUp> fillUps;
    fillUps.reserve(preview.Rows.size());
    for (const TImportRow& row : preview.Rows)
        fillUps.append(row.FillUp);
    const QSet<QString> before = Folded(log.Vehicles());
    applied.Ids = log.AddAll(fillUps);
    for (const QString& name : log.Vehicles()) {
        if (!before.contains(name.toCaseFolded()))
            applied.CreatedVehicles.append(name);
    }
    return applied;
}
