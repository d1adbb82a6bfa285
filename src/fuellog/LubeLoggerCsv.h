#pragma once

#include "fuellog/CsvFormat.h"
#include "fuellog/FillUp.h"

#include <QByteArray>
#include <QList>

// Fill-ups in the columns of the fuel records the most used open fuel tracker imports, so a
// user can take their log there: "Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull,
// MissedFuelUp,Notes,Tags". Comma-separated with a decimal point, dates in ISO 8601, the
// booleans "True" and "False", UTF-8 with CR LF, notes protected against spreadsheet formulas
// as in our own export.
//
// The tracker keeps one reading per fill-up, so Odometer is the ending reading; FuelEconomy
// is the distance per unit of fuel of a full fill that closes a known stretch (empty
// otherwise). Its records belong to one vehicle, named by the import there: the fill-ups
// given should be one vehicle's.
QByteArray FormatLubeLoggerCsv(const QList<TFillUp>& fillUps);

// The rows FormatLubeLoggerCsv writes, a fill-up at a time.
class TLubeLoggerCsvFormat final : public TCsvFormat {
public:
    void AppendHeader(QByteArray& out) const override;
    void AppendRow(const TFillUp& fillUp, QByteArray& out) const override;
};
