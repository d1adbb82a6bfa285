#pragma once

#include "toolkit/components/TTextHolder.h"

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <variant>

// Every text of the log window, its table, its chart, its CSV messages and its import preview,
// the name of the
// first vehicle, the question for a new one and the message for a log in use. The main form
// owns one ("logtexts"), so a language file translates them as "logtexts.<name>" like any
// caption; a message's "%s" and "%d" are filled in order, the way the translators' tool checks
// them.
class TLogWindowTexts : public TTextHolder {
    Q_OBJECT
    Q_PROPERTY(QString FirstVehicle MEMBER FirstVehicle NOTIFY Changed)
    Q_PROPERTY(QString NewVehicleCaption MEMBER NewVehicleCaption NOTIFY Changed)
    Q_PROPERTY(QString NewVehiclePrompt MEMBER NewVehiclePrompt NOTIFY Changed)
    Q_PROPERTY(QString BackwardsTankful MEMBER BackwardsTankful NOTIFY Changed)
    Q_PROPERTY(QString NewVehicle MEMBER NewVehicle NOTIFY Changed)
    Q_PROPERTY(QString RenameVehicle MEMBER RenameVehicle NOTIFY Changed)
    Q_PROPERTY(QString RenameVehicleCaption MEMBER RenameVehicleCaption NOTIFY Changed)
    Q_PROPERTY(QString RenameVehiclePrompt MEMBER RenameVehiclePrompt NOTIFY Changed)
    Q_PROPERTY(QString DeleteVehicle MEMBER DeleteVehicle NOTIFY Changed)
    Q_PROPERTY(QString DeleteVehicleQuestion MEMBER DeleteVehicleQuestion NOTIFY Changed)
    Q_PROPERTY(QString UndoDeleteVehicle MEMBER UndoDeleteVehicle NOTIFY Changed)
    Q_PROPERTY(QString VehicleUnits MEMBER VehicleUnits NOTIFY Changed)
    Q_PROPERTY(QString UnitsCaption MEMBER UnitsCaption NOTIFY Changed)
    Q_PROPERTY(QString UnitsDistance MEMBER UnitsDistance NOTIFY Changed)
    Q_PROPERTY(QString UnitsFuel MEMBER UnitsFuel NOTIFY Changed)
    Q_PROPERTY(QString UnitsCurrency MEMBER UnitsCurrency NOTIFY Changed)
    Q_PROPERTY(QString UnitsConsumption MEMBER UnitsConsumption NOTIFY Changed)
    Q_PROPERTY(QString UnitKilometres MEMBER UnitKilometres NOTIFY Changed)
    Q_PROPERTY(QString UnitMiles MEMBER UnitMiles NOTIFY Changed)
    Q_PROPERTY(QString UnitLitres MEMBER UnitLitres NOTIFY Changed)
    Q_PROPERTY(QString UnitUsGallons MEMBER UnitUsGallons NOTIFY Changed)
    Q_PROPERTY(QString UnitImperialGallons MEMBER UnitImperialGallons NOTIFY Changed)
    Q_PROPERTY(QString NoCurrency MEMBER NoCurrency NOTIFY Changed)
    Q_PROPERTY(QString WindowTitle MEMBER WindowTitle NOTIFY Changed)
    // The table's column headers, in the order of its columns.
    Q_PROPERTY(QString Date MEMBER Date NOTIFY Changed)
    Q_PROPERTY(QString BeginOdometer MEMBER BeginOdometer NOTIFY Changed)
    Q_PROPERTY(QString EndOdometer MEMBER EndOdometer NOTIFY Changed)
    Q_PROPERTY(QString Distance MEMBER Distance NOTIFY Changed)
    Q_PROPERTY(QString Fuel MEMBER Fuel NOTIFY Changed)
    Q_PROPERTY(QString PricePerUnit MEMBER PricePerUnit NOTIFY Changed)
    Q_PROPERTY(QString Total MEMBER Total NOTIFY Changed)
    Q_PROPERTY(QString Partial MEMBER Partial NOTIFY Changed)
    Q_PROPERTY(QString Missed MEMBER Missed NOTIFY Changed)
    Q_PROPERTY(QString Note MEMBER Note NOTIFY Changed)
    Q_PROPERTY(QString FuelPer100 MEMBER FuelPer100 NOTIFY Changed)
    Q_PROPERTY(QString Yes MEMBER Yes NOTIFY Changed)
    // The buttons.
    Q_PROPERTY(QString Delete MEMBER Delete NOTIFY Changed)
    Q_PROPERTY(QString DeleteTip MEMBER DeleteTip NOTIFY Changed)
    Q_PROPERTY(QString Undo MEMBER Undo NOTIFY Changed)
    Q_PROPERTY(QString UndoTip MEMBER UndoTip NOTIFY Changed)
    Q_PROPERTY(QString UndoImportTip MEMBER UndoImportTip NOTIFY Changed)
    Q_PROPERTY(QString Export MEMBER Export NOTIFY Changed)
    Q_PROPERTY(QString Import MEMBER Import NOTIFY Changed)
    // The chart.
    Q_PROPERTY(QString ChartFuelPer100 MEMBER ChartFuelPer100 NOTIFY Changed)
    Q_PROPERTY(QString ChartCostPerDistance MEMBER ChartCostPerDistance NOTIFY Changed)
    Q_PROPERTY(QString ChartAverage MEMBER ChartAverage NOTIFY Changed)
    Q_PROPERTY(QString ChartEmpty MEMBER ChartEmpty NOTIFY Changed)
    Q_PROPERTY(QString ChartByMonth MEMBER ChartByMonth NOTIFY Changed)
    Q_PROPERTY(QString ChartByYear MEMBER ChartByYear NOTIFY Changed)
    // The tabs below the table, and the statistics tab.
    Q_PROPERTY(QString ChartTab MEMBER ChartTab NOTIFY Changed)
    Q_PROPERTY(QString StatisticsTab MEMBER StatisticsTab NOTIFY Changed)
    Q_PROPERTY(QString StatsRange MEMBER StatsRange NOTIFY Changed)
    Q_PROPERTY(QString StatsRangeAll MEMBER StatsRangeAll NOTIFY Changed)
    Q_PROPERTY(QString StatsRangeThisYear MEMBER StatsRangeThisYear NOTIFY Changed)
    Q_PROPERTY(QString StatsRangeLast12Months MEMBER StatsRangeLast12Months NOTIFY Changed)
    Q_PROPERTY(QString StatsRangeOneYear MEMBER StatsRangeOneYear NOTIFY Changed)
    Q_PROPERTY(QString StatsRangeFromTo MEMBER StatsRangeFromTo NOTIFY Changed)
    Q_PROPERTY(QString StatsYear MEMBER StatsYear NOTIFY Changed)
    Q_PROPERTY(QString StatsFrom MEMBER StatsFrom NOTIFY Changed)
    Q_PROPERTY(QString StatsTo MEMBER StatsTo NOTIFY Changed)
    Q_PROPERTY(QString StatsScope MEMBER StatsScope NOTIFY Changed)
    Q_PROPERTY(QString StatsThisVehicle MEMBER StatsThisVehicle NOTIFY Changed)
    Q_PROPERTY(QString StatsAllVehicles MEMBER StatsAllVehicles NOTIFY Changed)
    Q_PROPERTY(QString StatsGrouping MEMBER StatsGrouping NOTIFY Changed)
    Q_PROPERTY(QString StatsByMonth MEMBER StatsByMonth NOTIFY Changed)
    Q_PROPERTY(QString StatsByYear MEMBER StatsByYear NOTIFY Changed)
    Q_PROPERTY(QString StatsPeriod MEMBER StatsPeriod NOTIFY Changed)
    Q_PROPERTY(QString StatsFillUps MEMBER StatsFillUps NOTIFY Changed)
    Q_PROPERTY(QString StatsDistance MEMBER StatsDistance NOTIFY Changed)
    Q_PROPERTY(QString StatsFuel MEMBER StatsFuel NOTIFY Changed)
    Q_PROPERTY(QString StatsCost MEMBER StatsCost NOTIFY Changed)
    Q_PROPERTY(QString StatsConsumption MEMBER StatsConsumption NOTIFY Changed)
    Q_PROPERTY(QString StatsCostPerDistance MEMBER StatsCostPerDistance NOTIFY Changed)
    Q_PROPERTY(QString StatsPricePerUnit MEMBER StatsPricePerUnit NOTIFY Changed)
    Q_PROPERTY(QString StatsWithUnit MEMBER StatsWithUnit NOTIFY Changed)
    Q_PROPERTY(QString StatsWholeRange MEMBER StatsWholeRange NOTIFY Changed)
    Q_PROPERTY(QString StatsMixedCurrencies MEMBER StatsMixedCurrencies NOTIFY Changed)
    Q_PROPERTY(QString StatsNoCurrency MEMBER StatsNoCurrency NOTIFY Changed)
    Q_PROPERTY(QString StatsEmpty MEMBER StatsEmpty NOTIFY Changed)
    // Exchanging CSV files.
    Q_PROPERTY(QString ExportCaption MEMBER ExportCaption NOTIFY Changed)
    Q_PROPERTY(QString ImportCaption MEMBER ImportCaption NOTIFY Changed)
    Q_PROPERTY(QString CommaFilter MEMBER CommaFilter NOTIFY Changed)
    Q_PROPERTY(QString SemicolonFilter MEMBER SemicolonFilter NOTIFY Changed)
    Q_PROPERTY(QString LubeLoggerFilter MEMBER LubeLoggerFilter NOTIFY Changed)
    Q_PROPERTY(QString CsvFilter MEMBER CsvFilter NOTIFY Changed)
    Q_PROPERTY(QString AnyFileFilter MEMBER AnyFileFilter NOTIFY Changed)
    Q_PROPERTY(QString BadDate MEMBER BadDate NOTIFY Changed)
    Q_PROPERTY(QString ExportFailed MEMBER ExportFailed NOTIFY Changed)
    Q_PROPERTY(QString Imported MEMBER Imported NOTIFY Changed)
    Q_PROPERTY(QString ImportedElsewhere MEMBER ImportedElsewhere NOTIFY Changed)
    Q_PROPERTY(QString ImportCreated MEMBER ImportCreated NOTIFY Changed)
    Q_PROPERTY(QString ImportRefused MEMBER ImportRefused NOTIFY Changed)
    Q_PROPERTY(QString ImportFileProblem MEMBER ImportFileProblem NOTIFY Changed)
    Q_PROPERTY(QString ImportLineProblem MEMBER ImportLineProblem NOTIFY Changed)
    // The import preview.
    Q_PROPERTY(QString PreviewCaption MEMBER PreviewCaption NOTIFY Changed)
    Q_PROPERTY(QString PreviewKind MEMBER PreviewKind NOTIFY Changed)
    Q_PROPERTY(QString PreviewRefusal MEMBER PreviewRefusal NOTIFY Changed)
    Q_PROPERTY(QString PreviewColumns MEMBER PreviewColumns NOTIFY Changed)
    Q_PROPERTY(QString PreviewNoColumn MEMBER PreviewNoColumn NOTIFY Changed)
    Q_PROPERTY(QString PreviewColumnChoice MEMBER PreviewColumnChoice NOTIFY Changed)
    // What a column may hold, in the order of the importer's fields.
    Q_PROPERTY(QString FieldVehicle MEMBER FieldVehicle NOTIFY Changed)
    Q_PROPERTY(QString FieldDate MEMBER FieldDate NOTIFY Changed)
    Q_PROPERTY(QString FieldOdometer MEMBER FieldOdometer NOTIFY Changed)
    Q_PROPERTY(QString FieldBeginOdometer MEMBER FieldBeginOdometer NOTIFY Changed)
    Q_PROPERTY(QString FieldEndOdometer MEMBER FieldEndOdometer NOTIFY Changed)
    Q_PROPERTY(QString FieldFuel MEMBER FieldFuel NOTIFY Changed)
    Q_PROPERTY(QString FieldPricePerUnit MEMBER FieldPricePerUnit NOTIFY Changed)
    Q_PROPERTY(QString FieldTotal MEMBER FieldTotal NOTIFY Changed)
    Q_PROPERTY(QString FieldPartial MEMBER FieldPartial NOTIFY Changed)
    Q_PROPERTY(QString FieldFull MEMBER FieldFull NOTIFY Changed)
    Q_PROPERTY(QString FieldMissed MEMBER FieldMissed NOTIFY Changed)
    Q_PROPERTY(QString FieldNote MEMBER FieldNote NOTIFY Changed)
    Q_PROPERTY(QString FieldTags MEMBER FieldTags NOTIFY Changed)
    Q_PROPERTY(QString PreviewDateOrder MEMBER PreviewDateOrder NOTIFY Changed)
    Q_PROPERTY(QString PreviewChooseOrder MEMBER PreviewChooseOrder NOTIFY Changed)
    Q_PROPERTY(QString PreviewDayFirst MEMBER PreviewDayFirst NOTIFY Changed)
    Q_PROPERTY(QString PreviewMonthFirst MEMBER PreviewMonthFirst NOTIFY Changed)
    Q_PROPERTY(QString PreviewDateOrderNeeded MEMBER PreviewDateOrderNeeded NOTIFY Changed)
    Q_PROPERTY(QString PreviewVehicles MEMBER PreviewVehicles NOTIFY Changed)
    Q_PROPERTY(QString PreviewVehicleExisting MEMBER PreviewVehicleExisting NOTIFY Changed)
    Q_PROPERTY(QString PreviewVehicleNew MEMBER PreviewVehicleNew NOTIFY Changed)
    Q_PROPERTY(QString PreviewRows MEMBER PreviewRows NOTIFY Changed)
    Q_PROPERTY(QString Vehicle MEMBER Vehicle NOTIFY Changed)
    Q_PROPERTY(QString PreviewRefused MEMBER PreviewRefused NOTIFY Changed)
    Q_PROPERTY(QString PreviewDuplicates MEMBER PreviewDuplicates NOTIFY Changed)
    Q_PROPERTY(QString PreviewSkipped MEMBER PreviewSkipped NOTIFY Changed)
    Q_PROPERTY(QString PreviewImport MEMBER PreviewImport NOTIFY Changed)
    // Entering a fill-up.
    Q_PROPERTY(QString AddFillUp MEMBER AddFillUp NOTIFY Changed)
    Q_PROPERTY(QString AddFillUpTip MEMBER AddFillUpTip NOTIFY Changed)
    Q_PROPERTY(QString EntryCaption MEMBER EntryCaption NOTIFY Changed)
    Q_PROPERTY(QString EntryDate MEMBER EntryDate NOTIFY Changed)
    Q_PROPERTY(QString EntryOdometer MEMBER EntryOdometer NOTIFY Changed)
    Q_PROPERTY(QString EntryFuel MEMBER EntryFuel NOTIFY Changed)
    Q_PROPERTY(QString EntryPricePerUnit MEMBER EntryPricePerUnit NOTIFY Changed)
    Q_PROPERTY(QString EntryTotal MEMBER EntryTotal NOTIFY Changed)
    Q_PROPERTY(QString EntryFull MEMBER EntryFull NOTIFY Changed)
    Q_PROPERTY(QString EntryMissed MEMBER EntryMissed NOTIFY Changed)
    Q_PROPERTY(QString EntryNote MEMBER EntryNote NOTIFY Changed)
    Q_PROPERTY(QString EntrySave MEMBER EntrySave NOTIFY Changed)
    Q_PROPERTY(QString EntryCancel MEMBER EntryCancel NOTIFY Changed)
    Q_PROPERTY(QString EntryRequired MEMBER EntryRequired NOTIFY Changed)
    Q_PROPERTY(QString EntryNotANumber MEMBER EntryNotANumber NOTIFY Changed)
    Q_PROPERTY(QString EntryNegative MEMBER EntryNegative NOTIFY Changed)
    Q_PROPERTY(QString EntryNotAboveZero MEMBER EntryNotAboveZero NOTIFY Changed)
    Q_PROPERTY(QString EntryReadingAbove MEMBER EntryReadingAbove NOTIFY Changed)
    Q_PROPERTY(QString EntryReadingBelow MEMBER EntryReadingBelow NOTIFY Changed)
    // Asked with Retry and Cancel, on the Log page as in the window.
    Q_PROPERTY(QString LogInUse MEMBER LogInUse NOTIFY Changed)

public:
    // The texts in force from now on, until this holder is freed.
    explicit TLogWindowTexts(TComponent* owner);
    ~TLogWindowTexts() override;

    QString FirstVehicle = QStringLiteral("My vehicle");
    QString NewVehicleCaption = QStringLiteral("New vehicle");
    QString NewVehiclePrompt = QStringLiteral("Name of the vehicle:");
    // The vehicle box's menu.
    QString NewVehicle = QStringLiteral("&New vehicle…");
    QString RenameVehicle = QStringLiteral("&Rename…");
    QString RenameVehicleCaption = QStringLiteral("Rename the vehicle");
    QString RenameVehiclePrompt = QStringLiteral("New name of %s:"); // the vehicle
    QString DeleteVehicle = QStringLiteral("&Delete…");
    // The vehicle, how many fill-ups go with it.
    QString DeleteVehicleQuestion =
        QStringLiteral("Delete the vehicle %s and its %d fill-ups from the log?");
    QString UndoDeleteVehicle = QStringLiteral("&Undo deleting %s");
    QString VehicleUnits = QStringLiteral("Units and &currency…");
    // The units dialog.
    QString UnitsCaption = QStringLiteral("Units of %s"); // the vehicle
    QString UnitsDistance = QStringLiteral("&Distance in:");
    QString UnitsFuel = QStringLiteral("&Fuel in:");
    QString UnitsCurrency = QStringLiteral("&Currency:");
    QString UnitsConsumption = QStringLiteral("C&onsumption of every vehicle as:");
    QString UnitKilometres = QStringLiteral("kilometres (km)");
    QString UnitMiles = QStringLiteral("miles (mi)");
    QString UnitLitres = QStringLiteral("litres (L)");
    QString UnitUsGallons = QStringLiteral("US gallons (US gal)");
    QString UnitImperialGallons = QStringLiteral("imperial gallons (imp gal)");
    QString NoCurrency = QStringLiteral("(none)");
    // "Record this tankful" for one whose ending odometer is below its beginning.
    QString BackwardsTankful = QStringLiteral(
        "The ending odometer reading is below the beginning one, so this tankful cannot be "
        "recorded. Correct the readings and calculate again.");
    QString WindowTitle = QStringLiteral("Fuel log: %s"); // the vehicle

    QString Date = QStringLiteral("Date");
    QString BeginOdometer = QStringLiteral("Beginning\nodometer");
    QString EndOdometer = QStringLiteral("Ending\nodometer");
    QString Distance = QStringLiteral("Distance");
    QString Fuel = QStringLiteral("Fuel");
    QString PricePerUnit = QStringLiteral("Price\nper unit");
    QString Total = QStringLiteral("Total");
    QString Partial = QStringLiteral("Partial");
    QString Missed = QStringLiteral("Missed"); // a fill before this one was not recorded
    QString Note = QStringLiteral("Note");
    QString FuelPer100 = QStringLiteral("Consumption"); // its unit follows on a line of its own
    QString Yes = QStringLiteral("yes");

    QString Delete = QStringLiteral("&Delete");
    QString DeleteTip = QStringLiteral("Delete the selected fill-ups (Del)");
    QString Undo = QStringLiteral("&Undo");
    QString UndoTip = QStringLiteral("Bring back the fill-ups deleted last (Ctrl+Z)");
    // How many fill-ups, and the file.
    QString UndoImportTip =
        QStringLiteral("Take back the last import: %d fill-ups from %s (Ctrl+Z)");
    QString Export = QStringLiteral("&Export CSV…");
    QString Import = QStringLiteral("&Import CSV…");

    // Each average follows its own figure in the legend.
    QString ChartFuelPer100 = QStringLiteral("Fuel consumption"); // the form's unit follows
    QString ChartCostPerDistance = QStringLiteral("Cost per distance unit");
    QString ChartAverage = QStringLiteral("average of %d"); // how many fills
    QString ChartEmpty = QStringLiteral("No full fill to draw yet");
    // Above a few thousand full fills the chart draws the sums of each month, or year.
    QString ChartByMonth = QStringLiteral("One point per month");
    QString ChartByYear = QStringLiteral("One point per year");
    // The tabs below the table: the chart above, the statistics.
    QString ChartTab = QStringLiteral("&Chart");
    QString StatisticsTab = QStringLiteral("&Statistics");
    // The statistics tab. Each label's "&" marks the key that reaches its control with Alt; no
    // two of the tab share a key, nor one of the window's buttons.
    QString StatsRange = QStringLiteral("&Range:");
    QString StatsRangeAll = QStringLiteral("All");
    QString StatsRangeThisYear = QStringLiteral("This year");
    QString StatsRangeLast12Months = QStringLiteral("Last 12 months");
    QString StatsRangeOneYear = QStringLiteral("One year");
    QString StatsRangeFromTo = QStringLiteral("From–to"); // between two dates chosen
    QString StatsYear = QStringLiteral("&Year:");
    QString StatsFrom = QStringLiteral("&From:");
    QString StatsTo = QStringLiteral("&To:");
    QString StatsScope = QStringLiteral("&Vehicles:");
    QString StatsThisVehicle = QStringLiteral("This vehicle");
    QString StatsAllVehicles = QStringLiteral("All vehicles");
    QString StatsGrouping = QStringLiteral("&Group by:");
    QString StatsByMonth = QStringLiteral("Month");
    QString StatsByYear = QStringLiteral("Year");
    // The table's columns; a unit follows each figure's name through StatsWithUnit.
    QString StatsPeriod = QStringLiteral("Period");
    QString StatsFillUps = QStringLiteral("Fill-ups");
    QString StatsDistance = QStringLiteral("Distance");
    QString StatsFuel = QStringLiteral("Fuel");
    QString StatsCost = QStringLiteral("Cost");
    QString StatsConsumption = QStringLiteral("Consumption");
    QString StatsCostPerDistance = QStringLiteral("Cost per %s"); // the distance unit
    QString StatsPricePerUnit = QStringLiteral("Price per %s");   // the fuel unit
    QString StatsWithUnit = QStringLiteral("%s (%s)");            // the name, its unit
    QString StatsWholeRange = QStringLiteral("Whole range");
    // Why the cost columns show a dash; the currencies, as codes.
    QString StatsMixedCurrencies =
        QStringLiteral("The vehicles counted are paid in different currencies (%s), so their costs "
                       "are not added up.");
    // In StatsMixedCurrencies' list, for vehicles without a currency.
    QString StatsNoCurrency = QStringLiteral("none");
    QString StatsEmpty = QStringLiteral("No fill-up in this range");

    QString ExportCaption = QStringLiteral("Export fill-ups");
    QString ImportCaption = QStringLiteral("Import fill-ups");
    QString CommaFilter = QStringLiteral("Comma-separated, decimal point (*.csv)");
    // The user's decimal separator.
    QString SemicolonFilter = QStringLiteral("Semicolon-separated, decimal \"%s\" (*.csv)");
    // The columns of another tracker's fuel records, to take the log there.
    QString LubeLoggerFilter = QStringLiteral("LubeLogger fuel records (*.csv)");
    QString CsvFilter = QStringLiteral("CSV files (*.csv)");
    QString AnyFileFilter = QStringLiteral("All files (*)");
    QString BadDate =
        QStringLiteral("\"%s\" is not a date. Write dates as year-month-day, such as 2026-12-16.");
    QString ExportFailed = QStringLiteral("The file %s was not written: %s."); // file, reason
    QString Imported = QStringLiteral("Fill-ups added from %s: %d.");          // file, count
    // Lines after Imported, when the file went beyond the window's vehicle.
    QString ImportedElsewhere =
        QStringLiteral("%d of them went to other vehicles than %s."); // count, the window's
    QString ImportCreated = QStringLiteral("Vehicles created: %s.");
    QString ImportRefused = QStringLiteral("Nothing was added from %s:");
    QString ImportFileProblem = QStringLiteral("The file: %s.");
    QString ImportLineProblem = QStringLiteral("Line %d: %s.");

    // Each label's "&" marks the key that reaches its control with Alt; no two of one
    // language share a key.
    QString PreviewCaption = QStringLiteral("Import fill-ups from %s"); // the file
    QString PreviewKind = QStringLiteral("Read as: %s");                // the kind of file
    // Above the problem (ImportFileProblem or ImportLineProblem) of a choice of columns.
    QString PreviewRefusal = QStringLiteral("With these columns nothing can be imported:");
    QString PreviewColumns = QStringLiteral("Column of each field");
    QString PreviewNoColumn = QStringLiteral("(none)");
    QString PreviewColumnChoice = QStringLiteral("%d: %s"); // the column's number and name
    QString FieldVehicle = QStringLiteral("&Vehicle:");
    QString FieldDate = QStringLiteral("&Date:");
    QString FieldOdometer = QStringLiteral("&Odometer:"); // one reading per fill-up
    QString FieldBeginOdometer = QStringLiteral("&Beginning odometer:");
    QString FieldEndOdometer = QStringLiteral("&Ending odometer:");
    QString FieldFuel = QStringLiteral("&Fuel:");
    QString FieldPricePerUnit = QStringLiteral("&Price per unit:");
    QString FieldTotal = QStringLiteral("&Total:");
    QString FieldPartial = QStringLiteral("P&artial:");
    QString FieldFull = QStringLiteral("F&ull tank:"); // the opposite of partial
    QString FieldMissed = QStringLiteral("&Missed fill-up:");
    QString FieldNote = QStringLiteral("&Note:");
    QString FieldTags = QStringLiteral("Ta&gs:"); // kept in the note
    QString PreviewDateOrder = QStringLiteral("Order of da&y and month:");
    QString PreviewChooseOrder = QStringLiteral("(choose)");
    QString PreviewDayFirst = QStringLiteral("day before month (24/12)");
    QString PreviewMonthFirst = QStringLiteral("month before day (12/24)");
    QString PreviewDateOrderNeeded =
        QStringLiteral("No date of the file tells the day from the month: choose their order.");
    QString PreviewVehicles = QStringLiteral("Vehi&cles:");
    QString PreviewVehicleExisting = QStringLiteral("%s: in the log, %d fill-ups to add");
    QString PreviewVehicleNew = QStringLiteral("%s: will be created, %d fill-ups to add");
    // How many are shown, of how many.
    QString PreviewRows = QStringLiteral("&Rows as they will be stored, the first %d of %d:");
    QString Vehicle = QStringLiteral("Vehicle"); // a column of the rows
    QString PreviewRefused = QStringLiteral("Refu&sed rows: %d");
    QString PreviewDuplicates =
        QStringLiteral("Fill-ups the log or the file holds already, skipped: %d");
    // How many, and the names of their sections.
    QString PreviewSkipped = QStringLiteral("Rows of other kinds, skipped: %d (%s)");
    QString PreviewImport = QStringLiteral("&Import %d fill-ups");

    // Entering a fill-up: the window's button and the dialog's fields, each label's "&" a key
    // of its own among the dialog's (and the button's among the window's buttons).
    QString AddFillUp = QStringLiteral("&Add a fill-up…");
    QString AddFillUpTip =
        QStringLiteral("Record a fill-up with its date and odometer reading (Ctrl+N)");
    QString EntryCaption = QStringLiteral("Add a fill-up: %s"); // the vehicle
    QString EntryDate = QStringLiteral("&Date:");
    QString EntryOdometer = QStringLiteral("&Odometer:");
    QString EntryFuel = QStringLiteral("&Fuel:");
    QString EntryPricePerUnit = QStringLiteral("&Price per unit:");
    QString EntryTotal = QStringLiteral("&Total:");
    QString EntryFull = QStringLiteral("F&ull tank:"); // unchecked: a partial fill
    QString EntryMissed = QStringLiteral("&Missed a fill-up before this one:");
    QString EntryNote = QStringLiteral("&Note:");
    QString EntrySave = QStringLiteral("&Save");
    QString EntryCancel = QStringLiteral("Cancel");
    // Why a field cannot be saved, shown beside it.
    QString EntryRequired = QStringLiteral("Required.");
    QString EntryNotANumber = QStringLiteral("Not a number.");
    QString EntryNegative = QStringLiteral("Cannot be below 0.");
    QString EntryNotAboveZero = QStringLiteral("Must be above 0.");
    // The reading of the fill-up before (after) the date, and that fill-up's date.
    QString EntryReadingAbove = QStringLiteral("Must be above %s, the reading of %s.");
    QString EntryReadingBelow = QStringLiteral("Must be below %s, the reading of %s.");

    QString LogInUse = QStringLiteral("The fuel log %s is in use by another program."); // file
};

// The texts in force: those of the holder created last and still alive, else the built-in
// English ones.
const TLogWindowTexts& LogTexts();

// `pattern` with each "%s" or "%d" replaced by the next argument.
using TLogTextArg = std::variant<QString, std::int64_t>;
QString FillLogText(const QString& pattern, std::initializer_list<TLogTextArg> args);

// `text` with `unit` after it through StatsWithUnit ("Distance (km)"); `text` alone without a
// unit.
QString TextWithUnit(const QString& text, const QString& unit);
