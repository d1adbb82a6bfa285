#pragma once

#include "fuellog/import/ImportPreview.h"

#include <QList>
#include <QStringList>

class TFuelLog;

// What an import added, for undoing it whole.
struct TImportApplied {
    QList<qint64> Ids;           // of the fill-ups added, in the preview's order
    QStringList CreatedVehicles; // vehicles the log did not have before
};

// Adds the rows of `preview` (the duplicates it skipped aside) to `log` in one transaction,
// making the vehicles it lacks, or, when that fails, adds nothing and raises EFuelLogError.
// A preview that is not Ready adds nothing.
TImportApplied ApplyImport(TFuelLog& log, const TImportPreview& preview);
