#pragma once

#include "fuellog/CsvRecords.h"
#include "fuellog/FillUp.h"
#include "fuellog/import/FileLayout.h"
#include "fuellog/import/ImportDates.h"

#include <QChar>
#include <QString>

// One row of a fill-up section as a fill-up of the log, once the file's decimal mark and
// date order are known.

struct TRowRules {
    QChar DecimalMark = u'.';
    TDateOrder DateOrder = TDateOrder::DayFirst; // where the form of a date does not tell
    QString DefaultVehicle; // for rows that name none, in a section no vehicle section names
};

struct TReadRow {
    TFillUp FillUp;
    bool OneReading = false; // the file gave only the reading at the end (in EndOdometer)
};

// The fill-up `record` of `section` holds; when it holds none, why, and `row` is unchanged.
QString ReadImportRow(const TImportSection& section, const TCsvRecord& record,
                      const TRowRules& rules, TReadRow& row);
