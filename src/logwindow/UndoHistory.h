#pragma once

#include "fuellog/FillUp.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class TFuelLog;

// What the log window's Undo takes back: each deletion and each import the window made, in
// the order they were made, the last first.
//
// An import is taken back by deleting the fill-ups it added and the vehicles it created, once
// no fill-up names them.
class TUndoHistory {
public:
    enum class TKind { Deletion, Import };

    bool IsEmpty() const { return m_actions.empty(); }
    // What Undo would take back now; only when not empty.
    TKind LastKind() const { return m_actions.back().Kind; }
    int LastCount() const { return int(m_actions.back().FillUps.size()); }
    const QString& LastFile() const { return m_actions.back().File; }

    // Removes the fill-ups `ids` from `log`, all or none, and keeps them as one deletion.
    // Raises EFuelLogError having removed none, so the same deletion may be tried again.
    void Delete(TFuelLog& log, const QList<qint64>& ids);

    // Keeps an import from `file` that added `added` (with the Ids the log gave them) and
    // made the vehicles `created`.
    void Imported(const QString& file, QList<TFillUp> added, QStringList created = {});

    // Takes back the last action, all or none: a deletion is recorded again (a fill-up whose
    // Id a newer one has taken since comes back under a new Id); an import's fill-ups are
    // deleted, those that are still there as it added them (a date, note or mark edited
    // since aside), so that a fill-up recorded since under a freed Id stays, and each vehicle
    // it made goes once no fill-up names it. Raises
    // EFuelLogError having changed nothing; the action stays for another try.
    void UndoLast(TFuelLog& log);

private:
    struct TAction {
        TKind Kind = TKind::Deletion;
        QList<TFillUp> FillUps; // deleted, or added
        QString File;           // of an import
        QStringList Created;    // vehicles an import made
    };

    static void TakeBackImport(TFuelLog& log, const TAction& import);

    std::vector<TAction> m_actions;
};
