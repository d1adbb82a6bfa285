#pragma once

#include "calculator/arithmetic/FuelCalculation.h"
#include "fuellog/FillUp.h"

#include <QDate>

#include <optional>

// The tankful the calculator page shows, as the fuel log keeps it: the two odometer readings,
// the fuel, the price per unit and the total price, each with the text as typed and its
// value read with the current decimal separator, dated `date`; no vehicle yet. Nothing when
// one of them is empty or not a number: only a tankful that was calculated is recorded.
std::optional<TFillUp> TankfulOf(const IFuelFields& fields,
                                 const QDate& date = QDate::currentDate());
