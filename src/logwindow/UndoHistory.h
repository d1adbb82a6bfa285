#pragma once

#include "fuellog/FillUp.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class TFuelLog;

// What is kept of each fill-up an import added: its Id, and a digest of what the window
// cannot edit, which tells whether the fill-up under that Id is still the one added. Sixteen
// bytes a fill-up, so that undoing a large import does not take the memory of its fill-ups.
class TAddedFillUps {
public:
    // `fillUp` with the Id the log gave it.
    void Add(const TFillUp& fillUp);
    qsizetype Size() const { return qsizetype(m_added.size()); }
    // Those of the log's fill-ups that are still as they were added, in the order they were.
    QList<qint64> StillThere(const TFuelLog& log) const;

private:
    struct TAdded {
        qint64 Id;
        size_t Digest;
    };
    std::vector<TAdded> m_added;
};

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
    int LastCount() const;
    const QString& LastFile() const { return m_actions.back().File; }

    // Removes the fill-ups `ids` from `log`, all or none, and keeps them as one deletion.
    // Raises EFuelLogError having removed none, so the same deletion may be tried again.
    void Delete(TFuelLog& log, const QList<qint64>& ids);

    // Keeps an import from `file` that added `added` and made the vehicles `created`.
    void Imported(const QString& file, TAddedFillUps added, QStringList created = {});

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
        QList<TFillUp> FillUps; // deleted
        TAddedFillUps Added;    // by an import
        QString File;           // of an import
        QStringList Created;    // vehicles an import made
    };

    static void TakeBackImport(TFuelLog& log, const TAction& import);

    std::vector<TAction> m_actions;
};
