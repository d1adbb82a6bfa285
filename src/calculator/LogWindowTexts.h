#pragma once

#include <QString>

// Every text of the log window, its table and its chart, in English for now. They are kept
// together so that making them translatable later touches this file alone.
namespace LogWindowTexts {

inline const QString kWindowTitle = QStringLiteral("Fuel log: %1"); // the vehicle

// The table's column headers, in the order of its columns.
inline const QString kDate = QStringLiteral("Date");
inline const QString kBeginOdometer = QStringLiteral("Beginning\nodometer");
inline const QString kEndOdometer = QStringLiteral("Ending\nodometer");
inline const QString kDistance = QStringLiteral("Distance");
inline const QString kFuel = QStringLiteral("Fuel");
inline const QString kPricePerUnit = QStringLiteral("Price\nper unit");
inline const QString kTotal = QStringLiteral("Total");
inline const QString kPartial = QStringLiteral("Partial");
inline const QString kNote = QStringLiteral("Note");
inline const QString kFuelPer100 = QStringLiteral("Fuel\nper 100");
inline const QString kYes = QStringLiteral("yes");

inline const QString kDelete = QStringLiteral("&Delete");
inline const QString kDeleteTip = QStringLiteral("Delete the selected fill-ups (Del)");
inline const QString kUndo = QStringLiteral("&Undo");
inline const QString kUndoTip = QStringLiteral("Bring back the fill-ups deleted last (Ctrl+Z)");
inline const QString kExport = QStringLiteral("&Export CSV…");
inline const QString kImport = QStringLiteral("&Import CSV…");

// The chart's lines; each average follows its own figure in the legend.
inline const QString kChartFuelPer100 = QStringLiteral("Fuel per 100");
inline const QString kChartCostPerDistance = QStringLiteral("Cost per distance unit");
inline const QString kChartAverage = QStringLiteral("average of %1"); // how many fills
// Short enough to fit beside the chart at its least height.
inline const QString kChartCostAxis = QStringLiteral("Cost per distance");
inline const QString kChartEmpty = QStringLiteral("No full fill to draw yet");

inline const QString kExportCaption = QStringLiteral("Export fill-ups");
inline const QString kImportCaption = QStringLiteral("Import fill-ups");
inline const QString kCommaFilter = QStringLiteral("Comma-separated, decimal point (*.csv)");
inline const QString kSemicolonFilter =
    QStringLiteral("Semicolon-separated, decimal \"%1\" (*.csv)"); // the user's separator
inline const QString kCsvFilter = QStringLiteral("CSV files (*.csv)");
inline const QString kAnyFileFilter = QStringLiteral("All files (*)");

inline const QString kBadDate =
    QStringLiteral("\"%1\" is not a date. Write dates as year-month-day, such as 2026-12-16.");
inline const QString kExportFailed = QStringLiteral("The file %1 was not written: %2.");
inline const QString kImported = QStringLiteral("Fill-ups added from %1: %2."); // file, count
inline const QString kImportRefused = QStringLiteral("Nothing was added from %1:");
inline const QString kCsvUnreadable = QStringLiteral("the file cannot be read (%1)");
inline const QString kImportFileProblem = QStringLiteral("The file: %1.");
inline const QString kImportLineProblem = QStringLiteral("Line %1: %2.");
inline const QString kImportMoreProblems = QStringLiteral("And %1 more.");

} // namespace LogWindowTexts
