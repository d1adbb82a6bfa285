#include "logwindow/UndoHistory.h"

#include "fuellog/TFuelLog.h"

#include <QHashFunctions>

#include <algorithm>

namespace {

// What the window cannot edit of a fill-up (its vehicle with letter case ignored, its readings,
// fuel and cost), as one number: the same for a fill-up that is still as it was added, and,
// but for one chance in 2^64, another for one that is not.
size_t DigestOf(const TFillUp& f) {
    size_t digest = qHash(f.Vehicle.toCaseFolded());
    for (const TLogNumber* number :
         {&f.BeginOdometer, &f.EndOdometer, &f.Fuel, &f.PricePerUnit, &f.Total}) {
        // Adding zero makes -0 into 0, which compares equal to it and must hash alike.
        digest = qHashMulti(digest, number->Text, number->Value + 0.0);
    }
    return digest;
}

} // namespace

void TAddedFillUps::Add(const TFillUp& fillUp) {
    m_added.push_back({fillUp.Id, DigestOf(fillUp)});
}

// One reading of the log, each fill-up looked up by its Id among those added.
QList<qint64> TAddedFillUps::StillThere(const TFuelLog& log) const {
    std::vector<qsizetype> byId(m_added.size());
    for (std::size_t i = 0; i < byId.size(); ++i)
        byId[i] = qsizetype(i);
    const auto idOf = [this](qsizetype at) { return m_added[std::size_t(at)].Id; };
    std::sort(byId.begin(), byId.end(),
              [&idOf](qsizetype a, qsizetype b) { return idOf(a) < idOf(b); });
    std::vector<qsizetype> still;
    log.VisitFillUps(QString(), [&](const TFillUp& now) {
        const auto found =
            std::lower_bound(byId.begin(), byId.end(), now.Id,
                             [&idOf](qsizetype at, qint64 id) { return idOf(at) < id; });
        if (found != byId.end() && idOf(*found) == now.Id &&
            m_added[std::size_t(*found)].Digest == DigestOf(now))
            still.push_back(*found);
    });
    std::sort(still.begin(), still.end());
    QList<qint64> ids;
    ids.reserve(qsizetype(still.size()));
    for (const qsizetype at : still)
        ids.append(idOf(at));
    return ids;
}

int TUndoHistory::LastCount() const {
    const TAction& last = m_actions.back();
    return int(last.Kind == TKind::Deletion ? last.FillUps.size() : last.Added.Size());
}

void TUndoHistory::Delete(TFuelLog& log, const QList<qint64>& ids) {
    QList<TFillUp> removed = log.RemoveAll(ids);
    if (!removed.isEmpty())
        m_actions.push_back({TKind::Deletion, std::move(removed), {}, QString(), QStringList()});
}

void TUndoHistory::Imported(const QString& file, TAddedFillUps added, QStringList created) {
    if (added.Size() > 0)
        m_actions.push_back({TKind::Import, {}, std::move(added), file, std::move(created)});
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
    const QList<qint64> ids = import.Added.StillThere(log);
    if (!ids.isEmpty() || !import.Created.isEmpty())
        log.RemoveAll(ids, import.Created);
}
