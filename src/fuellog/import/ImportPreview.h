#pragma once

#include "fuellog/FillUp.h"
#include "fuellog/LogCsv.h"
#include "fuellog/import/ImportDates.h"
#include "fuellog/import/ImportField.h"
#include "fuellog/import/ImportKind.h"
#include "fuellog/import/ImportPass.h"
#include "fuellog/import/ImportTarget.h"
#include "fuellog/import/ImportText.h"
#include "fuellog/import/ImportUnits.h"

#include <QChar>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// The fill-ups another fuel tracker exported (or this program did), as they would go into
// the log, worked out before anything is written so the user can look first. The file's
// kind, separator, decimal mark, date order, sections and column names are found from the
// file itself; see ImportKind.h for the kinds known.
//
//     const TImportSource source = ReadImportFile(path);     // the file, checked once
//     TImportPreview preview = PreviewImport(source, ImportTargetOf(log), options);
//     // show it; with other columns or a date order, PreviewImport again
//     const TImportApplied applied = ApplyImport(log, preview); // ImportApply.h
//
// However large the file, a preview holds counts and the first rows only; ApplyImport reads
// the file again.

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

// The rows, refused rows and duplicates a preview keeps of each, at the start of the file:
// as many as anyone shows.
inline constexpr qsizetype kImportRowsKept = 20;
inline constexpr qsizetype kImportLinesKept = 1000;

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
    // The rows to be added, in the file's order: the first kImportRowsKept, and how many.
    QList<TImportRow> Rows;
    qsizetype RowCount = 0;
    // Rows that cannot be imported, with why: the first kImportLinesKept, and how many.
    QList<TCsvProblem> Refused;
    qsizetype RefusedCount = 0;
    // Rows skipped as fill-ups the log or the file holds before: the first kImportLinesKept,
    // and how many.
    QList<int> DuplicateLines;
    qsizetype DuplicateCount = 0;
    QMap<QString, int> Skipped; // rows of other kinds, by the name of their section

    // How ApplyImport reads the rows again; set once the preview is Ready.
    std::shared_ptr<const TImportPlan> Plan;

    // Whether the caller must choose the order of day and month before the rows can be read.
    bool NeedsDateOrder() const { return DateOrderAmbiguous && !DateOrder; }
    // Whether ApplyImport may add the rows.
    bool Ready() const { return !Refusal && !NeedsDateOrder(); }
};

// Works out what importing `source` into a log holding `target` would add. Pure: call it
// again with other options to see another choice of columns or date order.
TImportPreview PreviewImport(const TImportSource& source, const TImportTarget& target,
                             const TImportOptions& options);

// Every row of a Ready preview that cannot be imported, read again: the preview keeps the
// first only. The problem that stopped the reading, when the file is no longer the one the
// preview read.
std::optional<TCsvProblem> VisitRefusedRows(const TImportPreview& preview,
                                            const std::function<void(const TCsvProblem&)>& visit);
