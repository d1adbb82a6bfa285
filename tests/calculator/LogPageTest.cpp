#include "MainFormFixture.h"

#include "calculator/ConsumptionChart.h"
#include "calculator/LogTableModel.h"
#include "calculator/LogWindow.h"
#include "fuellog/TFuelLog.h"
#include "localisation/TbsPolyglotManager.h"
#include "toolkit/InputQuery.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TLabel.h"
#include "toolkit/TLbSpeedButton.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TStrings.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineSeries>
#include <QPushButton>

namespace {

// The main form with its fuel log beside its settings file, in the test's folder.
class LogPage : public MainForm {
protected:
    QString LogPath() const { return FuelLogFilePath(ExecutableDir()); }
    void Type(const char* begin, const char* end, const char* fuel, const char* price) {
        for (auto [edit, text] : {std::pair{form->begodo, begin},
                                  {form->endodo, end},
                                  {form->filled, fuel},
                                  {form->price, price}})
            edit->SetText(QString::fromLatin1(text));
    }
    void CalculateAndRecord(const char* begin, const char* end, const char* fuel,
                            const char* price) {
        Type(begin, end, fuel, price);
        form->calcbtnClick(form->calcbtn);
        ASSERT_TRUE(form->recordbtn->Enabled());
        form->recordbtnClick(form->recordbtn);
    }
    void OpenLogPage() {
        form->tabs->SetActivePage(form->tab);
        form->tabs->SetActivePage(form->logtab);
    }
    QStringList Totals() const {
        QStringList texts;
        for (TEdit* edit :
             {form->totdist, form->totfuel, form->totmpg, form->totper100, form->totcost})
            texts += edit->Text();
        return texts;
    }
};

TEST_F(LogPage, RecordsOnlyATankfulJustCalculatedFromAllFourInputs) {
    Start();
    EXPECT_FALSE(form->recordbtn->Enabled());
    EXPECT_TRUE(form->recordhint->Visible());

    Type("1000", "1450", "30", "1.8");
    form->calcbtnClick(form->calcbtn);
    EXPECT_TRUE(form->recordbtn->Enabled());
    EXPECT_FALSE(form->recordhint->Visible());

    for (TEdit* input : {form->begodo, form->endodo, form->filled, form->price}) {
        SCOPED_TRACE(input->Name().toStdString());
        form->calcbtnClick(form->calcbtn);
        input->SetText(input->Text() + QStringLiteral("1"));
        EXPECT_FALSE(form->recordbtn->Enabled()) << "the results no longer belong to the inputs";
    }

    form->price->SetText({});
    form->calcbtnClick(form->calcbtn);
    EXPECT_FALSE(form->recordbtn->Enabled()) << "Calculate did nothing without a price";
    form->price->SetText("x");
    EXPECT_FALSE(form->recordbtn->Enabled());
}

TEST_F(LogPage, RecordsTheTextsAsTypedAndShowsTotalsDividedNotAveraged) {
    WriteSettings("[Settings]\nDecimal=3\n");
    Start();
    ASSERT_FALSE(QFile::exists(LogPath()));
    OpenLogPage();
    EXPECT_FALSE(QFile::exists(LogPath())) << "looking at an empty log creates nothing";

    CalculateAndRecord("1000", "1100", "10", "2");
    CalculateAndRecord("1100", "1500", "20", "1.50");
    EXPECT_FALSE(form->recordbtn->Enabled()) << "a tankful is recorded once";

    const TFuelLog log(LogPath());
    const QList<TFillUp> fillUps = log.FillUps();
    ASSERT_EQ(fillUps.size(), 2);
    EXPECT_EQ(fillUps[1].PricePerUnit.Text, "1.50");
    EXPECT_EQ(fillUps[1].Total.Text, "30");
    EXPECT_EQ(fillUps[1].Date, QDate::currentDate());
    EXPECT_EQ(fillUps[1].Vehicle, form->vehiclebox->SelectedItem());

    // 500 driven on 30 for 50: 16.667 per unit (not the mean of 10 and 20), 6 per 100, 0.1.
    EXPECT_EQ(Totals(), QStringList({"500.000", "30.000", "16.667", "6.000", "0.100"}));
    EXPECT_TRUE(form->lastfills->Lines()->Text().startsWith(
        QDate::currentDate().toString(Qt::ISODate) + "   400   20"));
}

TEST_F(LogPage, AnUnusableLogIsShownOnItsPageAndNeverTouched) {
    const QByteArray garbage = "this is not a fuel log\n";
    WriteBytes(LogPath(), garbage);
    Start();
    OpenLogPage();
    EXPECT_TRUE(form->lastfills->Lines()->Text().contains(LogPath()))
        << form->lastfills->Lines()->Text().toStdString();
    EXPECT_FALSE(form->openlogbtn->Enabled());
    EXPECT_EQ(Totals(), QStringList({"", "", "", "", ""}));

    Type("1000", "1450", "30", "1.8");
    form->calcbtnClick(form->calcbtn);
    EXPECT_EQ(form->distance->Text(), "450.00") << "the calculator works whatever the log";
    form->recordbtnClick(form->recordbtn);
    EXPECT_EQ(ReadBytes(LogPath()), garbage);
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(LogPage, TheLogWindowFollowsWhatThePageRecordsAndGoesWithTheForm) {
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

TEST_F(LogPage, AddsAVehicleByNameAndChoosesIt) {
    QList<std::optional<QString>> answers;
    QStringList prompts;
    const TInputPresenter previous = SetInputPresenter([&](const TInputRequest& request) {
        prompts += request.Prompt;
        return answers.takeFirst();
    });
    const auto add = [&](std::optional<QString> answer) {
        answers = {std::move(answer)};
        form->addvehiclebtnClick(form->addvehiclebtn);
        return std::pair(form->vehiclebox->Items(), form->vehiclebox->SelectedItem());
    };
    using Shown = std::pair<QStringList, QString>;
    Start();
    OpenLogPage();
    EXPECT_EQ(add(std::nullopt), Shown({"My vehicle"}, "My vehicle"));
    EXPECT_EQ(add(QStringLiteral(" \t")), Shown({"My vehicle"}, "My vehicle"));
    EXPECT_FALSE(QFile::exists(LogPath())) << "nothing asked to be kept";
    EXPECT_EQ(prompts.value(0), "Name of the vehicle:");

    EXPECT_EQ(add(QStringLiteral(" Van\n")), Shown({"Van"}, "Van"))
        << "named before its first fill-up, it replaces the unrecorded first vehicle";
    CalculateAndRecord("1000", "1100", "10", "2");
    EXPECT_EQ(add(QStringLiteral("Car")), Shown({"Van", "Car"}, "Car"));
    EXPECT_TRUE(form->lastfills->Lines()->Text().trimmed().isEmpty()) << "the new one's log";
    EXPECT_EQ(add(QStringLiteral("VAN")), Shown({"Van", "Car"}, "Van")) << "no second Van";
    EXPECT_FALSE(form->lastfills->Lines()->Text().trimmed().isEmpty());
    EXPECT_EQ(TFuelLog(LogPath()).Vehicles(), QStringList({"Van", "Car"}));
    SetInputPresenter(previous);
}

// The log window's texts and the first vehicle's name are translated with the form's, and an
// open window takes a new language at once.
TEST_F(LogPage, TheLogWindowAndTheFirstVehicleSpeakTheChosenLanguage) {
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
        QStringList texts = {window->windowTitle(),
                             window->Model().headerData(0, Qt::Horizontal).toString(),
                             window->Model().data(window->Model().index(0, 7)).toString(),
                             window->Chart().Line(TChartLine::FuelPer100Average).name()};
        for (const QPushButton* button : window->findChildren<QPushButton*>())
            texts += button->text();
        return texts;
    };
    EXPECT_EQ(shown(),
              QStringList({"Tankbuch: Mein Fahrzeug", "Datum", "", "Mittel über 3", "&Löschen",
                           "&Rückgängig", "CSV &exportieren…", "CSV &importieren…"}));

    form->lngmanager->SetCurrentLang(QStringLiteral("English"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(shown(), QStringList({"Fuel log: Mein Fahrzeug", "Date", "", "average of 3",
                                    "&Delete", "&Undo", "&Export CSV…", "&Import CSV…"}))
        << "the vehicle keeps the name it was recorded under";
}

} // namespace
