#pragma once

#include "fuellog/FillUp.h"

#include <QList>

#include <vector>

class TFuelLog;

// The fill-ups the user deleted, one batch per deletion, so that each can be undone, the
// last first.
class TDeletedFillUps {
public:
    bool IsEmpty() const { return m_batches.empty(); }

    // Removes the fill-ups `ids` from `log`, all or none, and keeps them as one batch. Raises
    // EFuelLogError having removed none, so the same deletion may be tried again.
    void Delete(TFuelLog& log, const QList<qint64>& ids);

    // Records the last batch again, all or none. A fill-up whose Id a newer one has taken
    // since comes back under a new Id. Raises EFuelLogError having restored none; the batch
    // stays for another try.
    void UndoLast(TFuelLog& log);

private:
    std::vector<QList<TFillUp>> m_batches;
};
