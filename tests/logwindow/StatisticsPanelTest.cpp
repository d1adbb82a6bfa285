// The log window's statistics tab over a real log of vehicles kept in different units: what
// its table and cost chart show for each choice, and how it is used with the keyboard.

#include "logwindow/StatisticsPanel.h"
#include "calculator/logwindowhost/LogDisplay.h"
#include "calculator/logwindowhost/LogNumbers.h"
#include "fuellog/TFuelLog.h"
#include "fuellog/units/Currency.h"
#include "logwindow/CostChart.h"
#include "logwindow/LogWindow.h"

#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QBarSet>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

using testing::HasSubstr;
using enum TDistanceUnit;
using enum TFuelUnit;

// Builds a fill-up from plain numbers; each figure gets its value and a text from QString::number.
// The price is total / fuel, so `fuel` must not be zero. That text keeps six significant digits
// while the value keeps full precision: 40 / 12 is typed as "3.33333".
TFillUp Fill(const char* vehicle, const char* date, double begin, double end, double fuel,
             double total, bool partial = false) {
    TFillUp f;
    f.Vehicle = QString::fromLatin1(vehicle);
    f.Date = QDate::fromString(QString::fromLatin1(date), Qt::ISODate);
    f.BeginOdometer = {QString::number(begin), begin};
    f.EndOdometer = {QString::number(end), end};
    f.Fuel = {QString::number(fuel), fuel};
    f.PricePerUnit = {QString::number(total / fuel), total / fuel};
    f.Total = {QString::number(total), total};
    f.Partial = partial;
    return f;
}

// The Golf's window over three vehicles: the Golf in km, L and euros, whose February fill is
// partial and waits; a truck in miles, US gallons and euros; a pickup in dollars.
class StatisticsPanelTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, but TearDown still runs, so TearDown must cope
        // with a panel that was never made.
        ASSERT_TRUE(folder.IsValid());
        log = std::make_unique<TFuelLog>(folder.FilePath(QStringLiteral("kdlc.sqlite")));
        log->AddAll({Fill("Golf", "2025-12-20", 0, 500, 40, 60),
                     Fill("Golf", "2026-01-05", 500, 1100, 45, 72),
                     Fill("Golf", "2026-02-10", 1100, 1400, 20, 30, true),
                     Fill("Truck", "2026-01-20", 0, 200, 8, 30),
                     Fill("Pickup", "2026-01-25", 0, 300, 12, 40)});
        // The units belong to the vehicle, not to the fill-up: the numbers above get their meaning
        // only here. The Truck's 200 and 8 become miles and US gallons, the Golf's 500 and 40
        // kilometres and litres.
        log->SetVehicleUnits(QStringLiteral("Golf"), {Kilometre, Litre, "EUR"});
        log->SetVehicleUnits(QStringLiteral("Truck"), {Mile, UsGallon, "EUR"});
        log->SetVehicleUnits(QStringLiteral("Pickup"), {Mile, UsGallon, "USD"});
        panel = std::make_unique<TStatisticsPanel>(*log, QStringLiteral("Golf"));
        panel->resize(900, 500);
        panel->show();
    }
    void TearDown() override {
        // The panel goes before the form is put back, so no live panel has to follow that change.
        // Resetting is harmless when a test has already dropped the panel itself.
        panel.reset();
        // The consumption form outlives a fixture, so a test that changed it would otherwise alter
        // the figures the next one expects.
        LogDisplay().SetConsumptionForm(TConsumptionForm::LitresPer100Km);
    }

    // Reads the header texts as shown. Each column must have a header item, since
    // horizontalHeaderItem returns null for one that was never set.
    QStringList Headers() const {
        QStringList texts;
        for (int column = 0; column < TStatisticsPanel::ColumnCount; ++column)
            texts += panel->Table().horizontalHeaderItem(column)->text();
        return texts;
    }
    // Reads the whole table as text, the "Whole range" row last. Each cell must hold an item even
    // when it shows nothing, because item() returns null for a cell without one; a figure that is
    // missing is an empty text.
    QList<QStringList> Rows() const {
        QList<QStringList> rows;
        const QTableWidget& table = panel->Table();
        for (int row = 0; row < table.rowCount(); ++row) {
            QStringList texts;
            for (int column = 0; column < table.columnCount(); ++column)
                texts += table.item(row, column)->text();
            // Appends the texts as one row of the list, not cell by cell.
            rows += texts;
        }
        return rows;
    }

    // Members are destroyed in reverse order: the panel before the log it was built on, and the
    // log before the folder that holds its file.
    TTempFolder folder;
    std::unique_ptr<TFuelLog> log;
    std::unique_ptr<TStatisticsPanel> panel;
};

// One set of choices in the panel and the table it must show. `year` stays empty and the dates
// stay null where the range does not use them.
struct PanelCase {
    const char* name;
    TStatsRangeChoice range;
    const char* year; // for OneYear
    QDate from, to;   // for FromTo
    bool allVehicles;
    bool byYear;
    TConsumptionForm form;
    QStringList headers; // "€" stands for the euro's symbol
    QList<QStringList> rows;
};

// Worked from the exact factors: 200 mi is 321.8688 km, 8 US gal 30.283294272 L.
TEST_F(StatisticsPanelTest, ShowsTheWorkedFiguresOfEachChoice) {
    // The headers for a Golf-only table with litres per 100 km. They also serve all vehicles
    // together in that form, where the truck's miles and gallons are converted.
    const QStringList kmAndLitres = {"Period",          "Fill-ups",       "Distance (km)",
                                     "Fuel (L)",        "Cost (€)",       "Consumption (L/100 km)",
                                     "Cost per km (€)", "Price per L (€)"};
    QStringList mpgUs = kmAndLitres;
    // For a single vehicle the form changes the consumption column only; distance and fuel stay in
    // the vehicle's own units. 40 L over 500 km is 8 L/100 km, shown as 29.40 US mpg.
    mpgUs[TStatisticsPanel::ConsumptionColumn] = "Consumption (US mpg)";
    // A waiting partial fill counts in distance, fuel, cost and price but not in consumption or
    // cost per km. Over the Golf's whole range the price is 162 / 105 = 1.543, while consumption
    // is 85 L over 1100 km = 7.73 and cost per km is 132 / 1100 = 0.120. With all vehicles, ending
    // on 22 January leaves out the pickup of the 25th and so keeps one currency. Once two
    // currencies are in the range every row shows dashes, even 2025, which holds a single fill-up
    // in euros.
    const PanelCase cases[] = {
        {"this vehicle by month; its partial fill waits",
         TStatsRangeChoice::All,
         "",
         {},
         {},
         false,
         false,
         TConsumptionForm::LitresPer100Km,
         kmAndLitres,
         {{"2025-12", "1", "500.0", "40.00", "60.00", "8.00", "0.120", "1.500"},
          {"2026-01", "1", "600.0", "45.00", "72.00", "7.50", "0.120", "1.600"},
          {"2026-02", "1", "300.0", "20.00", "30.00", "", "", "1.500"},
          {"Whole range", "3", "1400.0", "105.00", "162.00", "7.73", "0.120", "1.543"}}},
        {"this vehicle by year, in miles per US gallon",
         TStatsRangeChoice::All,
         "",
         {},
         {},
         false,
         true,
         TConsumptionForm::MpgUs,
         mpgUs,
         {{"2025", "1", "500.0", "40.00", "60.00", "29.40", "0.120", "1.500"},
          {"2026", "2", "900.0", "65.00", "102.00", "31.36", "0.120", "1.569"},
          {"Whole range", "3", "1400.0", "105.00", "162.00", "30.44", "0.120", "1.543"}}},
        {"one year",
         TStatsRangeChoice::OneYear,
         "2025",
         {},
         {},
         false,
         false,
         TConsumptionForm::LitresPer100Km,
         kmAndLitres,
         {{"2025-12", "1", "500.0", "40.00", "60.00", "8.00", "0.120", "1.500"},
          {"Whole range", "1", "500.0", "40.00", "60.00", "8.00", "0.120", "1.500"}}},
        {"from one date to another",
         TStatsRangeChoice::FromTo,
         "",
         QDate(2026, 1, 1),
         QDate(2026, 1, 31),
         false,
         false,
         TConsumptionForm::LitresPer100Km,
         kmAndLitres,
         {{"2026-01", "1", "600.0", "45.00", "72.00", "7.50", "0.120", "1.600"},
          {"Whole range", "1", "600.0", "45.00", "72.00", "7.50", "0.120", "1.600"}}},
        {"all vehicles in km and L, all paying in euros",
         TStatsRangeChoice::FromTo,
         "",
         QDate(2026, 1, 1),
         QDate(2026, 1, 22),
         true,
         false,
         TConsumptionForm::LitresPer100Km,
         kmAndLitres,
         {{"2026-01", "2", "921.9", "75.28", "102.00", "8.17", "0.111", "1.355"},
          {"Whole range", "2", "921.9", "75.28", "102.00", "8.17", "0.111", "1.355"}}},
        {"all vehicles in miles and imperial gallons, paying in two currencies",
         TStatsRangeChoice::All,
         "",
         {},
         {},
         true,
         true,
         TConsumptionForm::MpgUk,
         {"Period", "Fill-ups", "Distance (mi)", "Fuel (imp gal)", "Cost", "Consumption (UK mpg)",
          "Cost per mi", "Price per imp gal"},
         {{"2025", "1", "310.7", "8.80", "—", "35.31", "—", "—"},
          {"2026", "4", "1059.2", "30.95", "—", "32.87", "—", "—"},
          {"Whole range", "5", "1369.9", "39.75", "—", "33.48", "—", "—"}}},
    };
    // The symbol is asked for rather than written out, so the expected headers follow what
    // CurrencySymbol gives for the euro.
    const QString euro = CurrencySymbol(QStringLiteral("EUR"));
    // The cases share one panel, so each sets every choice anew and inherits nothing from the case
    // before it.
    for (const PanelCase& row : cases) {
        SCOPED_TRACE(row.name);
        LogDisplay().SetConsumptionForm(row.form);
        panel->ScopeBox().setCurrentIndex(row.allVehicles ? 1 : 0);
        panel->GroupingBox().setCurrentIndex(row.byYear ? 1 : 0);
        // The enum value is used as the index, so the box must list its ranges in the order of
        // TStatsRangeChoice.
        panel->RangeBox().setCurrentIndex(int(row.range));
        panel->YearBox().setCurrentText(QString::fromLatin1(row.year));
        // QDateEdit ignores an invalid date and would keep that of the previous case, so unused
        // dates are set to a day long before the log begins. A range that wrongly read them would
        // then show in the rows.
        panel->FromEdit().setDate(row.from.isValid() ? row.from : QDate(2000, 1, 1));
        panel->ToEdit().setDate(row.to.isValid() ? row.to : QDate(2000, 1, 1));
        QStringList headers = row.headers;
        headers.replaceInStrings(QStringLiteral("€"), euro);
        EXPECT_EQ(Headers(), headers);
        EXPECT_EQ(Rows(), row.rows);
    }
    // The two currencies' note, in the note and on each dash.
    EXPECT_THAT(panel->Note().text().toStdString(), HasSubstr("different currencies (EUR, USD)"));
    // These checks read what the last case left in the panel, so the case with two currencies must
    // stay last. Row 0 is 2025, whose dash carries the same explanation as the note.
    EXPECT_EQ(panel->Table().item(0, TStatisticsPanel::CostColumn)->toolTip(),
              panel->Note().text());
}

// Each bar is the cost of the table's row of its period, the line its consumption; costs in
// two currencies draw no bar.
TEST_F(StatisticsPanelTest, TheCostChartDrawsTheTablesFigures) {
    // By month, the Golf has three bars (60.00, 72.00, 30.00) but only two points (8.00, 7.50),
    // since February's partial fill has no consumption yet. The third case must give no bars but
    // still a line.
    const struct {
        const char* name;
        bool allVehicles;
        bool byYear;
    } cases[] = {{"this vehicle by month", false, false},
                 {"this vehicle by year", false, true},
                 {"two currencies", true, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        panel->ScopeBox().setCurrentIndex(row.allVehicles ? 1 : 0);
        panel->GroupingBox().setCurrentIndex(row.byYear ? 1 : 0);
        const QList<QStringList> rows = Rows();
        const TCostChart& chart = panel->Chart();
        // Fatal, because the loop below indexes the chart's periods by the table's rows.
        ASSERT_EQ(chart.Periods().size(), rows.size() - 1) << "the whole range draws no bar";
        QStringList costs, consumption;
        // Stops one short of the end to leave out the "Whole range" row.
        for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
            EXPECT_EQ(chart.Periods()[i], rows[i][TStatisticsPanel::PeriodColumn]);
            // With all vehicles the table shows dashes for the costs, so `costs` stays empty and
            // the chart must hold no bar at all.
            if (!row.allVehicles)
                costs += rows[i][TStatisticsPanel::CostColumn];
            // A period without consumption gets no point rather than a point at zero.
            if (!rows[i][TStatisticsPanel::ConsumptionColumn].isEmpty())
                consumption += rows[i][TStatisticsPanel::ConsumptionColumn];
        }
        QStringList bars, points;
        // The chart holds plain numbers, so they are formatted by the log window's own functions
        // before being compared with the table's texts. Differences below the shown digits do not
        // count.
        for (int i = 0; i < chart.Costs().count(); ++i)
            bars += ShownMoney(chart.Costs().at(i), QStringLiteral("EUR"));
        for (const QPointF& point : chart.ConsumptionLine().points())
            points += ShownConsumption(point.y());
        EXPECT_EQ(bars, costs);
        EXPECT_EQ(points, consumption);
    }
}

TEST(StatsRangeOf, CountsTheDaysOfEachChoice) {
    // Today is passed in, so the expected days do not depend on the clock.
    const QDate today(2026, 3, 14);
    // Both days of a range belong to it, and null dates mean no limit. This year runs to 31
    // December although today is 14 March; twelve months ending with March 2026 begin on 1 April
    // 2025.
    const struct {
        const char* name;
        TStatsRangeChoice choice;
        TStatsRange expected;
    } cases[] = {
        {"all", TStatsRangeChoice::All, {}},
        {"this year", TStatsRangeChoice::ThisYear, {QDate(2026, 1, 1), QDate(2026, 12, 31)}},
        {"the last twelve whole months, this one the last",
         TStatsRangeChoice::LastTwelveMonths,
         {QDate(2025, 4, 1), QDate(2026, 3, 31)}},
        {"the year chosen", TStatsRangeChoice::OneYear, {QDate(2024, 1, 1), QDate(2024, 12, 31)}},
        {"the dates chosen", TStatsRangeChoice::FromTo, {QDate(2025, 7, 9), QDate(2025, 8, 2)}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Every case gets the same year and dates, so a choice that used an argument not its own
        // would give the wrong days.
        const TStatsRange range =
            StatsRangeOf(row.choice, 2024, QDate(2025, 7, 9), QDate(2025, 8, 2), today);
        EXPECT_EQ(range.From, row.expected.From);
        EXPECT_EQ(range.To, row.expected.To);
    }
}

// A change of the log shows once the window reads it again, in the tab shown or when it is
// shown next; a new consumption form at once.
TEST_F(StatisticsPanelTest, FollowsTheLogAndTheConsumptionForm) {
    // The window brings its own statistics panel, so the fixture's is dropped first.
    panel.reset();
    TLogWindow window(*log, QStringLiteral("Golf"));
    window.show();
    auto* tabs = window.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentWidget(&window.Statistics());
    const QTableWidget& table = window.Statistics().Table();
    // Three months of the Golf and the whole range.
    EXPECT_EQ(table.rowCount(), 4);

    log->Add(Fill("Golf", "2026-03-01", 1400, 1800, 30, 45));
    window.Reload();
    EXPECT_EQ(table.rowCount(), 5);
    // The second fill-up is added and reloaded while the statistics are hidden; showing the tab
    // again must bring it in without another Reload.
    tabs->setCurrentIndex(0);
    log->Add(Fill("Golf", "2026-04-01", 1800, 2200, 30, 45));
    window.Reload();
    tabs->setCurrentWidget(&window.Statistics());
    EXPECT_EQ(table.rowCount(), 6);
    // Row 5 is the whole range: the Golf's three fill-ups and the two added here.
    EXPECT_EQ(table.item(5, TStatisticsPanel::FillUpsColumn)->text(), "5");

    // No Reload follows: the header must change from the new form alone.
    LogDisplay().SetConsumptionForm(TConsumptionForm::KmPerLitre);
    EXPECT_EQ(table.horizontalHeaderItem(TStatisticsPanel::ConsumptionColumn)->text(),
              "Consumption (km/L)");
    EXPECT_EQ(tabs->tabText(1), "&Statistics");
    // From the keyboard: Tab leaves the table for the tabs, Alt+S shows the statistics.
    tabs->setCurrentIndex(0);
    window.show();
    window.activateWindow();
    // Focus and shortcuts work only in an active window, so the test waits for it before sending
    // keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Table().setFocus();
    // A QTableWidget moves between its cells on Tab by default, which would trap the keyboard in
    // the table.
    QTest::keyClick(&window.Table(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), &window.Table());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(tabs->currentWidget(), &window.Statistics());
    // The page keys turn them from the table too.
    window.Table().setFocus();
    // The statistics, at index 1, are still the current tab, so Ctrl+PageDown is expected to wrap
    // round to index 0. Ctrl+Tab then goes on to the statistics again.
    QTest::keyClick(&window.Table(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 0);
    QTest::keyClick(&window.Table(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentWidget(), &window.Statistics());
}

// Tab goes through the choices in reading order, and each label's key reaches its control.
TEST_F(StatisticsPanelTest, IsUsedWithTheKeyboard) {
    QApplication::setActiveWindow(panel.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    // This range brings both dates into the Tab order and keeps the year out of it.
    panel->RangeBox().setCurrentIndex(int(TStatsRangeChoice::FromTo));
    panel->RangeBox().setFocus();
    // Tab steps through a date's day, month and year before it leaves the date.
    QList<QWidget*> reached;
    // Records each control once however many presses it takes, and ends when the focus comes back
    // to one already seen. Thirty presses bound the loop should it never come round.
    for (int i = 0; i < 30; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (reached.isEmpty() || reached.last() != focused) {
            if (reached.contains(focused))
                break;
            reached.append(focused);
        }
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    const QList<QWidget*> order = {
        &panel->RangeBox(), &panel->FromEdit(),    &panel->ToEdit(),
        &panel->ScopeBox(), &panel->GroupingBox(), const_cast<QTableWidget*>(&panel->Table())};
    // Only the first six controls are compared; whatever Tab reaches after the table is left open.
    EXPECT_EQ(reached.mid(0, order.size()), order) << "the year is chosen for one year only";

    // Each key is tried under a range that uses its control: the dates under FromTo, the year
    // under OneYear.
    const struct {
        TStatsRangeChoice range;
        Qt::Key key;
        QWidget* control;
    } keys[] = {{TStatsRangeChoice::FromTo, Qt::Key_R, &panel->RangeBox()},
                {TStatsRangeChoice::FromTo, Qt::Key_F, &panel->FromEdit()},
                {TStatsRangeChoice::FromTo, Qt::Key_T, &panel->ToEdit()},
                {TStatsRangeChoice::OneYear, Qt::Key_Y, &panel->YearBox()},
                {TStatsRangeChoice::OneYear, Qt::Key_V, &panel->ScopeBox()},
                {TStatsRangeChoice::OneYear, Qt::Key_G, &panel->GroupingBox()}};
    for (const auto& row : keys) {
        SCOPED_TRACE(QKeySequence(row.key).toString().toStdString());
        panel->RangeBox().setCurrentIndex(int(row.range));
        // Starting from the table, which is none of the expected controls, makes a key that does
        // nothing fail.
        const_cast<QTableWidget&>(panel->Table()).setFocus();
        QTest::keyClick(panel.get(), row.key, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), row.control);
    }
}

// The key a text marks with "&", or none.
std::optional<QChar> Mnemonic(const QString& text) {
    // Stops before the last character, so a lone "&" at the end marks nothing. The key comes back
    // in lower case, so "&R" and "&r" count as the same key.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&' && text[i + 1] != u'&')
            return text[i + 1].toLower();
        // Here the next character is "&" too: a doubled "&&" is a literal ampersand, and both are
        // passed over. "A && &B" thus gives "b", not a key taken from the pair.
        if (text[i] == u'&')
            ++i;
    }
    return std::nullopt;
}

// In every shipped language each label of the tab marks a key, and no two of the tab or the
// window's buttons share one.
TEST(StatisticsPanelTexts, EveryLanguageGivesEachLabelAKeyOfItsOwn) {
    // The tab's six labels and the window's four buttons are checked together, because they can be
    // on screen at once and share the Alt keys.
    const QStringList names = {"StatsRange",    "StatsYear", "StatsFrom", "StatsTo", "StatsScope",
                               "StatsGrouping", "Delete",    "Undo",      "Export",  "Import"};
    for (const char* language : {"English", "German", "French"}) {
        SCOPED_TRACE(language);
        QFile file(QStringLiteral(KDL_SOURCE_DIR "/language/%1.lng").arg(language));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Begun anew for each language: the same key may serve different labels in different
        // languages.
        QList<QChar> keys;
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            // An entry is a whole line such as logtexts.StatsYear='...', in which a quote inside
            // the text is doubled. The multiline option lets ^ and $ match at each line rather
            // than only at the ends of the file.
            const QRegularExpressionMatch entry =
                QRegularExpression(QStringLiteral("^logtexts\\.%1='((?:[^']|'')*)'$").arg(name),
                                   QRegularExpression::MultilineOption)
                    .match(text);
            ASSERT_TRUE(entry.hasMatch());
            const std::optional<QChar> key = Mnemonic(entry.captured(1));
            // Fatal, since the lines below read the key.
            ASSERT_TRUE(key);
            EXPECT_FALSE(keys.contains(*key)) << QString(*key).toStdString();
            keys.append(*key);
        }
    }
}

} // namespace
