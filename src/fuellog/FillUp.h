#pragma once

#include <QDate>
#include <QString>

#include <QTypeInfo>
#include <QtGlobal>

// One tankful as the fuel log keeps it. Every number keeps the text the user typed beside its
// value, so nothing is rounded away and the log never needs to know the units.

struct TLogNumber {
    QString Text; // as typed, in whatever decimal separator was in use then
    double Value = 0;

    bool operator==(const TLogNumber&) const = default;
};

struct TFillUp {
    qint64 Id = 0;   // 0 until the log has stored it
    QString Vehicle; // empty: the log's first vehicle
    QDate Date;
    TLogNumber BeginOdometer;
    TLogNumber EndOdometer;
    TLogNumber Fuel;
    TLogNumber PricePerUnit;
    TLogNumber Total;
    bool Partial = false; // the tank was not filled up, so this fuel covers only part of the
                          // distance; the next full fill settles it
    bool Missed = false;  // at least one fill before this one was not recorded, so the
                          // distance since the last full fill is not all covered by the fuel
                          // recorded
    QString Note;

    double Distance() const { return EndOdometer.Value - BeginOdometer.Value; }

    bool operator==(const TFillUp&) const = default;
};

// Both hold only values and implicitly shared texts, so a list of them may move its items
// as bytes when it grows: a log of thousands of fill-ups is read into one.
Q_DECLARE_TYPEINFO(TLogNumber, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(TFillUp, Q_RELOCATABLE_TYPE);
