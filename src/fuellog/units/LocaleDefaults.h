#pragma once

#include "fuellog/units/Units.h"

#include <QLocale>
#include <QString>

// What the program starts with in a locale: the units and currency a new vehicle takes, and
// the consumption form shown before the user picks one.

struct TVehicleDefaults {
    TDistanceUnit Distance = TDistanceUnit::Kilometre;
    TFuelUnit Fuel = TFuelUnit::Litre;
    QString Currency; // an ISO 4217 code; empty when the locale names none that is known

    bool operator==(const TVehicleDefaults&) const = default;
};

// From the locale's measurement system (US customary: miles and US gallons; UK imperial:
// miles and litres, which British pumps sell; metric: kilometres and litres) and its currency.
TVehicleDefaults VehicleDefaults(const QLocale& locale);

// L/100 km in a metric locale, miles per US gallon in the US, miles per imperial gallon in the
// UK.
TConsumptionForm DefaultConsumptionForm(const QLocale& locale);
