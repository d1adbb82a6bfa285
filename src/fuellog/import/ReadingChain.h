#pragma once

#include "fuellog/FillUp.h"

#include <QList>
#include <QString>

#include <vector>

// Trackers keep one odometer reading per fill-up, where the log keeps the readings at both
// ends of the distance the fill covers. A fill's beginning is the reading of the fill before
// it in the same vehicle (letter case ignored), taken by date, then reading, from the file and
// from what the log holds already. A fill with none before it opens its vehicle's log: it
// begins where it ends and is marked missed, since the distance its fuel covered is unknown.

// The readings at the end of fills, in the order they were added, each in some 30 bytes: its
// vehicle (a TVehicleIds number), day and value, and its text within one text for all.
class TReadingList {
public:
    void Add(qint32 vehicle, const QDate& date, const TLogNumber& reading);
    qsizetype Size() const { return qsizetype(m_entries.size()); }
    TLogNumber Number(qsizetype index) const;

private:
    friend class TChainJoin;
    struct TEntry {
        qint64 Day;
        double Value;
        qint32 Vehicle;
        qint32 TextAt; // its text runs to the next one's
    };
    std::vector<TEntry> m_entries;
    QString m_texts;
};

// Where a fill with one reading begins: at a reading of the log or of the file, or, when it
// opens its vehicle's log, nowhere.
struct TReadingBegin {
    enum TFrom : qint32 { Nowhere, Logged, File };
    TFrom From = Nowhere;
    qint32 Index = 0; // in the readings it is from
};

// The beginning of each of the fills `file` ends, from the others and from `logged`, the
// readings the log holds in its order; both number their vehicles alike.
std::vector<TReadingBegin> JoinReadings(const TReadingList& file, const TReadingList& logged);

// Sets the beginning of each of `fillUps` (whose end holds the file's reading) from the
// others and from `logged`, the fill-ups already in the log.
void JoinReadings(const QList<TFillUp*>& fillUps, const QList<TFillUp>& logged);
