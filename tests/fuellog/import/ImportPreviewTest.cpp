/*
 * Runs small files through the import preview and compares the rows, vehicles and refusals it
 * gives with what is expected. One table takes a fixture file per shape and checks the preview as
 * a whole; the tests after it write their files inline and each settle one rule, such as the order
 * of dates, the choice of columns or the spelling of vehicles. Each test builds its own options
 * and, where it needs one, its own target, so none depends on another. Lines are counted from 1
 * with the header included.
 */
#include "ImportTesting.h"
#include "fuellog/LubeLoggerCsv.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace {

using TableRows::PrintTo;
using testing::ElementsAre;
using testing::IsEmpty;

// The part of a TImportVehicle that the fixtures compare, in types googletest can compare and
// print as a vector. Exists is left out, since it is checked on its own.
struct VehicleSeen {
    std::string Name;
    std::string Distance;
    std::string Fuel;
    int Rows;

    bool operator==(const VehicleSeen&) const = default;
    // Found through its argument's type, so googletest uses it for the elements when a comparison
    // of vectors fails.
    friend void PrintTo(const VehicleSeen& v, std::ostream* os) {
        *os << v.Name << " (" << v.Distance << ", " << v.Fuel << ") " << v.Rows;
    }
};

// One fixture per shape of file, and all it must give.
struct FixtureCase {
    const char* name;
    const char* file;
    const char* kind;
    QChar decimalMark;
    // Empty where the preview reports no order of day and month, which is so for all fixtures but
    // the month-first one.
    std::optional<TDateOrder> dateOrder;
    std::vector<int> lines;
    // Each text is vehicle, date, begin, end, fuel, price, total, full or partial, missed or a
    // dash, and note. Numbers are compared as text, so "41,50" and "41,5" would differ.
    std::vector<std::string> rows;
    // In the order in which the file first names them, each with its units and its count of rows.
    // A unit is empty where the preview reports none.
    std::vector<VehicleSeen> vehicles;
    // How many records were passed over, by the name of their kind. They are neither rows nor
    // refusals.
    std::map<QString, int> skipped;
};

const FixtureCase kFixtures[] = {
    {"LubeLogger with month-first dates",
     "lubelogger_us.csv",
     "LubeLogger fuel records",
     u'.',
     TDateOrder::MonthFirst,
     {2, 3, 4, 5},
     {"My car|2025-12-09|10250|10540|10.8|3.560|38.45|full|-|highway #trip #work",
      "My car|2025-12-02|10250|10250|11.2|3.570|39.98|full|missed|",
      "My car|2025-12-24|10540|10812|5.1|3.588|18.30|partial|-|",
      "My car|2026-01-03|10812|11102|11.5|3.580|41.17|full|missed|cold, snow"},
     {{"My car", "", "", 4}},
     {}},
    {"LubeLogger with decimal commas",
     "lubelogger_de.csv",
     "LubeLogger fuel records",
     u',',
     std::nullopt,
     {2, 3, 4},
     {"My car|2025-12-02|16480|16480|45,2|1,690|76,38|full|missed|",
      "My car|2025-12-16|16480|17105|41,75|1,670|69,72|full|-|Autobahn #urlaub",
      "My car|2026-01-03|17105|17390|20|1,745|34,9|partial|-|"},
     {{"My car", "", "", 3}},
     {}},
    {"Fuelly with two cars and blanks in the header",
     "fuelly.csv",
     "Fuelly export",
     u'.',
     std::nullopt,
     {2, 3, 4, 5},
     {"Golf|2025-11-03|50210|50210|38.5|1.699|65.41|full|missed|",
      "Golf|2025-11-17|50210|50830|38.44|1.659|63.77|full|-|#commute",
      "Vespa|2025-11-05|8120|8120|6.1|1.789|10.91|partial|missed|first ride",
      "Golf|2025-12-01|50830|51400|37.05|1.719|63.69|full|-|"},
     {{"Golf", "km", "l", 3}, {"Vespa", "km", "l", 1}},
     {}},
    {"Fuelio backup of one vehicle with its costs",
     "fuelio.csv",
     "Fuelio backup",
     u'.',
     std::nullopt,
     {6, 7, 8},
     {"Octavia|2025-10-20|45210|45830|20.00|1.629|32.58|partial|-|half tank",
      "Octavia|2025-10-01|45210|45210|41.50|1.599|66.36|full|missed|",
      "Octavia|2025-11-02|45830|46400|38.20|1.600|61.12|full|-|"},
     {{"Octavia", "km", "l", 3}},
     {{"CostCategories", 2}, {"Costs", 1}}},
    {"Drivvo in Italian",
     "drivvo_it.csv",
     "Drivvo export (Italian)",
     u'.',
     std::nullopt,
     {3, 4, 5},
     {"My car|2025-09-01|12500|12500|40.00|1.859|74.36|full|missed|",
      "My car|2025-09-12|12500|12980|20.00|1.829|36.58|partial|-|mezzo pieno",
      "My car|2025-09-20|12980|13300|30.00|1.849|55.47|full|-|"},
     {{"My car", "km", "l", 3}},
     {{"Expense", 1}, {"Service", 2}}},
    {"Spritmonitor",
     "spritmonitor.csv",
     "Spritmonitor export",
     u',',
     std::nullopt,
     {2, 3, 4},
     {"My car|2026-01-03|45210|45210|41,50|1,599|66,36|full|missed|",
      "My car|2026-01-17|45210|45840|20,00|1,629|32,58|partial|-|Kurzstrecke",
      "My car|2026-02-01|45840|46410|37,12|1,610|59,76|full|-|"},
     {{"My car", "km", "", 3}},
     {}},
    {"our own export with semicolons",
     "ours_semicolon.csv",
     "KDL-Calculator fuel log",
     u',',
     std::nullopt,
     {2, 3},
     {"Polo|2026-01-05|32000|32540,5|36,25|1,649|59,78|full|-|",
      "Polo|2026-01-19|32540,5|32790|18|1,669|30,04|partial|-|'=SUM(A1)"},
     {{"Polo", "", "", 2}},
     {}},
};

class FixturePreview : public testing::TestWithParam<FixtureCase> {};

TEST_P(FixturePreview, GivesTheRowsItHolds) {
    const FixtureCase& c = GetParam();
    TImportOptions options;
    // Only files that name no vehicle take this one; the Fuelly, Fuelio and own exports keep the
    // names they give.
    options.DefaultVehicle = QStringLiteral("My car");
    const TImportPreview preview = PreviewOf(Fixture(c.file), options);
    // The message dereferences Refusal, which is fine because it is evaluated only when the
    // assertion fails, and then Refusal is set.
    ASSERT_FALSE(preview.Refusal) << preview.Refusal->Reason.toStdString();
    EXPECT_EQ(preview.KindName, c.kind);
    EXPECT_EQ(preview.DecimalMark, c.decimalMark);
    EXPECT_EQ(preview.DateOrder, c.dateOrder);
    EXPECT_FALSE(preview.DateOrderAmbiguous);
    EXPECT_THAT(preview.Refused, IsEmpty());
    EXPECT_THAT(preview.DuplicateLines, IsEmpty());
    EXPECT_EQ(RowTexts(preview), c.rows);
    std::vector<int> lines;
    for (const TImportRow& row : preview.Rows)
        lines.push_back(row.Line);
    EXPECT_EQ(lines, c.lines);
    std::vector<VehicleSeen> vehicles;
    for (const TImportVehicle& v : preview.Vehicles) {
        // No log is handed over here, so no vehicle can exist yet.
        EXPECT_FALSE(v.Exists);
        vehicles.push_back({v.Name.toStdString(), v.Units.Distance.toStdString(),
                            v.Units.Fuel.toStdString(), v.Rows});
    }
    EXPECT_EQ(vehicles, c.vehicles);
    EXPECT_EQ(preview.Skipped.toStdMap(), c.skipped);
}

INSTANTIATE_TEST_SUITE_P(Trackers, FixturePreview, testing::ValuesIn(kFixtures), RowName());

// A price worked out from what was paid keeps its exact value beside the rounded text.
TEST(ImportPreview, WorkedOutNumbersKeepTheirExactValue) {
    const TImportPreview preview = PreviewOf("date,odometer,fuel,total,price\n"
                                             "2026-01-01,100,3,10,\n"
                                             "2026-01-02,200,2.5,,1.3333\n");
    ASSERT_EQ(preview.Rows.size(), 2);
    // 10 paid for 3 units gives 3.333 as text, while the value stays 10.0 / 3.
    EXPECT_EQ(preview.Rows[0].FillUp.PricePerUnit, (TLogNumber{"3.333", 10.0 / 3}));
    // 2.5 times 1.3333 is 3.33325, shown as 3.33. The expected value is worked out by the same
    // multiplication, so that it can match to the last bit.
    EXPECT_EQ(preview.Rows[1].FillUp.Total, (TLogNumber{"3.33", 2.5 * 1.3333}));
}

// A file whose columns have names the importer does not know is refused at its header;
// the caller names the columns and sees the rows.
TEST(ImportPreview, TheCallerMayChooseTheColumns) {
    const QByteArray file = "Wann,Stand,Getankt\n2026-03-01,900,30\n2026-03-09,1400,31\n";
    const TImportPreview refused = PreviewOf(file);
    ASSERT_TRUE(refused.Refusal);
    EXPECT_EQ(*refused.Refusal, (TCsvProblem{1, "the header names no column for the date"}));

    TImportOptions options;
    // Columns are counted from 0, so the date is "Wann" and the fuel is "Getankt".
    options.ColumnOverrides = {
        {TImportField::Date, 0}, {TImportField::Odometer, 1}, {TImportField::Fuel, 2}};
    const TImportPreview chosen = PreviewOf(file, options);
    ASSERT_FALSE(chosen.Refusal);
    EXPECT_EQ(chosen.Header, (QStringList{"Wann", "Stand", "Getankt"}));
    EXPECT_EQ(chosen.Columns, options.ColumnOverrides);
    // The vehicle is empty because neither the file nor the options name one, and the price and
    // total that the file lacks read as 0. The second row begins at the 900 of the first.
    EXPECT_THAT(RowTexts(chosen), ElementsAre("|2026-03-01|900|900|30|0|0|full|missed|",
                                              "|2026-03-09|900|1400|31|0|0|full|-|"));

    // And may take a column away again: the fuel, here, which leaves the file unreadable.
    options.ColumnOverrides[TImportField::Fuel] = -1;
    // The date and the odometer are still chosen from above, so the refusal can only be about the
    // fuel.
    EXPECT_EQ(*PreviewOf(file, options).Refusal,
              (TCsvProblem{1, "the header names no column for the fuel"}));
}

// No part of these dates is above 12, so each fits both orders. The preview then gives no rows and
// is not ready, rather than picking an order by itself.
TEST(ImportPreview, AmbiguousDatesWaitForTheCallersOrder) {
    const QByteArray file = "date,odometer,litres\n01/02/2026,100,10\n03/04/2026,200,10\n";
    const TImportPreview undecided = PreviewOf(file);
    EXPECT_TRUE(undecided.DateOrderAmbiguous);
    EXPECT_TRUE(undecided.NeedsDateOrder());
    EXPECT_FALSE(undecided.Ready());
    EXPECT_THAT(undecided.Rows, IsEmpty());

    TImportOptions options;
    options.AmbiguousDateOrder = TDateOrder::DayFirst;
    const TImportPreview dayFirst = PreviewOf(file, options);
    EXPECT_TRUE(dayFirst.Ready());
    EXPECT_EQ(dayFirst.DateOrder, TDateOrder::DayFirst);
    ASSERT_EQ(dayFirst.Rows.size(), 2);
    // 01/02/2026 is 1 February with the day first, and 2 January below with the month first.
    EXPECT_EQ(dayFirst.Rows[0].FillUp.Date, QDate(2026, 2, 1));

    options.AmbiguousDateOrder = TDateOrder::MonthFirst;
    EXPECT_EQ(PreviewOf(file, options).Rows[0].FillUp.Date, QDate(2026, 1, 2));
}

// The caller's order is for files that cannot tell; one that can keeps its own.
TEST(ImportPreview, ADateThatTellsTheOrderOverridesTheCallersChoice) {
    TImportOptions options;
    options.AmbiguousDateOrder = TDateOrder::DayFirst;
    // There is no month 13, so 01/13 settles the order for the whole file, including the row
    // before it that could be read either way.
    const TImportPreview preview =
        PreviewOf("date,odometer,litres\n01/02/2026,100,10\n01/13/2026,200,10\n", options);
    EXPECT_FALSE(preview.DateOrderAmbiguous);
    EXPECT_EQ(preview.DateOrder, TDateOrder::MonthFirst);
    EXPECT_EQ(preview.Rows[0].FillUp.Date, QDate(2026, 1, 2));
}

struct RefusedRowCase {
    const char* name;
    // One line in the columns date, odometer, fuel, price, partial and note, without its line end.
    const char* row;
    const char* reason;
};

// Apart from the broken quoting, each row has one fault, so the reason cannot depend on which
// field is checked first. 1e999 is already too large when it is read, whereas 1e300 fits a double
// and only the product with another 1e300 does not. The grouped number is quoted because its comma
// would otherwise split the field.
const RefusedRowCase kRefusedRows[] = {
    {"no date", "not a day,100,10,1.5,,", "the date \"not a day\" is not a date"},
    {"a day that is not in the month", "2026-02-30,100,10,1.5,,",
     "the date \"2026-02-30\" is not a date"},
    {"no reading", "2026-01-01,,10,1.5,,", "the row has no odometer"},
    {"no fuel", "2026-01-01,100,,1.5,,", "the row has no fuel"},
    {"a word for a number", "2026-01-01,100,ten,1.5,,", "the fuel \"ten\" is not a number"},
    {"thousands grouped", "2026-01-01,\"1,100.5\",10,1.5,,",
     "the odometer \"1,100.5\" is not a number"},
    {"a number beyond a double", "2026-01-01,100,10,1e999,,",
     "the price \"1e999\" is not a number"},
    {"fuel times price beyond a double", "2026-01-01,100,1e300,1e300,,",
     "the fuel times the price is too large"},
    {"neither yes nor no", "2026-01-01,100,10,1.5,maybe,",
     "the partial \"maybe\" is neither yes nor no"},
    {"broken quoting", "2026-01-01,100,1\"0,1.5,,",
     "a quote inside a field that does not start with one"},
};

class RefusedRow : public testing::TestWithParam<RefusedRowCase> {};

// Each bad row is refused with its line and why, and the good rows around it stay.
TEST_P(RefusedRow, IsNamedWithItsLine) {
    const QByteArray file = QByteArray("date,odometer,fuel,price,partial,note\n"
                                       "2026-01-01,50,10,1.5,no,\n") +
                            GetParam().row + "\n2026-01-09,150,10,1.5,no,\n";
    const TImportPreview preview = PreviewOf(file);
    ASSERT_FALSE(preview.Refusal);
    EXPECT_THAT(preview.Refused, ElementsAre(TCsvProblem{3, GetParam().reason}));
    EXPECT_EQ(preview.Rows.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Rows, RefusedRow, testing::ValuesIn(kRefusedRows), RowName());

// Rows without a vehicle go to the caller's vehicle, or to the log's first when it names
// none; a vehicle the log has is written as the log writes it.
TEST(ImportPreview, VehiclesTakeTheLogsSpelling) {
    // The log has two vehicles and no fill-ups, so nothing here can be a duplicate or lend a
    // beginning to a row.
    const TImportTarget target{{"Van", "Golf"}, {}};
    const QByteArray file = "date,vehicle,odometer,fuel\n"
                            "2026-01-01,,100,10\n"
                            "2026-01-02,GOLF,200,10\n"
                            "2026-01-03,Bus,300,10\n";
    const TImportPreview preview = PreviewOf(file, {}, target);
    ASSERT_EQ(preview.Vehicles.size(), 3);
    EXPECT_EQ(preview.Vehicles[0].Name, "Van");
    EXPECT_TRUE(preview.Vehicles[0].Exists);
    EXPECT_EQ(preview.Vehicles[1].Name, "Golf");
    EXPECT_TRUE(preview.Vehicles[1].Exists);
    EXPECT_EQ(preview.Vehicles[2].Name, "Bus");
    EXPECT_FALSE(preview.Vehicles[2].Exists);
    EXPECT_EQ(preview.Rows[1].FillUp.Vehicle, "Golf");

    TImportOptions options;
    options.DefaultVehicle = QStringLiteral("golf");
    // The caller's "golf" is matched to the log's spelling in the same way as a name in the file.
    EXPECT_EQ(PreviewOf(file, options, target).Rows[0].FillUp.Vehicle, "Golf");
}

// Our export in the fuel-record columns of LubeLogger comes back as the log it came from,
// the first fill aside, whose beginning a file of one reading per fill cannot hold.
TEST(ImportPreview, OurLubeLoggerExportComesBack) {
    QList<TFillUp> log;
    for (int n = 0; n < 4; ++n) {
        TFillUp f;
        f.Vehicle = QStringLiteral("Van");
        f.Date = QDate(2026, 5, 1).addDays(3 * n);
        // Each fill begins where the one before ended: 1000 to 1410.5, then 1410.5 to 1821, and so
        // on. The chain must have no gaps, since the import works out each beginning from the
        // reading before it.
        f.BeginOdometer = {QString::number(1000 + 410.5 * n), 1000 + 410.5 * n};
        f.EndOdometer = {QString::number(1410.5 + 410.5 * n), 1410.5 + 410.5 * n};
        f.Fuel = {QStringLiteral("30.25"), 30.25};
        f.PricePerUnit = {QStringLiteral("2.000"), 2};
        f.Total = {QStringLiteral("60.5"), 60.5};
        // Partial, missed and the note each sit on a different fill, so a mix-up between their
        // columns shows. The missed one is not the first, which comes back as missed whatever the
        // log held.
        f.Partial = n == 1;
        f.Missed = n == 2;
        // The leading equals sign checks that whatever the export does with such a note, the
        // import gives back the same text.
        f.Note = n == 3 ? QStringLiteral("=not a formula") : QString();
        log.append(f);
    }
    TImportOptions options;
    options.DefaultVehicle = QStringLiteral("Van");
    const TImportPreview preview = PreviewOf(FormatLubeLoggerCsv(log), options);
    EXPECT_EQ(preview.KindName, "LubeLogger fuel records");
    ASSERT_EQ(preview.Rows.size(), log.size());
    EXPECT_TRUE(preview.Rows[0].FillUp.Missed);
    // Starts at 1 because the first row comes back as missed, beginning at its own reading instead
    // of at 1000.
    for (qsizetype i = 1; i < log.size(); ++i)
        EXPECT_EQ(RowText(preview.Rows[i].FillUp), RowText(log[i]));
}

} // namespace
