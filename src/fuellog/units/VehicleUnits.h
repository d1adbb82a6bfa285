#pragma once

#include "fuellog/units/Units.h"

#include <QString>

// The units a vehicle's distances and fuel are typed in, and the currency it is paid in. The
// log keeps them with the vehicle; every number of its fill-ups is in them.
struct TVehicleUnits {
    TDistanceUnit Distance = TDistanceUnit::Kilometre;
    TFuelUnit Fuel = TFuelUnit::Litre;
    QString Currency; // an ISO 4217 code; empty when none is known

    bool operator==(const TVehicleUnits&) const = default;
};

// The units a consumption form divides, with no currency: kilometres and litres for L/100 km
// and km/L, miles and US or imperial gallons for the mpg forms. Several vehicles' figures are
// added up in these, so that what they add up to reads in that form without a factor.
TVehicleUnits UnitsOfForm(TConsumptionForm form);
