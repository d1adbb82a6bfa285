#pragma once

#include "fuellog/units/Units.h"
#include "fuellog/units/VehicleUnits.h"

#include <QLocale>
#include <QString>

// What the program starts with in a locale: the units and currency a new vehicle takes, and
// the consumption form shown before the user picks one.

// From the locale's measurement system (US customary: miles and US gallons; UK imperial:
// miles and litres, which British pumps sell; metric: kilometres and litres) and its currency.
TVehicleUnits VehicleDefaults(const QLocale& locale);

// L/100 km in a metric locale, miles per US gallon in the US, miles per imperial gallon in the
// UK.
TConsumptionForm DefaultConsumptionForm(const QLocale& locale);
