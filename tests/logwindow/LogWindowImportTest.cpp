// The log window's import through its preview, driven as a user would: what the preview shows
// and what its choices change, what is added, files refused whole, Undo of a whole import,
// and the export for another tracker coming back as duplicates only.

#include "common/DecimalSeparator.h"
#include "fuellog/TFuelLog.h"
#include "logwindow/CsvFilePicker.h"
#include "logwindow/ImportPreviewDialog.h"
#include "logwindow/LogWindow.h"
#include "toolkit/Dialogs.h"
#include "toolkit/files/FileLimits.h"

#include "support/QtPrinters.h"
#include "support/TempFolder.h"
#include "support/UnusualFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const QString kCar = QStringLiteral("car");

TFillUp FillUp(const char* date, double begin, double end, double fuel,
               const QString& vehicle = kCar) {
    TFillUp f;
    f.Vehicle = vehicle;
    f.Date = QDate::fromString(QString::fromLatin1(date), Qt::ISODate);
    f.BeginOdometer = {QString::number(begin), begin};
    f.EndOdometer = {QString::number(end), end};
    f.Fuel = {QString::number(fuel), fuel};
    f.PricePerUnit = {QStringLiteral("1.5"), 1.5};
    f.Total = {QString::number(fuel * 1.5), fuel * 1.5};
    return f;
}

// Four fill-ups of the car up to 2500, and one of the van.
QList<TFillUp> CarLog() {
    return {FillUp("2026-01-05", 1000, 1400, 28), FillUp("2026-01-20", 1400, 1650, 9.5),
            FillUp("2026-01-21", 70, 500, 31, QStringLiteral("van")),
            FillUp("2026-02-02", 1650, 2000, 26.5), FillUp("2026-02-18", 2000, 2500, 40)};
}

// Two of the car's next fill-ups as the other tracker exports its fuel records: one reading
// per fill-up, which the import joins to the log's last.
const QByteArray kLubeLoggerRecords =
    "Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull,MissedFuelUp,Notes,Tags\r\n"
    "2026-03-01,2900,30,45,,True,False,motorway,\r\n"
    "2026-03-15,3300,28,42,,True,False,,winter\r\n";

// What a preview shows, as the user reads it.
struct TShown {
    QString Kind;
    QStringList Vehicles;
    QList<QStringList> Rows; // the cells, left to right
    QStringList Refused;
    QString Duplicates;
    QString Refusal; // empty when hidden
    bool DateOrderShown = false;
    QString ImportText;
    bool ImportEnabled = false;
};

QStringList Items(const QListWidget& list) {
    QStringList items;
    for (int row = 0; row < list.count(); ++row)
        items.append(list.item(row)->text());
    return items;
}

TShown Shown(const TImportPreviewDialog& dialog) {
    TShown shown;
    shown.Kind = dialog.KindLabel().text();
    shown.Vehicles = Items(dialog.VehicleList());
    const QTableWidget& table = dialog.RowTable();
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells.append(table.item(row, column)->text());
        shown.Rows.append(cells);
    }
    if (dialog.RefusedList().isVisibleTo(&dialog))
        shown.Refused = Items(dialog.RefusedList());
    shown.Duplicates = dialog.DuplicatesLabel().text();
    if (dialog.RefusalLabel().isVisibleTo(&dialog))
        shown.Refusal = dialog.RefusalLabel().text();
    shown.DateOrderShown = dialog.DateOrderBox().isVisibleTo(&dialog);
    shown.ImportText = dialog.ImportButton().text();
    shown.ImportEnabled = dialog.ImportButton().isEnabled();
    return shown;
}

// Chooses the item `text` of `box` with the keyboard, as a user would.
void ChooseWithKeys(QComboBox& box, const QString& text) {
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Home);
    for (int i = 0; i < box.count() && box.currentText() != text; ++i)
        QTest::keyClick(&box, Qt::Key_Down);
    ASSERT_EQ(box.currentText(), text);
}

// A log in a temporary folder and the car's window over it; file dialogs answered with
// `picked`, messages captured, and each import preview shown (not modal) to `inPreview`,
// which imports what it shows unless told otherwise.
class LogWindowImport : public testing::Test {
protected:
    void SetUp() override {
        SetDecimalSeparator(u'.');
        m_previousPresenter = SetDialogPresenter([this](const TDialogRequest& request) {
            messages.push_back(request.Text);
            return TMsgDlgBtn::mbOK;
        });
        m_previousPicker = SetCsvFilePicker([this](const TCsvFileRequest&) {
            return TCsvFileChoice{picked, filter};
        });
        m_previousRunner = SetImportPreviewRunner([this](TImportPreviewDialog& dialog) {
            dialog.show();
            dialog.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            previews.push_back(Shown(dialog));
            inPreview(dialog);
            return dialog.result() == QDialog::Accepted;
        });
    }
    void TearDown() override {
        window.reset();
        SetDialogPresenter(m_previousPresenter);
        SetCsvFilePicker(m_previousPicker);
        SetImportPreviewRunner(m_previousRunner);
    }

    void Open(const QList<TFillUp>& fillUps = CarLog(), const QString& vehicle = kCar) {
        log = std::make_unique<TFuelLog>(folder.FilePath(QStringLiteral("kdlc.sqlite")));
        log->AddAll(fillUps);
        window = std::make_unique<TLogWindow>(*log, vehicle);
        window->OnLogChanged = [this] { ++changes; };
    }
    // Imports the file `name` holding `bytes` through the preview.
    void Import(const char* name, const QByteArray& bytes) {
        picked = folder.Write(QString::fromLatin1(name), bytes);
        filter = 0;
        window->ImportCsv();
    }
    const TShown& LastPreview() const { return previews.back(); }

    TTempFolder folder;
    std::unique_ptr<TFuelLog> log;
    std::unique_ptr<TLogWindow> window;
    int changes = 0;
    std::vector<QString> messages;
    std::vector<TShown> previews;
    std::function<void(TImportPreviewDialog&)> inPreview = [](TImportPreviewDialog& dialog) {
        dialog.ImportButton().click();
    };
    QString picked;
    int filter = 0;

private:
    TDialogPresenter m_previousPresenter;
    TCsvFilePicker m_previousPicker;
    TImportPreviewRunner m_previousRunner;
};

// --- Previewed, added, added again, taken back ---------------------------------------------

TEST_F(LogWindowImport, AFileOfTheOtherTrackerIsPreviewedAddedOnceAndTakenBackWhole) {
    Open();
    const QList<TFillUp> before = log->FillUps();
    Import("records.csv", kLubeLoggerRecords);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(LastPreview().Kind, "Read as: LubeLogger fuel records");
    EXPECT_EQ(LastPreview().Vehicles, QStringList{"car: in the log, 2 fill-ups to add"});
    EXPECT_THAT(LastPreview().Rows,
                ElementsAre(QStringList{"2026-03-01", "car", "2500", "2900", "30", "1.500", "45",
                                        "", "", "motorway"},
                            QStringList{"2026-03-15", "car", "2900", "3300", "28", "1.500", "42",
                                        "", "", "#winter"}));
    EXPECT_EQ(LastPreview().Duplicates, "Fill-ups the log or the file holds already, skipped: 0");
    EXPECT_EQ(LastPreview().ImportText, "&Import 2 fill-ups");
    EXPECT_EQ(log->FillUps(kCar).size(), 6);
    EXPECT_EQ(window->Table().model()->rowCount(), 6);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(messages, std::vector<QString>{"Fill-ups added from " + picked + ": 2."});
    EXPECT_EQ(window->UndoButton().toolTip(),
              "Take back the last import: 2 fill-ups from records.csv (Ctrl+Z)");

    // The same file again: nothing to add, and Import cannot be pressed.
    messages.clear();
    Import("records.csv", kLubeLoggerRecords);
    EXPECT_EQ(LastPreview().Duplicates, "Fill-ups the log or the file holds already, skipped: 2");
    EXPECT_TRUE(LastPreview().Rows.isEmpty());
    EXPECT_FALSE(LastPreview().ImportEnabled);
    EXPECT_EQ(log->FillUps(kCar).size(), 6);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(messages.empty());

    window->UndoLast();
    EXPECT_EQ(log->FillUps(), before);
    EXPECT_EQ(window->Table().model()->rowCount(), 4);
    EXPECT_FALSE(window->CanUndo());
    EXPECT_EQ(changes, 2);
}

// Rows of other vehicles, and a vehicle the log lacks: the preview and the message say so,
// and Undo takes back the rows the window does not show too, and the vehicle it created.
TEST_F(LogWindowImport, AnImportBeyondTheWindowsVehicleSaysSoAndIsTakenBackWhole) {
    Open();
    const QList<TFillUp> before = log->FillUps();
    Import("three.csv", "vehicle,date,begin_odometer,end_odometer,fuel,price_per_unit,total\n"
                        "car,2026-03-01,2500,2900,30,1.5,45\n"
                        "VAN,2026-03-02,500,900,31,1.5,46.5\n"
                        "bike,2026-03-03,0,100,2,1.5,3\n");
    EXPECT_EQ(LastPreview().Kind, "Read as: KDL-Calculator fuel log");
    EXPECT_EQ(LastPreview().Vehicles, (QStringList{"car: in the log, 1 fill-ups to add",
                                                   "van: in the log, 1 fill-ups to add",
                                                   "bike: will be created, 1 fill-ups to add"}));
    EXPECT_EQ(messages, std::vector<QString>{"Fill-ups added from " + picked +
                                             ": 3.\n2 of them went to other vehicles than car.\n"
                                             "Vehicles created: bike."});
    EXPECT_EQ(log->FillUps().size(), 8);
    EXPECT_EQ(window->Table().model()->rowCount(), 5);

    const QStringList vehiclesBefore = QStringList{"car", "van"};
    ASSERT_TRUE(log->Vehicles().contains("bike"));
    window->UndoLast();
    EXPECT_EQ(log->FillUps(), before);
    EXPECT_EQ(log->Vehicles(), vehiclesBefore);
}

// --- Choices in the preview ----------------------------------------------------------------

// Dates whose numbers are all 12 or less cannot tell the day from the month: Import waits
// for the order, and the rows follow it.
TEST_F(LogWindowImport, TheOrderOfDayAndMonthIsChosenBeforeImport) {
    const struct {
        const char* name;
        const char* order;
        QDate first;
    } rows[] = {{"day first", "day before month (24/12)", QDate(2026, 2, 1)},
                {"month first", "month before day (12/24)", QDate(2026, 1, 2)}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TShown chosen;
        inPreview = [&](TImportPreviewDialog& dialog) {
            ChooseWithKeys(dialog.DateOrderBox(), QString::fromLatin1(row.order));
            chosen = Shown(dialog);
            dialog.ImportButton().click();
        };
        Open({});
        Import("dates.csv", "Date,Odometer,FuelConsumed,Cost,IsFillToFull\n"
                            "01/02/2026,2900,30,45,True\n"
                            "03/04/2026,3300,28,42,True\n");
        EXPECT_TRUE(LastPreview().DateOrderShown);
        EXPECT_FALSE(LastPreview().ImportEnabled);
        EXPECT_TRUE(LastPreview().Rows.isEmpty());
        ASSERT_EQ(chosen.Rows.size(), 2);
        EXPECT_EQ(chosen.Rows[0][0], row.first.toString(Qt::ISODate));
        EXPECT_TRUE(chosen.ImportEnabled);
        ASSERT_EQ(log->FillUps(kCar).size(), 2);
        EXPECT_EQ(log->FillUps(kCar)[0].Date, row.first);
        window.reset();
        log.reset();
        QFile::remove(folder.FilePath(QStringLiteral("kdlc.sqlite")));
    }
}

// Another column for a field reads the rows again; a choice that leaves no date is refused
// in the preview, and a better one lets Import go on.
TEST_F(LogWindowImport, ChangingAColumnChangesTheRowsShown) {
    std::vector<TShown> steps;
    inPreview = [&](TImportPreviewDialog& dialog) {
        ChooseWithKeys(dialog.ColumnBox(TImportField::Note), QStringLiteral("6: station"));
        steps.push_back(Shown(dialog));
        ChooseWithKeys(dialog.ColumnBox(TImportField::Date), QStringLiteral("(none)"));
        steps.push_back(Shown(dialog));
        ChooseWithKeys(dialog.ColumnBox(TImportField::Date), QStringLiteral("1: date"));
        steps.push_back(Shown(dialog));
        dialog.ImportButton().click();
    };
    Open();
    Import("other.csv", "date,odometer,litres,total,note,station\n"
                        "2026-03-01,2900,30,45,motorway,North Star\n");
    ASSERT_EQ(LastPreview().Rows.size(), 1);
    EXPECT_EQ(LastPreview().Rows[0].last(), "motorway");
    ASSERT_EQ(steps.size(), 3u);
    ASSERT_EQ(steps[0].Rows.size(), 1);
    EXPECT_EQ(steps[0].Rows[0].last(), "North Star");
    EXPECT_EQ(steps[1].Refusal, "With these columns nothing can be imported:\n"
                                "Line 1: the header names no column for the date.");
    EXPECT_TRUE(steps[1].Rows.isEmpty());
    EXPECT_FALSE(steps[1].ImportEnabled);
    EXPECT_EQ(steps[2].Refusal, "");
    EXPECT_TRUE(steps[2].ImportEnabled);
    ASSERT_EQ(log->FillUps(kCar).size(), 5);
    EXPECT_EQ(log->FillUps(kCar).last().Note, "North Star");
}

// Every control is reached with Tab, a label's key reaches its control, Enter imports from
// anywhere but Cancel, and Esc cancels.
TEST_F(LogWindowImport, ThePreviewIsUsedWithTheKeyboardAlone) {
    const struct {
        const char* name;
        Qt::Key key;
        int carFillUps;
    } rows[] = {{"Enter imports", Qt::Key_Return, 6}, {"Esc cancels", Qt::Key_Escape, 4}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QList<QWidget*> reached;
        QWidget* afterAltD = nullptr;
        inPreview = [&](TImportPreviewDialog& dialog) {
            dialog.ColumnBox(TImportField::Vehicle).setFocus();
            for (int i = 0; i < 30 && !reached.contains(QApplication::focusWidget()); ++i) {
                reached.append(QApplication::focusWidget());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QTest::keyClick(&dialog, Qt::Key_D, Qt::AltModifier);
            afterAltD = QApplication::focusWidget();
            QTest::keyClick(afterAltD, row.key);
            EXPECT_TRUE(reached.contains(&dialog.ImportButton()));
            EXPECT_TRUE(reached.contains(&dialog.CancelButton()));
            EXPECT_TRUE(reached.contains(const_cast<QTableWidget*>(&dialog.RowTable())));
            EXPECT_TRUE(reached.contains(const_cast<QListWidget*>(&dialog.VehicleList())));
            for (int field = 0; field < kImportFieldCount; ++field)
                EXPECT_TRUE(reached.contains(&dialog.ColumnBox(TImportField(field)))) << field;
            EXPECT_EQ(afterAltD, &dialog.ColumnBox(TImportField::Date));
        };
        Open();
        Import("records.csv", kLubeLoggerRecords);
        EXPECT_EQ(log->FillUps(kCar).size(), row.carFillUps);
        window.reset();
        log.reset();
        QFile::remove(folder.FilePath(QStringLiteral("kdlc.sqlite")));
    }
}

// --- Files refused whole --------------------------------------------------------------------

// A file that cannot be read or holds no fill-ups is one message naming the file, with the
// line of the problem; no preview is shown and nothing changes.
TEST_F(LogWindowImport, AFileRefusedWholeIsReportedWithoutAPreview) {
    const struct {
        const char* name;
        std::function<bool(const QString&)> make;
        const char* problem;
    } rows[] = {
        {"fifo", MakeFifo, "The file: the file cannot be read (it is a FIFO, not a file)."},
        {"larger_than_the_limit",
         [](const QString& path) { return MakeSparseFile(path, kCsvFileLimit.Bytes + 1); },
         "The file: the file cannot be read (it is larger than 256 MB, more than any CSV file "
         "holds)."},
        {"not_utf8",
         [](const QString& path) {
             WriteBytes(path, "date,odometer,fuel\n2026-03-01,2900,30\n2026-03-02,3000,\xE9\n");
             return true;
         },
         "Line 3: the byte 0xE9 in column 17 is not UTF-8; save the file as UTF-8."},
        {"empty",
         [](const QString& path) {
             WriteBytes(path, "");
             return true;
         },
         "The file: the file holds no header row."},
    };
    Open();
    const QList<TFillUp> before = log->FillUps();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        picked = folder.FilePath(QString::fromLatin1(row.name));
        ASSERT_TRUE(row.make(picked));
        messages.clear();
        EXPECT_TRUE(ReturnsAlone(picked, [&] { window->ImportCsv(); }));
        EXPECT_EQ(messages, std::vector<QString>{"Nothing was added from " + picked + ":\n" +
                                                 QString::fromUtf8(row.problem)});
    }
    EXPECT_TRUE(previews.empty());
    EXPECT_EQ(log->FillUps(), before);
    EXPECT_EQ(changes, 0);
}

// --- Undo -------------------------------------------------------------------------------------

// Deletions and imports are taken back in the order they were made, the last first, and the
// button says which comes next.
TEST_F(LogWindowImport, UndoTakesBackTheLastActionFirst) {
    Open();
    const QList<TFillUp> before = log->FillUps();
    window->Table().selectRow(0);
    window->DeleteSelected();
    Import("records.csv", kLubeLoggerRecords);
    EXPECT_THAT(window->UndoButton().toolTip().toStdString(), HasSubstr("last import"));
    EXPECT_EQ(log->FillUps(kCar).size(), 5);

    window->UndoLast();
    EXPECT_EQ(log->FillUps(kCar).size(), 3);
    EXPECT_EQ(window->UndoButton().toolTip(), "Bring back the fill-ups deleted last (Ctrl+Z)");
    window->UndoLast();
    EXPECT_EQ(log->FillUps(), before);
    EXPECT_FALSE(window->CanUndo());
}

// Another program deleted an imported fill-up and the log gave its Id to one recorded since:
// Undo takes back the imported fill-ups still there and leaves the new one.
TEST_F(LogWindowImport, UndoOfAnImportLeavesAFillUpRecordedSinceUnderItsId) {
    Open();
    Import("records.csv", kLubeLoggerRecords);
    TFuelLog other(log->Path());
    const TFillUp imported = other.Remove(other.FillUps(kCar).last().Id);
    TFillUp recorded = FillUp("2026-03-20", 2900, 3200, 20);
    recorded.Note = QStringLiteral("recorded elsewhere");
    ASSERT_EQ(other.Add(recorded), imported.Id) << "the log gives the freed Id again";
    window->Reload();

    window->UndoLast();
    EXPECT_EQ(messages.size(), 1u) << "only the import's count";
    const QList<TFillUp> car = log->FillUps(kCar);
    ASSERT_EQ(car.size(), 5);
    EXPECT_EQ(car.last().Note, "recorded elsewhere");
}

// --- Export for another tracker ---------------------------------------------------------------

TEST_F(LogWindowImport, TheExportForTheOtherTrackerComesBackAsDuplicatesOnly) {
    Open();
    const QList<TFillUp> before = log->FillUps();
    picked = folder.FilePath(QStringLiteral("car-records.csv"));
    filter = 2;
    window->ExportCsv();
    EXPECT_TRUE(ReadBytes(picked).startsWith("Date,Odometer,FuelConsumed,"));
    EXPECT_TRUE(messages.empty());

    filter = 0;
    window->ImportCsv();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(LastPreview().Kind, "Read as: LubeLogger fuel records");
    EXPECT_EQ(LastPreview().Duplicates, "Fill-ups the log or the file holds already, skipped: 4");
    EXPECT_TRUE(LastPreview().Refused.isEmpty());
    EXPECT_FALSE(LastPreview().ImportEnabled);
    EXPECT_EQ(log->FillUps(), before);
    EXPECT_EQ(changes, 0);
}

} // namespace
