#pragma once

#include "fuellog/FillUp.h"

#include <QString>

// Fill-up number `n`: every field follows from `n`, so a fill-up read back can be checked
// whole, field by field, knowing only its note. Three vehicles take turns, so a new vehicle
// is made in the same transaction as some fill-ups.
inline TFillUp NumberedFillUp(int n) {
    const double begin = 1000.0 * n;
    TFillUp f;
    f.Vehicle = QStringLiteral("car %1").arg(n % 3);
    f.Date = QDate(2020, 1, 1).addDays(n);
    f.BeginOdometer = {QString::number(begin), begin};
    f.EndOdometer = {QString::number(begin + 500.5), begin + 500.5};
    f.Fuel = {QStringLiteral("%1.25").arg(30 + n % 10), 30 + n % 10 + 0.25};
    f.PricePerUnit = {QStringLiteral("1.5"), 1.5};
    f.Total = {QString::number(f.Fuel.Value * 1.5), f.Fuel.Value * 1.5};
    f.Partial = n % 4 == 0;
    f.Missed = n % 5 == 2;
    f.Note = QStringLiteral("fill-up %1").arg(n);
    return f;
}

// The number a fill-up's note names, or -1.
inline int NumberOf(const TFillUp& fillUp) {
    bool ok = false;
    const int n = fillUp.Note.section(u' ', 1).toInt(&ok);
    return ok ? n : -1;
}
