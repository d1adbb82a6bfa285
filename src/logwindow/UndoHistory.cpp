#include "logwindow/UndoHistory.h"

#include "fuellog/TFuelLog.h"

#include <QHash>

namespace {

// Whether `now` is still the fill-up `added` was: the fields the window cannot edit agree.
bool StillAsAdded(const TFillUp& now, const TFillUp& added) {
    return now.Vehicle.compare(added.Vehicle, Qt::CaseInsensitive) == 0 &&
           now.BeginOdometer == added.BeginOdometer && now.EndOdometer == added.EndOdometer &&
           now.Fuel == added.Fuel && now.PricePerUnit == added.PricePerUnit &&
           now.Total == added.Total;
}

} // namespace

void TUndoHistory::Delete(TFuelLog& log, const QList<qint64>& ids) {
    QList<TFillUp> removed = log.RemoveAll(ids);
    if (!removed.isEmpty())
        m_actions.push_back({TKind::Deletion, std::move(removed), QString(), QStringList()});
}

void TUndoHistory::Imported(const QString& file, QList<TFillUp> added, QStringList created) {
    if (!added.isEmpty())
        m_actions.push_back({TKind::Import, std::move(added), file, std::move(created)});
}

void TUndoHistory::UndoLast(TFuelLog& log) {
    if (m_actions.empty())
        return;
    const TAction& last = m_actions.back();
    if (last.Kind == TKind::Deletion)
        log.RestoreAll(last.FillUps);
    else
        TakeBackImport(log, last);
    m_actions.pop_back();
}

void TUndoHistory::TakeBackImport(TFuelLog& log, const TAction& import) {
    const QList<TFillUp>& added = import.FillUps;
    QHash<qint64, TFillUp> now;
    for (const TFillUp& fillUp : log.FillUps())
        now.insert(fillUp.Id, fillUp);
    QList<qint64> ids;
    for (const TFillUp& fillUp : added) {
        const auto found = now.constFind(fillUp.Id);
        if (found != now.cend() && StillAsAdded(*found, fillUp))
            ids.append(fillUp.Id);
    }
    if (!ids.isEmpty() || !import.Created.isEmpty())
        log.RemoveAll(ids, import.Created);
}
