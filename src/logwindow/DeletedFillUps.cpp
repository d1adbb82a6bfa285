/*
 * Moves fill-ups out of the log into a stack of batches and writes them back from its top, keeping
 * each batch true to what the log holds even when a call throws halfway.
 */
#include "logwindow/DeletedFillUps.h"

#include "fuellog/TFuelLog.h"

#include <QSet>

void TDeletedFillUps::Delete(TFuelLog& log, const QList<qint64>& ids) {
    QList<TFillUp> removed;
    try {
        for (const qint64 id : ids)
            removed.append(log.Remove(id));
    } catch (const EFuelLogError&) {
        if (!removed.isEmpty())
            m_batches.push_back(removed);
        throw;
    }
    if (!removed.isEmpty())
        m_batches.push_back(removed);
}

void TDeletedFillUps::UndoLast(TFuelLog& log) {
    if (m_batches.empty())
        return;
    // The log reuses the Id of its last fill-up once that is deleted.
    QSet<qint64> taken;
    for (const TFillUp& fillUp : log.FillUps())
        taken.insert(fillUp.Id);
    QList<TFillUp>& batch = m_batches.back();
    while (!batch.isEmpty()) {
        const TFillUp& fillUp = batch.last();
        if (taken.contains(fillUp.Id))
            log.Add(fillUp);
        else
            log.Restore(fillUp);
        // Dropped only once the log has it: if 7 of the batch 4, 7 is back and 4 throws, 4 alone
        // remains.
        batch.removeLast();
    }
    m_batches.pop_back();
}
