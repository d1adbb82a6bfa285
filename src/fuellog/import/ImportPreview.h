#pragma once

#include "fuellog/FillUp.h"
#include "fuellog/LogCsv.h"
#include "fuellog/import/ImportDates.h"
#include "fuellog/import/ImportField.h"
#include "fuellog/import/ImportKind.h"
#include "fuellog/import/ImportText.h"
#include "fuellog/import/ImportUnits.h"

#include <QChar>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class TFuelLog;

// The fill-ups another fuel tracker exported (or this program did), as they would go into
// the log, worked out before anything is written so the user can look first. The file's
// kind, separator, decimal mark, date order, sections and column names are found from the
// file itself; see ImportKind.h for the kinds known.
//
//     const TImportSource source = ReadImportFile(path);     // the text, decoded once
//     TImportPreview preview = PreviewImport(source, ImportTargetOf(log), options);
//     // show it; with other columns or a date order, PreviewImport again
//     const TImportApplied applied = ApplyImport(log, preview); // ImportApply.h

// What the caller decides.
struct TImportOptions {
    // The vehicle of rows that name none (the log window's vehicle); empty: the log's first.
    QString DefaultVehicle;
    // The order of day and month, used only when no date of the file tells it.
    std::optional<TDateOrder> AmbiguousDateOrder;
    // The desktop's decimal mark: found in numbers beside the point and the comma, and used
    // for numbers worked out when the file's numbers do not show one.
    QChar DesktopDecimal = u'.';
    // The column (an index into the header; -1: none) a field is read from, where the
    // caller chose another than the importer's.
    QMap<TImportField, int> ColumnOverrides;
};

// What the import compares with: the vehicles of the log and its fill-ups.
struct TImportTarget {
    QStringList Vehicles;
    QList<TFillUp> FillUps;
};

TImportTarget ImportTargetOf(const TFuelLog& log);

struct TImportVehicle {
    QString Name;        // as its rows carry it: the log's spelling when the log has it
    bool Exists = false; // the log has a vehicle of that name, letter case ignored
    TImportUnits Units;  // as the file names them
    int Rows = 0;        // fill-ups to add
};

struct TImportRow {
    int Line = 0; // of the file, the first being 1
    TFillUp FillUp;
};

struct TImportPreview {
    // The whole file refused: then nothing below is set.
    std::optional<TCsvProblem> Refusal;

    TImportKind Kind = TImportKind::Other;
    QString KindName; // "Fuelio backup", "Drivvo export (Italian)"
    QChar Separator = u',';
    QChar DecimalMark = u'.'; // the file's, or the desktop's when the file does not show one
    bool DecimalMarkFound = false;

    // The order of day and month used; none when no date needs one, or when the file cannot
    // tell and the caller chose none yet.
    std::optional<TDateOrder> DateOrder;
    bool DateOrderAmbiguous = false; // no date of the file tells day from month

    // The header of the (first) fill-up section, and the column each field is read from.
    QStringList Header;
    QMap<TImportField, int> Columns;

    QList<TImportVehicle> Vehicles;
    QList<TImportRow> Rows;     // to be added, in the file's order
    QList<TCsvProblem> Refused; // rows that cannot be imported, with why
    QList<int> DuplicateLines;  // rows skipped as fill-ups the log or the file holds before
    QMap<QString, int> Skipped; // rows of other kinds, by the name of their section

    // Whether the caller must choose the order of day and month before the rows can be read.
    bool NeedsDateOrder() const { return DateOrderAmbiguous && !DateOrder; }
    // Whether ApplyImport may add the rows.
    bool Ready() const { return !Refusal && !NeedsDateOrder(); }
};

// Works out what importing `source` into a log holding `target` would add. Pure: call it
// again with other options to see another choice of columns or date order.
TImportPreview PreviewImport(const TImportSource& source, const TImportTarget& target,
                             const TImportOptions& options);
