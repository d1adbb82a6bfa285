// The log window over a real log file: what its table shows and how it sorts, edits written
// at once, deletion and undo, CSV export and import, errors of the log, and the chart.

#include "logwindow/LogWindow.h"
#include "calculator/VehicleUnitsDialog.h"
#include "calculator/logwindowhost/LogDisplay.h"
#include "common/DecimalSeparator.h"
#include "fuellog/TFuelLog.h"
#include "logwindow/ConsumptionChart.h"
#include "logwindow/CsvFilePicker.h"
#include "logwindow/FillUpEntryDialog.h"
#include "logwindow/ImportPreviewDialog.h"
#include "logwindow/LogTableModel.h"
#include "toolkit/Dialogs.h"

#include "support/AccessibleNames.h"
#include "support/HeldLog.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace {

using TableRows::PrintTo;
using testing::HasSubstr;

// The tests build on this vehicle: it is the default vehicle of FillUp() and the one OpenWindow()
// opens its window for.
const QString kCar = QStringLiteral("car");

TLogNumber Number(const char* text) {
    return {QString::fromLatin1(text), QString::fromLatin1(text).toDouble()};
}

// Builds a fill-up without setting its Id. The price is fixed at 1.5 and the total is not derived
// from it, so a caller that wants a consistent record passes fuel times 1.5, such as 14.25 for
// 9.5.
TFillUp FillUp(const char* date, const char* begin, const char* end, const char* fuel,
               const char* total, bool partial = false, const QString& vehicle = kCar) {
    TFillUp f;
    f.Vehicle = vehicle;
    f.Date = QDate::fromString(QString::fromLatin1(date), Qt::ISODate);
    f.BeginOdometer = Number(begin);
    f.EndOdometer = Number(end);
    f.Fuel = Number(fuel);
    f.PricePerUnit = Number("1.5");
    f.Total = Number(total);
    f.Partial = partial;
    return f;
}

// Four fill-ups of the car, the second a partial one that the third settles, and one of
// another vehicle, which the car's window never shows.
QList<TFillUp> CarLog() {
    // The ratios expected further down come from these rows. The first fill is 28 over 400, so
    // 7.00 per 100. The partial 9.5 over 250 joins the next 26.5 over 350, which makes 36 over
    // 600, so 6.00. The last is 40 over 500, so 8.00. Changing a number here changes those
    // expectations.
    return {FillUp("2026-01-05", "1000", "1400", "28", "42"),
            FillUp("2026-01-20", "1400", "1650", "9.5", "14.25", true),
            FillUp("2026-01-21", "70", "500", "31", "46.5", false, QStringLiteral("van")),
            FillUp("2026-02-02", "1650", "2000", "26.5", "39.75"),
            FillUp("2026-02-18", "2000", "2500", "40", "60")};
}

// The texts of one column, top to bottom as the table shows them.
QStringList ColumnTexts(const QTableView& table, int column) {
    // The rows are read through the view's own model, so the texts follow the current sort order
    // and not the order in which the fill-ups were added.
    QStringList texts;
    for (int row = 0; row < table.model()->rowCount(); ++row)
        texts.append(table.model()->index(row, column).data().toString());
    return texts;
}

// A fill-up's fields without its Id, for comparing fill-ups of different logs.
std::string Described(const TFillUp& f) {
    // One arg() call with all nine texts replaces the markers in a single pass, so a note that
    // itself holds something like "%1" is left as it is. Missed is not part of the text, so
    // comparing descriptions says nothing about that mark.
    return QStringLiteral("%1 %2 %3-%4 %5 at %6 = %7%8 [%9]")
        .arg(f.Vehicle, f.Date.toString(Qt::ISODate), f.BeginOdometer.Text, f.EndOdometer.Text,
             f.Fuel.Text, f.PricePerUnit.Text, f.Total.Text,
             f.Partial ? QStringLiteral(" partial") : QString(), f.Note)
        .toStdString();
}

std::vector<std::string> Described(const QList<TFillUp>& fillUps) {
    std::vector<std::string> described;
    for (const TFillUp& f : fillUps)
        described.push_back(Described(f));
    return described;
}

// A log file in a temporary folder, every message, file dialog and import preview captured,
// and the window of the car's log.
class LogWindowTest : public testing::Test {
protected:
    // Replaces every dialog that would wait for a user with a function that records the request
    // and answers from the fixture's fields. The previous functions are kept because these
    // settings are shared by the whole process, not owned by the window.
    void SetUp() override {
        SetDecimalSeparator(u'.');
        m_previousPresenter = SetDialogPresenter([this](const TDialogRequest& request) {
            messages.push_back(request.Text);
            buttons.push_back(request.Buttons);
            // Runs after the message is recorded and before the answer is given, so a test can
            // change the outside world while the question is on screen, such as letting go of a
            // held log before Retry is returned.
            if (beforeAnswer)
                beforeAnswer();
            // With no answer queued the message is taken as a plain notice and gets OK, so only
            // tests that expect a question need to fill the queue.
            if (answers.empty())
                return TMsgDlgBtn::mbOK;
            const TMsgDlgBtn answer = answers.front();
            answers.pop_front();
            return answer;
        });
        m_previousPicker = SetCsvFilePicker([this](const TCsvFileRequest& request) {
            pickerActions.push_back(request.Action);
            return pickedFile;
        });
        // The dialog is not shown here. inPreview presses its buttons directly, and the dialog's
        // result then tells the window whether to import.
        m_previousRunner = SetImportPreviewRunner([this](TImportPreviewDialog& dialog) {
            inPreview(dialog);
            return dialog.result() == QDialog::Accepted;
        });
    }
    // The window goes first, while the log and the captured handlers it may use still exist. The
    // decimal separator and the consumption form are shared by the process too, so they return to
    // the values the other tests start from.
    void TearDown() override {
        window.reset();
        SetDialogPresenter(m_previousPresenter);
        SetCsvFilePicker(m_previousPicker);
        SetImportPreviewRunner(m_previousRunner);
        SetDecimalSeparator(u'.');
        LogDisplay().SetConsumptionForm(TConsumptionForm::LitresPer100Km);
    }

    QString LogPath() const { return folder.FilePath(QStringLiteral("kdlc.sqlite")); }

    // The fill-ups go into the log before the window exists, so the window reads them when it
    // opens and they do not count as changes.
    void Open(const QList<TFillUp>& fillUps = CarLog()) {
        log = std::make_unique<TFuelLog>(LogPath());
        log->AddAll(fillUps);
        OpenWindow();
    }
    // Starts the count of changes again, so what a test expects of it covers only the window
    // opened last. OnLogChanged is set after construction, so nothing the constructor does is
    // counted.
    void OpenWindow() {
        changes = 0;
        window = std::make_unique<TLogWindow>(*log, kCar);
        window->OnLogChanged = [this] { ++changes; };
    }
    QTableView& Table() const { return window->Table(); }
    // Rows are those of the view as sorted at the moment. After an edit that moves a fill-up, the
    // same row number can mean another one.
    QModelIndex Cell(int row, int column) const { return Table().model()->index(row, column); }
    // Writes through the view's model as an editor would and returns whether the model took the
    // text at once. A false does not rule out a later write: an edit of a log in use can still be
    // saved from the event loop after Retry.
    bool Edit(int row, int column, const QString& text) {
        const bool accepted = Table().model()->setData(Cell(row, column), text);
        // What follows an edit comes once the editor is done.
        QCoreApplication::sendPostedEvents();
        return accepted;
    }
    // Select without Clear adds each row to what is selected already, which is how a test gets
    // rows that are not next to each other. The Rows flag widens the single cell to its whole row.
    void SelectRows(std::initializer_list<int> rows) {
        for (int row : rows)
            Table().selectionModel()->select(Cell(row, 0), QItemSelectionModel::Select |
                                                               QItemSelectionModel::Rows);
    }

    TTempFolder folder;
    std::unique_ptr<TFuelLog> log;
    std::unique_ptr<TLogWindow> window;
    int changes = 0;
    std::vector<QString> messages;
    // The buttons of each message, and the answers to give (OK once they are used up) after
    // what the user does meanwhile.
    std::vector<std::vector<TMsgDlgBtn>> buttons;
    std::deque<TMsgDlgBtn> answers;
    std::function<void()> beforeAnswer;
    std::vector<TCsvFileAction> pickerActions;
    // The path and the number of the chosen file filter. In the export tests below, filter 0
    // writes commas between the fields and filter 1 semicolons.
    TCsvFileChoice pickedFile;
    // What the user does in an import's preview: import what it shows.
    std::function<void(TImportPreviewDialog&)> inPreview = [](TImportPreviewDialog& dialog) {
        dialog.ImportButton().click();
    };

private:
    // What was installed before SetUp(), put back by TearDown() so that no handler holding this
    // fixture outlives it.
    TDialogPresenter m_previousPresenter;
    TCsvFilePicker m_previousPicker;
    TImportPreviewRunner m_previousRunner;
};

// A screen reader names every control of the window, its statistics and its entry.
TEST_F(LogWindowTest, EveryControlHasANameForAScreenReader) {
    // Each check compares a list of the controls without a name with an empty one, so a failure
    // prints which controls lack it.
    Open();
    EXPECT_EQ(UnnamedControls(*window), QStringList());
    const TFillUpEntryDialog entry(*log, kCar, window.get());
    EXPECT_EQ(UnnamedControls(entry), QStringList());
    const TVehicleUnitsDialog units(kCar, {}, TConsumptionForm::LitresPer100Km);
    EXPECT_EQ(UnnamedControls(units), QStringList());
}

TEST_F(LogWindowTest, OpensNoLargerThanTheScreenAndOnIt) {
    Open();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(window->width(), screen.width());
    EXPECT_LE(window->height(), screen.height());
    // Over a window at the screen's right edge, it still opens wholly on the screen.
    QWidget parent;
    // The parent is only 200 wide and ends at the right edge of the screen. A window of normal
    // width placed at the parent's left would run off the screen, so this passes only if the
    // position is corrected.
    parent.setGeometry(screen.right() - 200, screen.top() + 40, 200, 200);
    const TLogWindow beside(*log, kCar, &parent);
    EXPECT_TRUE(screen.contains(beside.geometry())) << beside.geometry().x();
    // So do its dialogs, the entry's least size and the units'.
    const TFillUpEntryDialog entry(*log, kCar, window.get());
    const TVehicleUnitsDialog units(kCar, {}, TConsumptionForm::LitresPer100Km);
    // The least size counts here, because a dialog cannot be made to fit a screen smaller than
    // that.
    for (const QDialog* dialog : std::initializer_list<const QDialog*>{&entry, &units}) {
        EXPECT_LE(dialog->minimumSizeHint().width(), screen.width());
        EXPECT_LE(dialog->minimumSizeHint().height(), screen.height());
    }
}

// --- The table ----------------------------------------------------------------------------

TEST_F(LogWindowTest, ShowsTheVehiclesFillUpsWithTheConsumptionOfFullFills) {
    Open();
    // Four and not five rows: the van's fill-up is in the same log but belongs to another vehicle.
    ASSERT_EQ(Table().model()->rowCount(), 4);
    // Each kind of number with its own decimals, whatever was typed.
    const QStringList partial = {"2026-01-20", "1400.0", "1650.0", "250.0", "9.50", "1.500",
                                 "14.25",      "yes",    "",       "",      ""};
    const QStringList settling = {"2026-02-02", "1650.0", "2000.0", "350.0", "26.50", "1.500",
                                  "39.75",      "",       "",       "",      "6.00"};
    // Both lists hold one text per column in the order of the columns, so a column added to or
    // moved in the table needs the same change in them. The partial row has an empty last cell
    // because its fuel is counted in the row below: 9.5 + 26.5 = 36 over 250 + 350 = 600 gives
    // 6.00.
    for (int column = 0; column < TLogTableModel::ColumnCount; ++column) {
        EXPECT_EQ(Cell(1, column).data().toString(), partial[column]) << column;
        EXPECT_EQ(Cell(2, column).data().toString(), settling[column]) << column;
    }
    EXPECT_TRUE(messages.empty());
}

// The fill settling the partial one used 6 fuel per 100 distance units: shown in every form,
// in the vehicle's units, with the user's decimal mark; the headers name the units.
TEST_F(LogWindowTest, ShowsConsumptionInTheChosenFormAndTheVehiclesUnits) {
    struct FormCase {
        TDistanceUnit distance;
        TFuelUnit fuel;
        TConsumptionForm form;
        const char* shown;
        const char* header;
    };
    const FormCase cases[] = {
        {TDistanceUnit::Kilometre, TFuelUnit::Litre, TConsumptionForm::LitresPer100Km, "6,00",
         "Consumption\n(L/100 km)"},
        {TDistanceUnit::Kilometre, TFuelUnit::Litre, TConsumptionForm::KmPerLitre, "16,67",
         "Consumption\n(km/L)"},
        // 100/6 km per litre, times 3.785411784 / 1.609344.
        {TDistanceUnit::Kilometre, TFuelUnit::Litre, TConsumptionForm::MpgUs, "39,20",
         "Consumption\n(US mpg)"},
        {TDistanceUnit::Kilometre, TFuelUnit::Litre, TConsumptionForm::MpgUk, "47,08",
         "Consumption\n(UK mpg)"},
        {TDistanceUnit::Mile, TFuelUnit::UsGallon, TConsumptionForm::MpgUs, "16,67",
         "Consumption\n(US mpg)"},
        // 6 US gallons per 100 miles: 22.712 L over 160.934 km.
        {TDistanceUnit::Mile, TFuelUnit::UsGallon, TConsumptionForm::LitresPer100Km, "14,11",
         "Consumption\n(L/100 km)"},
    };
    Open();
    // Set after the log is filled, to show that the separator affects only how numbers are
    // displayed. The stored texts keep their point.
    SetDecimalSeparator(u',');
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.shown);
        // Changing the units does not convert the stored numbers, it says what they were measured
        // in. That is why the same 6 per 100 reads 39,20 US mpg as litres and kilometres, but
        // 16,67 (100 / 6) as gallons and miles.
        log->SetVehicleUnits(kCar, {c.distance, c.fuel, QStringLiteral("EUR")});
        LogDisplay().SetConsumptionForm(c.form);
        // The units and the form are changed behind the window's back, so it is told to read the
        // log again before its cells and headers are checked.
        window->Reload();
        EXPECT_EQ(Cell(2, TLogTableModel::FuelPer100Column).data().toString(), c.shown);
        EXPECT_EQ(Table().model()->headerData(TLogTableModel::FuelPer100Column, Qt::Horizontal),
                  c.header);
    }
    // The checks from here on rely on the last case of the table above, miles and US gallons with
    // EUR. The fuel still reads 26,50, the number as entered, and only its unit has changed.
    EXPECT_EQ(Cell(2, TLogTableModel::FuelColumn).data().toString(), "26,50");
    EXPECT_EQ(Table().model()->headerData(TLogTableModel::TotalColumn, Qt::Horizontal),
              "Total\n(€)");
    EXPECT_EQ(Table().model()->headerData(TLogTableModel::PricePerUnitColumn, Qt::Horizontal),
              "Price\nper unit (€/US gal)");
    EXPECT_EQ(Table().model()->headerData(TLogTableModel::DistanceColumn, Qt::Horizontal),
              "Distance\n(mi)");
}

TEST_F(LogWindowTest, SortsEveryColumnByItsValue) {
    struct SortCase {
        int column;
        Qt::SortOrder order;
        QStringList texts;
    };
    // The rows are chosen so that sorting by text would fail: as texts "9.50" comes after "26.50"
    // and "40.00". A fill-up without a consumption comes before all numbers in ascending order.
    const SortCase cases[] = {
        {TLogTableModel::FuelColumn, Qt::AscendingOrder, {"9.50", "26.50", "28.00", "40.00"}},
        {TLogTableModel::DateColumn,
         Qt::DescendingOrder,
         {"2026-02-18", "2026-02-02", "2026-01-20", "2026-01-05"}},
        {TLogTableModel::FuelPer100Column, Qt::AscendingOrder, {"", "6.00", "7.00", "8.00"}},
        {TLogTableModel::PartialColumn, Qt::DescendingOrder, {"yes", "", "", ""}},
    };
    Open();
    for (const SortCase& row : cases) {
        Table().sortByColumn(row.column, row.order);
        EXPECT_EQ(ColumnTexts(Table(), row.column), row.texts) << row.column;
    }
}

// --- Editing in place ---------------------------------------------------------------------

TEST_F(LogWindowTest, AValidDateIsWrittenAndTheConsumptionFollowsIt) {
    Open();
    // The partial fill moves after the third fill-up, so the fourth settles it instead.
    EXPECT_TRUE(Edit(1, TLogTableModel::DateColumn, QStringLiteral(" 2026-02-10 ")));
    // The log returns fill-ups by date, so the edited one has moved from index 1 to index 2. The
    // spaces around the typed date did not stop it from being read.
    EXPECT_EQ(log->FillUps(kCar)[2].Date, QDate(2026, 2, 10));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ColumnTexts(Table(), TLogTableModel::DateColumn),
              QStringList({"2026-01-05", "2026-02-02", "2026-02-10", "2026-02-18"}));
    // Without the partial fill before it, the second row is 26.5 over 350, so 7.57. The partial
    // one is now carried into the last: 9.5 + 40 = 49.5 over 250 + 500 = 750, so 6.60.
    EXPECT_EQ(ColumnTexts(Table(), TLogTableModel::FuelPer100Column),
              QStringList({"7.00", "7.57", "", "6.60"}));
}

TEST_F(LogWindowTest, AnInvalidDateIsRefusedAndTheCellKeepsItsDate) {
    Open();
    // A day that does not exist, another order of day and month, no text at all, a valid date with
    // something after it, and the wrong separator. Each must be refused whole and not read as far
    // as it makes sense.
    for (const char* text : {"2026-02-30", "20.01.2026", "", "2026-01-20x", "2026/01/21"}) {
        SCOPED_TRACE(text);
        messages.clear();
        EXPECT_FALSE(Edit(1, TLogTableModel::DateColumn, QString::fromLatin1(text)));
        EXPECT_EQ(Cell(1, TLogTableModel::DateColumn).data().toString(), "2026-01-20");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_THAT(messages[0].toStdString(), HasSubstr("is not a date"));
    }
    EXPECT_EQ(log->FillUps(kCar)[1].Date, QDate(2026, 1, 20));
    EXPECT_EQ(changes, 0);
}

TEST_F(LogWindowTest, ANoteIsWrittenAtOnce) {
    Open();
    EXPECT_TRUE(Edit(3, TLogTableModel::NoteColumn, QStringLiteral("winter tyres")));
    // A second TFuelLog on the same path reads the file itself, which shows that the note was
    // written and is not just held in the window's copy.
    EXPECT_EQ(TFuelLog(LogPath()).FillUps(kCar)[3].Note, "winter tyres");
    EXPECT_EQ(Cell(3, TLogTableModel::NoteColumn).data().toString(), "winter tyres");
    EXPECT_EQ(changes, 1);
}

TEST_F(LogWindowTest, APartialFillIsMarkedWithAClickAndTheConsumptionFollows) {
    Open();
    // A check box is set through the check state role and not as text, so Edit() does not fit
    // here. The posted events are delivered for the same reason as there.
    const auto mark = [this](int row, Qt::CheckState state) {
        const bool accepted = Table().model()->setData(Cell(row, TLogTableModel::PartialColumn),
                                                       state, Qt::CheckStateRole);
        QCoreApplication::sendPostedEvents();
        return accepted;
    };
    EXPECT_TRUE(mark(1, Qt::Unchecked));
    // On its own the second fill is 9.5 over 250, so 3.80, and the third keeps only its 26.5 over
    // 350, so 7.57.
    EXPECT_EQ(ColumnTexts(Table(), TLogTableModel::FuelPer100Column),
              QStringList({"7.00", "3.80", "7.57", "8.00"}))
        << "a full fill of its own, no longer carried into the next";
    EXPECT_TRUE(mark(3, Qt::Checked));
    EXPECT_EQ(ColumnTexts(Table(), TLogTableModel::FuelPer100Column),
              QStringList({"7.00", "3.80", "7.57", ""}))
        << "waits for the next full fill";
    EXPECT_EQ(Cell(3, TLogTableModel::PartialColumn).data(Qt::CheckStateRole), Qt::Checked);
    // The last fill is now partial with no full fill after it, so it has no point. The other three
    // have one each.
    EXPECT_EQ(window->Chart().Line(TChartLine::FuelPer100).count(), 3);
    const QList<TFillUp> kept = TFuelLog(LogPath()).FillUps(kCar);
    EXPECT_FALSE(kept[1].Partial);
    EXPECT_TRUE(kept[3].Partial);
    EXPECT_EQ(changes, 2);
    // Setting the mark a row already has is accepted, but it must not announce a change, or
    // listeners would recalculate for nothing.
    EXPECT_TRUE(mark(3, Qt::Checked)) << "unchanged: nothing written";
    EXPECT_EQ(changes, 2);
}

// A fill before the partial one went unrecorded: the segment the partial fill is carried into
// has no consumption, and the moving average passes over it.
TEST_F(LogWindowTest, AMissedFillIsMarkedWithAClickAndItsSegmentHasNoConsumption) {
    Open();
    const auto mark = [this](int row, Qt::CheckState state) {
        const bool accepted = Table().model()->setData(Cell(row, TLogTableModel::MissedColumn),
                                                       state, Qt::CheckStateRole);
        QCoreApplication::sendPostedEvents();
        return accepted;
    };
    EXPECT_TRUE(mark(1, Qt::Checked));
    // The missed mark is on the partial fill, yet the third row loses its 6.00 too: that ratio
    // would include the partial fill's distance and fuel, which are not known to belong together.
    // The first and last segments are untouched.
    EXPECT_EQ(ColumnTexts(Table(), TLogTableModel::FuelPer100Column),
              QStringList({"7.00", "", "", "8.00"}));
    EXPECT_EQ(Cell(1, TLogTableModel::MissedColumn).data().toString(), "yes");
    EXPECT_EQ(Cell(1, TLogTableModel::MissedColumn).data(Qt::CheckStateRole), Qt::Checked);
    EXPECT_TRUE(TFuelLog(LogPath()).FillUps(kCar)[1].Missed);
    const QLineSeries& average = window->Chart().Line(TChartLine::FuelPer100Average);
    EXPECT_EQ(window->Chart().Line(TChartLine::FuelPer100).count(), 2);
    ASSERT_EQ(average.count(), 2);
    // The average takes (28 + 40) over (400 + 500), 68 fuel for 900 distance units, so 68 / 9 per
    // 100. The unknown segment adds neither fuel nor distance.
    EXPECT_NEAR(average.at(1).y(), 68.0 / 9.0, 1e-9) << "the first and last full fills";

    // Taking the mark away must bring back 6.00 from the stored numbers, which shows that marking
    // a fill-up does not alter its figures.
    EXPECT_TRUE(mark(1, Qt::Unchecked));
    EXPECT_EQ(ColumnTexts(Table(), TLogTableModel::FuelPer100Column),
              QStringList({"7.00", "", "6.00", "8.00"}));
    EXPECT_FALSE(TFuelLog(LogPath()).FillUps(kCar)[1].Missed);
    EXPECT_EQ(changes, 2);
}

// The view's own editor gets the date as text and hands it back to the log.
TEST_F(LogWindowTest, ADateIsEditedInItsCellWithTheKeyboard) {
    Open();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // F2 edits the current cell, so the cell is made current first. The editor is then a child of
    // the table's viewport, which is where it is looked up.
    Table().setCurrentIndex(Cell(0, TLogTableModel::DateColumn));
    QTest::keyClick(&Table(), Qt::Key_F2);
    auto* editor = Table().viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "2026-01-05");
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("2026-01-06"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor commits from the event loop, and the window announces it from there too.
    EXPECT_TRUE(QTest::qWaitFor([this] { return changes == 1; }));
    EXPECT_EQ(log->FillUps(kCar)[0].Date, QDate(2026, 1, 6));
}

// --- Deleting and undoing -----------------------------------------------------------------

TEST_F(LogWindowTest, DeletedFillUpsComeBackWholeOnUndo) {
    Open();
    // Kept to compare whole fill-ups after the undo, in the log's order, and not just their
    // number.
    const QList<TFillUp> before = log->FillUps(kCar);
    // Two rows with one between them, so the deletion has to handle a selection in pieces and one
    // undo has to bring back both.
    SelectRows({0, 2});
    window->DeleteSelected();
    EXPECT_EQ(log->FillUps(kCar), QList<TFillUp>({before[1], before[3]}));
    EXPECT_EQ(Table().model()->rowCount(), 2);
    EXPECT_TRUE(window->CanUndo());

    window->UndoLast();
    EXPECT_EQ(log->FillUps(kCar), before);
    EXPECT_EQ(Table().model()->rowCount(), 4);
    EXPECT_FALSE(window->CanUndo());
    // One change for the deletion and one for the undo, although each covers two fill-ups.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(messages.empty());
}

TEST_F(LogWindowTest, TheDeleteAndUndoKeysWork) {
    Open();
    window->show();
    window->activateWindow();
    // Key presses reach the window's shortcuts only while it is the active window, so the test
    // stops here if the window system does not activate it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Table().setFocus();
    SelectRows({3});
    QTest::keyClick(&Table(), Qt::Key_Delete);
    EXPECT_EQ(log->FillUps(kCar).size(), 3);
    QTest::keyClick(&Table(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(log->FillUps(kCar).size(), 4);
}

TEST_F(LogWindowTest, EscAndCtrlWCloseTheWindowButEscFirstCancelsAnEdit) {
    // Each key gets a window of its own, since the first one closes the window it is sent to.
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
        Open();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), key.key(), key.keyboardModifiers());
        EXPECT_FALSE(window->isVisible()) << QKeySequence(key).toString().toStdString();
    }
    Open();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Table().setFocus();
    Table().edit(Table().model()->index(0, 0));
    // Makes sure an editor really has the focus. Without this check a table that failed to open
    // one would make the Esc below test something else.
    ASSERT_NE(QApplication::focusWidget(), &Table());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible()) << "Esc in an editor closed the window";
}

// The log gives a new fill-up the Id of the last one once that is deleted; undoing the
// deletion must keep both.
TEST_F(LogWindowTest, UndoKeepsAFillUpRecordedSinceUnderTheDeletedId) {
    Open();
    // Row 3 is the fill-up added last to the log. Its Id is the one the next Add() is given again,
    // as described above.
    SelectRows({3});
    window->DeleteSelected();
    TFillUp recorded = FillUp("2026-03-01", "2500", "2900", "30", "45");
    recorded.Note = QStringLiteral("recorded on the page");
    log->Add(recorded);
    // The fill-up was added through the log and not through the window, so the window has to be
    // told to read it.
    window->Reload();

    window->UndoLast();
    EXPECT_TRUE(messages.empty());
    const QList<TFillUp> after = log->FillUps(kCar);
    ASSERT_EQ(after.size(), 5);
    // Both are there, sorted by date. The restored fill-up may return under another Id, so the
    // test recognises the two by date and note.
    EXPECT_EQ(after[3].Date, QDate(2026, 2, 18));
    EXPECT_EQ(after[4].Note, "recorded on the page");
}

// --- CSV ----------------------------------------------------------------------------------

TEST_F(LogWindowTest, AnExportImportedIntoAnEmptyLogGivesTheSameFillUps) {
    struct FormatCase {
        const char* name;
        char16_t userSeparator;
        int filter;
        const char* header;
    };
    // The separator between fields follows the chosen filter, while the user's decimal separator
    // matters only for the semicolon format: the first case has a comma as the user's separator
    // and still writes numbers with a point.
    const FormatCase cases[] = {{"comma, decimal point", u',', 0, "vehicle,date,"},
                                {"semicolon, decimal comma", u',', 1, "vehicle;date;"},
                                {"semicolon, decimal point", u'.', 1, "vehicle;date;"}};
    for (const FormatCase& row : cases) {
        SCOPED_TRACE(row.name);
        TTempFolder files;
        SetDecimalSeparator(row.userSeparator);
        log = std::make_unique<TFuelLog>(files.FilePath(QStringLiteral("from.sqlite")));
        log->AddAll(CarLog());
        OpenWindow();
        pickedFile = {files.FilePath(QStringLiteral("car.csv")), row.filter};
        window->ExportCsv();
        // Checked on the raw bytes, because the import below could read either format and would
        // hide a file written with the wrong separator.
        EXPECT_TRUE(ReadBytes(pickedFile.Path).startsWith(row.header));
        const QList<TFillUp> exported = log->FillUps(kCar);

        window.reset();
        // A new, empty log, so that the imported rows are not skipped as duplicates of the
        // fill-ups they were exported from. The window over the old log is dropped before the log
        // is replaced.
        log = std::make_unique<TFuelLog>(files.FilePath(QStringLiteral("to.sqlite")));
        OpenWindow();
        window->ImportCsv();
        QList<TFillUp> imported = log->FillUps(kCar);
        // Numbers keep their text, but with the separator of the file.
        for (TFillUp& f : imported) {
            for (TLogNumber* number :
                 {&f.BeginOdometer, &f.EndOdometer, &f.Fuel, &f.PricePerUnit, &f.Total})
                number->Text.replace(u',', u'.');
        }
        // Compared without Ids, since the second log gives its own.
        EXPECT_EQ(Described(imported), Described(exported));
        EXPECT_EQ(Table().model()->rowCount(), 4);
        // Opening the second window set the count to zero, so this is the import alone. The file
        // holds only the car's four fill-ups, not the van's.
        EXPECT_EQ(changes, 1);
        ASSERT_EQ(messages.size(), 1u) << "an export shows nothing, an import its count";
        EXPECT_THAT(messages[0].toStdString(), HasSubstr(": 4."));
        messages.clear();
    }
    using enum TCsvFileAction;
    EXPECT_EQ(pickerActions,
              (std::vector<TCsvFileAction>{Export, Import, Export, Import, Export, Import}));
}

// The preview lists the bad rows by line; cancelled, it adds nothing.
TEST_F(LogWindowTest, BadRowsAreListedByLineAndCancelAddsNothing) {
    Open();
    pickedFile.Path =
        folder.Write(QStringLiteral("bad.csv"), "date,begin_odometer,end_odometer,fuel,"
                                                "price_per_unit,total\n"
                                                "2026-03-01,2500,2900,30,1.5,45\n"
                                                "2026-13-01,2900,3300,30,1.5,45\n"
                                                "2026-03-20,3300,3700,lots,1.5,45\n");
    QStringList refused;
    inPreview = [&](TImportPreviewDialog& dialog) {
        for (int row = 0; row < dialog.RefusedList().count(); ++row)
            refused.append(dialog.RefusedList().item(row)->text());
        // The good row is still offered although its neighbours are refused, so it is the Cancel
        // below and not the bad rows that keeps the log unchanged.
        EXPECT_EQ(dialog.ImportButton().text(), "&Import 1 fill-ups");
        dialog.CancelButton().click();
    };
    window->ImportCsv();
    ASSERT_EQ(refused.size(), 2);
    EXPECT_THAT(refused[0].toStdString(), HasSubstr("Line 3: the date \"2026-13-01\""));
    EXPECT_THAT(refused[1].toStdString(), HasSubstr("Line 4: the fuel \"lots\""));
    EXPECT_TRUE(messages.empty());
    // Five is the log as it started, the car's four fill-ups and the van's one.
    EXPECT_EQ(log->FillUps().size(), 5);
    EXPECT_EQ(changes, 0);
}

TEST_F(LogWindowTest, RowsWithoutAVehicleGoToTheWindowsVehicle) {
    Open();
    // The vehicle has to be in the log without any fill-up, so that the one counted below can only
    // come from the file.
    log->AddVehicle(QStringLiteral("bike"));
    window = std::make_unique<TLogWindow>(*log, QStringLiteral("bike"));
    // The file has no vehicle column. Its fields are separated by semicolons while its numbers use
    // a point.
    pickedFile.Path = folder.Write(QStringLiteral("bike.csv"),
                                   "date;begin_odometer;end_odometer;fuel;price_per_unit;total\n"
                                   "2026-03-01;100;350;5;1.5;7.5\n");
    window->ImportCsv();
    EXPECT_EQ(log->FillUps(QStringLiteral("bike")).size(), 1);
    EXPECT_EQ(window->Table().model()->rowCount(), 1);
}

// --- Errors of the log --------------------------------------------------------------------

// The log's folder is gone before its first fill-up: the window opens empty, and an import
// reports the file and what happened.
TEST_F(LogWindowTest, AnUnusableLogIsReportedAndTheWindowStays) {
    const QString path = folder.FilePath(QStringLiteral("gone/kdlc.sqlite"));
    // Creating the log object for a path that cannot be used does not fail by itself. The trouble
    // shows once something is to be written.
    log = std::make_unique<TFuelLog>(path);
    OpenWindow();
    EXPECT_EQ(Table().model()->rowCount(), 0);
    pickedFile.Path = folder.Write(QStringLiteral("car.csv"),
                                   "date,begin_odometer,end_odometer,fuel,price_per_unit,total\n"
                                   "2026-03-01,2500,2900,30,1.5,45\n");
    window->ImportCsv();
    // One message for the whole test: opening the window over the missing file was silent, and
    // only the import reports.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0].toStdString(),
                HasSubstr("Unable to use the fuel log " + path.toStdString()));
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(QFileInfo::exists(path));
}

// Another window (or program) deleted a fill-up this one still shows.
TEST_F(LogWindowTest, AFillUpDeletedElsewhereIsReportedNotCrashedOn) {
    Open();
    // A temporary log object on the same file stands for the other program. The window is not
    // told, so it goes on showing the row.
    TFuelLog(LogPath()).Remove(log->FillUps(kCar)[3].Id);

    EXPECT_FALSE(Edit(3, TLogTableModel::NoteColumn, QStringLiteral("gone")));
    EXPECT_EQ(Cell(3, TLogTableModel::NoteColumn).data().toString(), "");
    SelectRows({3});
    window->DeleteSelected();
    // One message for the refused edit and one for the refused deletion.
    ASSERT_EQ(messages.size(), 2u);
    for (const QString& message : messages)
        EXPECT_THAT(message.toStdString(), HasSubstr("holds no fill-up number"));
    EXPECT_EQ(Table().model()->rowCount(), 3);
    // A deletion that did not take place must leave nothing to undo, or Undo would bring back a
    // fill-up that someone else removed.
    EXPECT_FALSE(window->CanUndo());
}

// --- A log another program holds ----------------------------------------------------------

// The window's changes of the log, each with what it needs beforehand and what the car's log
// holds once it is done (the log holds four of the car's fill-ups at first), and whether
// something is left to undo then.
enum class TWindowChange { Delete, Undo, Import, UndoImport };

// One row per kind of change. The expected values apply after the change went through, not after
// Cancel.
struct WindowChangeCase {
    const char* name;
    TWindowChange change;
    int carFillUpsOnceDone;
    bool undoableOnceDone;
};

class LogWindowInUse : public LogWindowTest, public testing::WithParamInterface<WindowChangeCase> {
protected:
    // Runs before the log is held, so that it can write whatever the change needs. Row 0 is
    // selected for the deletion, which some cases make here and the Delete case makes later in
    // Change().
    void Prepare() {
        SelectRows({0});
        if (GetParam().change == TWindowChange::Undo)
            window->DeleteSelected();
        pickedFile.Path =
            folder.Write(QStringLiteral("car.csv"),
                         "date,begin_odometer,end_odometer,fuel,price_per_unit,total\n"
                         "2026-03-01,2500,2900,30,1.5,45\n");
        // The import has to be made first for there to be one to undo. Its count message is then
        // forgotten, because ExpectAskedOnce() wants the question to be the first message.
        if (GetParam().change == TWindowChange::UndoImport) {
            window->ImportCsv();
            messages.clear();
            buttons.clear();
        }
    }
    // Called twice by the test, first for Cancel and then for Retry, so it must need nothing that
    // the first call uses up. The selection, the file and the undo step all have to survive a
    // cancelled attempt.
    void Change() {
        switch (GetParam().change) {
        case TWindowChange::Delete:
            window->DeleteSelected();
            break;
        case TWindowChange::Undo:
        case TWindowChange::UndoImport:
            window->UndoLast();
            break;
        case TWindowChange::Import:
            window->ImportCsv();
            break;
        }
    }
    // The question about the log in use, asked once before any other message; then forgets
    // the messages.
    void ExpectAskedOnce() {
        ASSERT_FALSE(messages.empty());
        const QString question = "The fuel log " + LogPath() + " is in use by another program.";
        // Later messages are allowed, because an import that succeeds on Retry also shows its
        // count. The buttons are recorded together with each message, so buttons[0] belongs to
        // this one.
        EXPECT_EQ(messages[0], question);
        EXPECT_EQ(std::count(messages.begin(), messages.end(), question), 1);
        EXPECT_EQ(buttons[0], (std::vector<TMsgDlgBtn>{TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbCancel}));
        messages.clear();
        buttons.clear();
    }
};

// Cancel leaves the log as it was, and the change still to be made; Retry once the other
// program has let go makes it once.
TEST_P(LogWindowInUse, AsksToRetryAndCancelChangesNothing) {
    Open();
    Prepare();
    // The state is taken after Prepare(), which may have changed the log and the counters already:
    // the Undo case starts with three of the car's fill-ups and one change counted.
    const QList<TFillUp> before = log->FillUps();
    const bool couldUndo = window->CanUndo();
    const int changesBefore = changes;
    THeldLog other(LogPath());
    ASSERT_TRUE(other.Held());

    answers = {TMsgDlgBtn::mbCancel};
    Change();
    ExpectAskedOnce();
    // Compared while the other program still holds the log, so the test relies on a held log
    // refusing changes but still letting itself be read.
    EXPECT_EQ(log->FillUps(), before);
    EXPECT_EQ(window->CanUndo(), couldUndo);
    EXPECT_EQ(changes, changesBefore) << "nothing changed";

    answers = {TMsgDlgBtn::mbRetry};
    // The log is released while the question is open, so the attempt after Retry finds it free.
    // This runs for every message, so an import's count message calls Release() again.
    beforeAnswer = [&] { other.Release(); };
    Change();
    ExpectAskedOnce();
    // The exact number shows that the change was made once: a second import or deletion by the
    // repeated attempt would give another count.
    EXPECT_EQ(log->FillUps(kCar).size(), GetParam().carFillUpsOnceDone);
    EXPECT_EQ(Table().model()->rowCount(), GetParam().carFillUpsOnceDone);
    EXPECT_EQ(window->CanUndo(), GetParam().undoableOnceDone);
}

// The car starts with four fill-ups: deleting one leaves 3, undoing that gives 4 again, importing
// the one row gives 5, and undoing the import gives 4. An undo leaves nothing more to undo, the
// other two leave one step.
INSTANTIATE_TEST_SUITE_P(Changes, LogWindowInUse,
                         testing::ValuesIn(std::vector<WindowChangeCase>{
                             {"Delete", TWindowChange::Delete, 3, true},
                             {"Undo", TWindowChange::Undo, 4, false},
                             {"Import", TWindowChange::Import, 5, true},
                             {"UndoImport", TWindowChange::UndoImport, 4, false},
                         }),
                         RowName());

// An edit in the table that the log could not take while another program held it is asked
// about once the editor is done: Cancel leaves log and cell as they were, Retry saves it.
TEST_F(LogWindowTest, AnEditOfALogInUseIsAskedAboutAndMadeOnRetry) {
    Open();
    THeldLog other(LogPath());
    ASSERT_TRUE(other.Held());
    const QString question = "The fuel log " + LogPath() + " is in use by another program.";

    answers = {TMsgDlgBtn::mbCancel};
    // The model refuses the text at once and the question comes from the event loop, which Edit()
    // runs before it returns.
    EXPECT_FALSE(Edit(3, TLogTableModel::NoteColumn, QStringLiteral("winter tyres")));
    EXPECT_EQ(messages, std::vector<QString>{question});
    EXPECT_EQ(log->FillUps(kCar)[3].Note, "");
    EXPECT_EQ(Cell(3, TLogTableModel::NoteColumn).data().toString(), "");
    EXPECT_EQ(changes, 0);

    messages.clear();
    answers = {TMsgDlgBtn::mbRetry};
    beforeAnswer = [&] { other.Release(); };
    // Still false although the note ends up saved: the return value is that of the first attempt,
    // and the retry is made afterwards from the event loop.
    EXPECT_FALSE(Edit(3, TLogTableModel::NoteColumn, QStringLiteral("winter tyres")));
    // Delivers whatever the retry itself posted before the log and the cell are checked.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(messages, std::vector<QString>{question});
    EXPECT_EQ(TFuelLog(LogPath()).FillUps(kCar)[3].Note, "winter tyres");
    EXPECT_EQ(Cell(3, TLogTableModel::NoteColumn).data().toString(), "winter tyres");
    EXPECT_EQ(changes, 1);
}

// --- The chart ----------------------------------------------------------------------------

TEST_F(LogWindowTest, TheChartHasAPointPerSettledFullFill) {
    struct ChartCase {
        const char* name;
        QList<TFillUp> fillUps;
        int points;
    };
    // The usual three segments followed by a partial fill that no full one settles yet, so the
    // number of points must stay at three.
    QList<TFillUp> waiting = CarLog();
    waiting.append(FillUp("2026-03-01", "2500", "2700", "9", "13.5", true));
    TFillUp missed = FillUp("2026-01-20", "1400", "1650", "19", "28.5");
    missed.Missed = true;
    const ChartCase cases[] = {
        {"a partial fill carried", CarLog(), 3},
        {"a partial fill waiting for the next full one", waiting, 3},
        {"only partial fills", {FillUp("2026-01-20", "1400", "1650", "9.5", "14", true)}, 0},
        {"a missed fill", {missed}, 0},
    };
    for (const ChartCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Each case gets a folder and a log of its own, so no fill-ups are left over from the case
        // before.
        TTempFolder files;
        log = std::make_unique<TFuelLog>(files.FilePath(QStringLiteral("kdlc.sqlite")));
        log->AddAll(row.fillUps);
        OpenWindow();
        // The averages have as many points as the figures they follow: the first fills already get
        // an average over the fewer fills there are so far.
        for (TChartLine line : {TChartLine::FuelPer100, TChartLine::FuelPer100Average,
                                TChartLine::CostPerDistance, TChartLine::CostPerDistanceAverage})
            EXPECT_EQ(window->Chart().Line(line).count(), row.points) << int(line);
        window.reset();
    }
}

// Markers show each fill while they stay apart; a long log draws its lines alone.
TEST(ConsumptionChart, MarksEachFillOfAShortLogOnly) {
    // 150 and 151 are the two sides of the limit, the other two a single fill and a log far beyond
    // it.
    for (const int fills : {1, 150, 151, 2000}) {
        SCOPED_TRACE(fills);
        QList<TFillUp> fillUps;
        for (int i = 0; i < fills; ++i) {
            // Each fill begins where the one before ended, 400 further: the first goes from 1000
            // to 1400, the second from 1400 to 1800. With no partial or missed fill, every fill-up
            // gives one point.
            const QByteArray begin = QByteArray::number(1000 + 400 * i);
            const QByteArray end = QByteArray::number(1400 + 400 * i);
            fillUps.append(FillUp(QDate(2020, 1, 1).addDays(i).toString(Qt::ISODate).toLatin1(),
                                  begin, end, "28", "42"));
        }
        TConsumptionChart chart;
        chart.Show({TChartGrouping::EachFullFill,
                    ConsumptionSeries(fillUps, TConsumptionChart::AverageWindow)},
                   {}, TConsumptionForm::LitresPer100Km);
        for (const TChartLine figure : {TChartLine::FuelPer100, TChartLine::CostPerDistance}) {
            EXPECT_EQ(chart.Line(figure).count(), fills);
            EXPECT_EQ(chart.Line(figure).pointsVisible(), fills <= 150);
        }
        // The average draws no markers at any length, so it stays distinct from the line of the
        // single fills.
        EXPECT_FALSE(chart.Line(TChartLine::FuelPer100Average).pointsVisible());
    }
}

// A log too long to draw each fill draws its months and says so.
TEST(ConsumptionChart, SaysWhatAPointIsWhenItIsNotAFill) {
    constexpr TConsumptionForm kPer100 = TConsumptionForm::LitresPer100Km;
    TConsumptionChart chart;
    // The same single point is shown under each grouping, so the title can only depend on the
    // grouping passed with it.
    TConsumptionPoint month;
    month.Date = QDate(2026, 1, 1);
    month.Sums = {900, 63, 99};
    chart.Show({TChartGrouping::Month, {month}}, {}, kPer100);
    EXPECT_EQ(chart.chart()->title(), "One point per month");
    chart.Show({TChartGrouping::Year, {month}}, {}, kPer100);
    EXPECT_EQ(chart.chart()->title(), "One point per year");
    // Shown last on the same chart, to see that a title set for months or years is taken away
    // again.
    chart.Show({TChartGrouping::EachFullFill, {month}}, {}, kPer100);
    EXPECT_EQ(chart.chart()->title(), "");
}

TEST_F(LogWindowTest, TheChartsAverageDividesTheSumsOfItsFills) {
    Open();
    const QLineSeries& average = window->Chart().Line(TChartLine::FuelPer100Average);
    // Fuel is 28 + 36 + 40 = 104 and distance 400 + 600 + 500 = 1500, so about 6.93 per 100.
    // Averaging the three ratios 7, 6 and 8 would give 7.00, and the tolerance is far too small to
    // let that pass.
    ASSERT_EQ(average.count(), 3);
    // The last three full fills with the partial one: 104 fuel over 1500 distance units.
    EXPECT_NEAR(average.at(2).y(), 104.0 / 15.0, 1e-9);
    // The second point is the settled segment: 14.25 + 39.75 = 54 paid over 600 distance units, so
    // 0.09 per unit.
    EXPECT_NEAR(window->Chart().Line(TChartLine::CostPerDistance).at(1).y(), 54.0 / 600, 1e-9);
}

} // namespace
