#pragma once

#include "fuellog/CsvFormat.h"
#include "toolkit/files/TextFiles.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

class TFuelLog;

// Exports that never hold the log: its fill-ups are read one at a time and written out in
// batches of whole rows as they come, so that memory stays the same whatever its size.

// Replaces the file at `path` with the CSV of the fill-ups of `vehicle` (every one when it is
// empty) in `format`, keeping every promise of WriteFileAtomically: a failure leaves any
// earlier file as it was and says why. Raises EFuelLogError when the log cannot be read, the
// file then left as it was too.
TWriteResult WriteCsvFile(const TFuelLog& log, const QString& vehicle, const TCsvFormat& format,
                          const QString& path);

// Hands the same CSV to `write`, a batch of whole rows at a time.
void WriteCsv(const TFuelLog& log, const QString& vehicle, const TCsvFormat& format,
              const std::function<void(QByteArrayView)>& write);
