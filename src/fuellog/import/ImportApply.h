#pragma once

#include "fuellog/import/ImportPreview.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

class TFuelLog;

// What an import added, for undoing it whole.
struct TImportApplied {
    QList<qint64> Ids;           // of the fill-ups added, in the preview's order
    QStringList CreatedVehicles; // vehicles the log did not have before
    // The file is no longer the one the preview read, or cannot be read again: nothing was
    // added.
    std::optional<TCsvProblem> Refusal;
};

// Reads the rows of `preview` again from its file and adds them (the duplicates it skipped
// aside) to `log` in one transaction, a batch at a time, making the vehicles it lacks, or,
// when that fails, adds nothing and raises EFuelLogError. A preview that is not Ready adds
// nothing. `added`, when given, is handed each fill-up as it is added, with its new Id; when
// the import then fails or is refused, nothing of it stays in the log, and what `added` was
// handed is to be dropped.
TImportApplied ApplyImport(TFuelLog& log, const TImportPreview& preview,
                           const std::function<void(const TFillUp&)>& added = {});
