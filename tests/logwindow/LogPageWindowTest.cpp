// The log window as the Log page opens it: through the page's factory, which this suite sets
// to the window it links instead of loading the module.

#include "calculator/LogPageFixture.h"

#include "localisation/TbsPolyglotManager.h"
#include "logwindow/ConsumptionChart.h"
#include "logwindow/FillUpEntryDialog.h"
#include "logwindow/LogTableModel.h"
#include "logwindow/LogWindow.h"
#include "logwindow/LogWindowOpening.h"
#include "toolkit/controls/TComboBox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

namespace {

class LogPageWindow : public LogPage {
protected:
    void SetUp() override {
        LogPage::SetUp();
        SetLogWindowFactory(&OpenLogWindow);
    }
    void TearDown() override {
        SetLogWindowFactory(nullptr);
        LogPage::TearDown();
    }
};

TEST_F(LogPageWindow, TheLogWindowFollowsWhatThePageRecordsAndGoesWithTheForm) {
    Start();
    CalculateAndRecord("1000", "1100", "10", "2");
    form->openlogbtnClick(form->openlogbtn);
    auto* window = form->Widget()->findChild<TLogWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Model().rowCount(), 1);

    CalculateAndRecord("1100", "1500", "20", "1.5");
    EXPECT_EQ(window->Model().rowCount(), 2);

    form->openlogbtnClick(form->openlogbtn);
    EXPECT_EQ(form->Widget()->findChildren<TLogWindow*>().size(), 1) << "one window, raised";
    delete form; // with the window open: the window goes first, the log after it
}

// Ctrl+N in the main window opens the log window with its entry; what is saved there shows on
// the page.
TEST_F(LogPageWindow, CtrlNEntersAFillUpOfAnyDateFromTheMainWindow) {
    Start();
    CalculateAndRecord("1000", "1100", "10", "2");
    int opened = 0;
    const TFillUpEntryRunner previous = SetFillUpEntryRunner([&](TFillUpEntryDialog& dialog) {
        ++opened;
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.NumberEdit(TFillUpEntryDialog::TNumberField::Odometer)
            .setText(QStringLiteral("1500"));
        dialog.NumberEdit(TFillUpEntryDialog::TNumberField::Fuel).setText(QStringLiteral("20"));
        QTest::keyClick(&dialog.NumberEdit(TFillUpEntryDialog::TNumberField::Fuel), Qt::Key_Return);
        return dialog.result() == QDialog::Accepted;
    });
    form->Show();
    form->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    QTest::keyClick(form->Widget(), Qt::Key_N, Qt::ControlModifier);
    SetFillUpEntryRunner(previous);
    EXPECT_EQ(opened, 1);
    auto* window = form->Widget()->findChild<TLogWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Model().rowCount(), 2);
    EXPECT_EQ(Totals()[0], "500.0 km") << "the page follows";
}

// The log window opens where it was closed last, kept in the settings file; a place off every
// screen is fitted back onto one.
TEST_F(LogPageWindow, TheLogWindowOpensWhereItWasClosed) {
    Start();
    CalculateAndRecord("1000", "1100", "10", "2");
    const auto opened = [this] {
        form->openlogbtnClick(form->openlogbtn);
        return form->Widget()->findChild<TLogWindow*>();
    };
    TLogWindow* window = opened();
    ASSERT_NE(window, nullptr);
    window->resize(700, 500);
    window->move(30, 20);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(SettingsBytes().contains("[LogWindow]\nTop=20\nLeft=30\nHeight=500\nWidth=700\n"))
        << SettingsBytes().toStdString();

    window = opened();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->pos(), QPoint(30, 20));
    EXPECT_EQ(window->size(), QSize(700, 500));
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    WriteSettings("[LogWindow]\nTop=-5000\nLeft=90000\nHeight=500\nWidth=700\n");
    window = opened();
    ASSERT_NE(window, nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(QRect(window->pos(), window->size()))) << window->pos().x();
}

// What a segment a missed fill leaves unknown drove, filled and paid is in the page's totals;
// its ratios are those of the known segments alone.
TEST_F(LogPageWindow, AFillMarkedMissedInTheWindowLeavesThePagesRatios) {
    WriteSettings("[Settings]\nDecimal=3\n");
    Start();
    CalculateAndRecord("1000", "1100", "10", "2");
    CalculateAndRecord("1100", "1500", "20", "1.50");
    form->openlogbtnClick(form->openlogbtn);
    auto* window = form->Widget()->findChild<TLogWindow*>();
    ASSERT_NE(window, nullptr);
    QAbstractItemModel& table = *window->Table().model();
    ASSERT_EQ(table.index(1, TLogTableModel::BeginOdometerColumn).data().toString(), "1100.0");
    EXPECT_EQ(Totals(),
              QStringList({"500.0 km", "30.00 L", "16.67 km/L", "6.00 L/100 km", "0.100 /km"}));

    table.setData(table.index(1, TLogTableModel::MissedColumn), Qt::Checked, Qt::CheckStateRole);
    QCoreApplication::sendPostedEvents();
    // The first tankful alone: 100 driven on 10 for 20.
    EXPECT_EQ(Totals(),
              QStringList({"500.0 km", "30.00 L", "10.00 km/L", "10.00 L/100 km", "0.200 /km"}));
}

// The log window's texts and the first vehicle's name are translated with the form's, and an
// open window takes a new language at once.
TEST_F(LogPageWindow, TheLogWindowAndTheFirstVehicleSpeakTheChosenLanguage) {
    for (const char* language : {"English", "German"})
        WriteBytes(ExecutableDir() + QStringLiteral("/language/%1.lng").arg(language),
                   ReadBytes(QStringLiteral(KDL_SOURCE_DIR "/language/%1.lng").arg(language)));
    TTestedMainForm::s_wishes.CommandLine = QStringLiteral("German");
    Start();
    TTestedMainForm::s_wishes = {};
    OpenLogPage();
    EXPECT_EQ(form->vehiclebox->Items(), QStringList{"Mein Fahrzeug"});
    CalculateAndRecord("1000", "1100", "10", "2");
    form->openlogbtnClick(form->openlogbtn);
    auto* window = form->Widget()->findChild<TLogWindow*>();
    ASSERT_NE(window, nullptr);
    const auto shown = [window] {
        QStringList texts = {
            window->windowTitle(), window->Model().headerData(0, Qt::Horizontal).toString(),
            window->Model().data(window->Model().index(0, 7)).toString(),
            window->Model().headerData(TLogTableModel::MissedColumn, Qt::Horizontal).toString(),
            window->Chart().Line(TChartLine::FuelPer100Average).name()};
        for (const QPushButton* button : window->findChildren<QPushButton*>())
            texts += button->text();
        return texts;
    };
    EXPECT_EQ(shown(), QStringList({"Tankbuch: Mein Fahrzeug", "Datum", "", "Verpasst",
                                    "Mittel über 3", "Tankfüllung &hinzufügen…", "&Löschen",
                                    "&Rückgängig", "CSV &exportieren…", "CSV &importieren…"}));

    form->lngmanager->SetCurrentLang(QStringLiteral("English"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(shown(),
              QStringList({"Fuel log: Mein Fahrzeug", "Date", "", "Missed", "average of 3",
                           "&Add a fill-up…", "&Delete", "&Undo", "&Export CSV…", "&Import CSV…"}))
        << "the vehicle keeps the name it was recorded under";
}

} // namespace
