#pragma once

#include "fuellog/FillUp.h"

#include <QList>

// Trackers keep one odometer reading per fill-up, where the log keeps the readings at both
// ends of the distance the fill covers. A fill's beginning is the reading of the fill before
// it in the same vehicle (letter case ignored), taken by date, then reading, from the file and
// from what the log holds already. A fill with none before it opens its vehicle's log: it
// begins where it ends and is marked missed, since the distance its fuel covered is unknown.

// Sets the beginning of each of `fillUps` (whose end holds the file's reading) from the
// others and from `logged`, the fill-ups already in the log.
void JoinReadings(const QList<TFillUp*>& fillUps, const QList<TFillUp>& logged);
