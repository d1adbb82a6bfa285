#pragma once

#include "fuellog/CsvRecords.h"
#include "fuellog/FillUp.h"
#include "fuellog/LogCsv.h"
#include "fuellog/import/FileLayout.h"
#include "fuellog/import/ImportRows.h"
#include "fuellog/import/ImportTarget.h"
#include "fuellog/import/ImportText.h"
#include "fuellog/import/ImportUnits.h"
#include "fuellog/import/ReadingChain.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

// The rows of a file to import read one at a time, once its preview has found how to read
// them, so that neither the preview nor the import holds them all: the preview counts them
// and keeps the first, the import reads them again to add them.

// What a reading of the rows needs: the file, its layout and forms, and the log as the
// preview saw it.
struct TImportPlan {
    TImportSource Source;
    TFileLayout Layout;
    TImportTarget Target;
    TRowRules Rules;
};

struct TImportVehicle {
    QString Name;        // as its rows carry it: the log's spelling when the log has it
    bool Exists = false; // the log has a vehicle of that name, letter case ignored
    TImportUnits Units;  // as the file names them
    int Rows = 0;        // fill-ups to add
};

// A row that can be imported, as a reading hands it over.
struct TPassRow {
    int Line = 0;           // of the file, the first being 1
    TFillUp FillUp;         // its vehicle spelled as the log spells it
    bool Duplicate = false; // of a fill-up the log or an earlier row holds
    // Of a fill the file gives only the reading at the end for: its place among those, by
    // which the chain of readings tells where it begins. -1 for a fill with both readings.
    qint32 OneReading = -1;
};

// Calls `take` with every row of the fill-up sections of `layout` that is not blank, reading
// `source` once from its start to its end.
void ForEachFillUpRow(const TImportSource& source, const TFileLayout& layout,
                      const std::function<void(const TImportSection&, const TCsvRecord&)>& take);

// Readings of the rows of a plan, each through the whole file. Every one raises
// TImportFileFault as TImportSource says.
class TImportPass {
public:
    // `plan` must outlive the pass.
    explicit TImportPass(const TImportPlan& plan) : m_plan(plan) {}

    // Whether some rows give one reading, so that where they begin takes a reading of its own
    // first: Read without begins, then Join.
    bool JoinsReadings() const;

    // Reads every row, in the file's order: `refused` with each that cannot be imported,
    // `row` with each other. Without `begins`, a fill with one reading begins nowhere yet
    // and its reading is kept for Join; with the begins Join gave, it begins where they say.
    void Read(const std::function<void(const TCsvProblem&)>& refused,
              const std::function<void(TPassRow&)>& row,
              const std::vector<TReadingBegin>* begins = nullptr);

    // Where each fill with one reading of the last Read without begins begins.
    std::vector<TReadingBegin> Join() const;
    // Sets the beginning of `fillUp` to the one Join found for it.
    void Begin(const TReadingBegin& begin, TFillUp& fillUp) const;

    // The vehicles the rows of the last Read name, in the order they first did, each with
    // the rows it adds.
    const QList<TImportVehicle>& Vehicles() const { return m_vehicles; }

private:
    struct TReading;
    void Place(const TImportSection& section, bool oneReading,
               const std::vector<TReadingBegin>* begins, TReading& reading, TPassRow& row);

    const TImportPlan& m_plan;
    TReadingList m_readings;
    QList<TImportVehicle> m_vehicles;
};
