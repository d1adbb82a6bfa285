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
