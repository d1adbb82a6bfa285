/*
 * Moves fill-ups between the log and a stack of batches, pushed on deletion, popped on undo.
 */
#include "logwindow/DeletedFillUps.h"

#include "fuellog/TFuelLog.h"

void TDeletedFillUps::Delete(TFuelLog& log, const QList<qint64>& ids) {
    QList<TFillUp> removed = log.RemoveAll(ids);
    if (!removed.isEmpty())
        m_batches.push_back(std::move(removed));
}

void TDeletedFillUps::UndoLast(TFuelLog& log) {
    if (m_batches.empty())
        return;
    log.RestoreAll(m_batches.back());
    // Popped last: a throw from RestoreAll skips this, keeping the batch.
    m_batches.pop_back();
}
