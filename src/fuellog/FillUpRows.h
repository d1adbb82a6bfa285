#pragma once

#include "fuellog/FillUp.h"

#include <QString>

class QSqlQuery;

// How a fill-up is read from the log's tables: the columns every reading of whole fill-ups
// selects, from the fill-ups joined with their vehicles ("f" and "v"), and the fill-up of the
// row a query stands on.

extern const QString kFillUpColumns; // 16 columns, the fill-up's Id first
extern const QString kFillUpsFrom;   // " FROM fillups AS f JOIN vehicles AS v ..."
extern const QString kLogOrder;      // " ORDER BY" the log's order

// A date as the log stores it ("2026-12-16"), read without Qt's general parser, which was a
// good part of reading a long log; anything else as Qt reads ISO 8601.
QDate LogDate(const QString& text);

// The fill-up whose kFillUpColumns start at column `first` of the row `query` stands on.
TFillUp FillUpAt(const QSqlQuery& query, int first = 0);

// A fill-up's place in the log's order: by date, then beginning odometer, then Id.
struct TLogKey {
    QString Date; // ISO 8601, as the log stores it
    double Begin = 0;
    qint64 Id = 0;

    bool operator<(const TLogKey& other) const;
};
