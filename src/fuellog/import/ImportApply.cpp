#include "fuellog/import/ImportApply.h"

#include "fuellog/TFuelLog.h"
#include "fuellog/import/ImportFile.h"
#include "fuellog/import/ImportPass.h"

#include <QSet>

#include <vector>

namespace {

QSet<QString> Folded(const QStringList& names) {
    QSet<QString> folded;
    for (const QString& name : names)
        folded.insert(name.toCaseFolded());
    return folded;
}

// The rows to add, read again: where the fills with one reading begin takes a reading of
// its own first. Raises TImportFileFault.
// Rows added at a time: enough that a batch costs little per row, few enough that memory
// stays the same for a history of any length.
constexpr qsizetype kBatchRows = 4096;

// Reads the rows to add (the duplicates aside) and hands them to `add` a batch at a time.
void AddRowsInBatches(const TImportPlan& plan, const std::function<void(QList<TFillUp>&)>& add) {
    TImportPass pass(plan);
    std::vector<TReadingBegin> begins;
    const bool joins = pass.JoinsReadings();
    if (joins) {
        pass.Read(nullptr, nullptr);
        begins = pass.Join();
    }
    QList<TFillUp> batch;
    batch.reserve(kBatchRows);
    pass.Read(
        nullptr,
        [&](TPassRow& row) {
            if (row.Duplicate)
                return;
            batch.append(std::move(row.FillUp));
            if (batch.size() < kBatchRows)
                return;
            add(batch);
            batch.clear();
        },
        joins ? &begins : nullptr);
    if (!batch.isEmpty())
        add(batch);
}

// Reads the file through once, raising TImportFileFault when it is no longer the one checked.
void CheckStillTheSame(const TImportSource& source) {
    if (!source.File)
        return;
    TImportFilePieces pieces(*source.File);
    QString text;
    while (pieces.AppendTo(text))
        text.clear();
}

} // namespace

TImportApplied ApplyImport(TFuelLog& log, const TImportPreview& preview,
                           const std::function<void(const TFillUp&)>& added) {
    TImportApplied applied;
    if (!preview.Ready() || preview.RowCount == 0 || !preview.Plan)
        return applied;
    const QSet<QString> before = Folded(log.Vehicles());
    applied.Ids.reserve(preview.RowCount);
    try {
        // A file changed meanwhile is found at the end of a reading; a log not made yet is not
        // made for an import that is then refused.
        if (!log.Exists())
            CheckStillTheSame(preview.Plan->Source);
        log.AddBatches([&](const TFuelLog::TAddBatch& add) {
            AddRowsInBatches(*preview.Plan, [&](QList<TFillUp>& batch) {
                const QList<qint64> ids = add(batch);
                applied.Ids += ids;
                for (qsizetype i = 0; added && i < batch.size(); ++i) {
                    batch[i].Id = ids[i];
                    added(batch[i]);
                }
            });
        });
    } catch (const TImportFileFault& fault) { // the transaction was taken back
        applied.Ids.clear();
        applied.Refusal = fault.Problem;
        return applied;
    }
    for (const QString& name : log.Vehicles()) {
        if (!before.contains(name.toCaseFolded()))
            applied.CreatedVehicles.append(name);
    }
    return applied;
}
