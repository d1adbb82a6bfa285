/*
 * Tests the Log page through the form's controls and handlers, and checks the result twice: in
 * what the page shows and in the log file, opened again with a TFuelLog of the test's own. Most
 * tests follow one path: Start(), type and calculate a tankful, record it, then compare. Questions
 * the form asks are answered by presenters that a test or fixture installs and later puts back,
 * because they refer to its own variables. LogInUse adds a second holder of the log, to check what
 * happens between a question and its answer.
 */
#include "LogPageFixture.h"

#include "calculator/VehicleUnitsDialog.h"
#include "calculator/logwindowhost/LogDisplay.h"
#include "calculator/logwindowhost/LogWindowLoader.h"
#include "fuellog/TFuelLog.h"
#include "localisation/TbsPolyglotManager.h"
#include "toolkit/Dialogs.h"
#include "toolkit/InputQuery.h"
#include "toolkit/components/TStrings.h"
#include "toolkit/controls/TComboBox.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TLbSpeedButton.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/controls/TPageControl.h"

#include "support/HeldLog.h"
#include "support/TableRows.h"

#include <gmock/gmock.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>

namespace {

using TableRows::PrintTo;

TEST_F(LogPage, RecordsOnlyATankfulJustCalculatedFromAllFourInputs) {
    Start();
    EXPECT_FALSE(form->recordbtn->Enabled());
    EXPECT_TRUE(form->recordhint->Visible());

    Type("1000", "1450", "30", "1.8");
    form->calcbtnClick(form->calcbtn);
    EXPECT_TRUE(form->recordbtn->Enabled());
    EXPECT_FALSE(form->recordhint->Visible());

    // Each round calculates again before its edit, so that the edit is what disables the button.
    // The edits add up: after the first round the beginning reads 10001 instead of 1000.
    for (TEdit* input : {form->begodo, form->endodo, form->filled, form->price}) {
        SCOPED_TRACE(input->Name().toStdString());
        form->calcbtnClick(form->calcbtn);
        input->SetText(input->Text() + QStringLiteral("1"));
        EXPECT_FALSE(form->recordbtn->Enabled()) << "the results no longer belong to the inputs";
    }

    // An empty price makes the calculation incomplete, so the button stays as the edit left it.
    form->price->SetText({});
    form->calcbtnClick(form->calcbtn);
    EXPECT_FALSE(form->recordbtn->Enabled()) << "Calculate did nothing without a price";
    form->price->SetText("x");
    EXPECT_FALSE(form->recordbtn->Enabled());
}

TEST_F(LogPage, RecordsTheTextsAsTypedAndShowsTotalsDividedNotAveraged) {
    // Three decimals are set for the calculator, so the totals expected below show that the page
    // does not take its decimals from this setting.
    WriteSettings("[Settings]\nDecimal=3\n");
    Start();
    ASSERT_FALSE(QFile::exists(LogPath()));
    OpenLogPage();
    EXPECT_FALSE(QFile::exists(LogPath())) << "looking at an empty log creates nothing";

    CalculateAndRecord("1000", "1100", "10", "2");
    CalculateAndRecord("1100", "1500", "20", "1.50");
    EXPECT_FALSE(form->recordbtn->Enabled()) << "a tankful is recorded once";

    // Reads the file afresh, so the checks see what was stored and not what the form remembers.
    const TFuelLog log(LogPath());
    const QList<TFillUp> fillUps = log.FillUps();
    ASSERT_EQ(fillUps.size(), 2);
    // The price keeps the zero that was typed, while the total is worked out: 20 times 1.50 gives
    // "30".
    EXPECT_EQ(fillUps[1].PricePerUnit.Text, "1.50");
    EXPECT_EQ(fillUps[1].Total.Text, "30");
    EXPECT_EQ(fillUps[1].Date, QDate::currentDate());
    EXPECT_EQ(fillUps[1].Vehicle, form->vehiclebox->SelectedItem());

    // 500 driven on 30 for 50: 16.667 per unit (not the mean of 10 and 20), 6 per 100, 0.1.
    // In the vehicle's units, each kind of figure with its own decimals.
    EXPECT_EQ(Totals(),
              QStringList({"500.0 km", "30.00 L", "16.67 km/L", "6.00 L/100 km", "0.100 /km"}));
    // The second tankful, 1100 to 1500, heads the list: the newest comes first.
    EXPECT_TRUE(form->lastfills->Lines()->Text().startsWith(
        QDate::currentDate().toString(Qt::ISODate) + "   400.0 km   20.00 L"));
}

TEST_F(LogPage, AnUnusableLogIsShownOnItsPageAndNeverTouched) {
    // Kept in a variable so that the file can be compared byte for byte at the end.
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
    // Calls the handler directly, so it has to leave the file alone even when it is reached
    // without a press of the button. No message box may appear either.
    form->recordbtnClick(form->recordbtn);
    EXPECT_EQ(ReadBytes(LogPath()), garbage);
    EXPECT_TRUE(dialogs.empty());
}

// The log window's module beside the program, as a user might have broken it.
struct ModuleCase {
    const char* name;
    // The file put in the module's place: none, some bytes, or another module built for this
    // test.
    std::optional<QByteArray> bytes;
    // When set, `bytes` stays empty: both would fill the same path, and QFile::copy() refuses to
    // replace a file that exists.
    bool foreignModule;
    const char* reason; // what the error box says is wrong
};

const ModuleCase kModuleCases[] = {
    {"Missing", std::nullopt, false, "is missing"},
    {"NotALibrary", QByteArray("this is no library\n"), false, "Cannot load library"},
    {"AnotherLibrary", std::nullopt, true, "is not the log window's module"},
};

// LogPage is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class LogWindowModule : public LogPage, public testing::WithParamInterface<ModuleCase> {};

TEST_P(LogWindowModule, ThatCannotBeLoadedIsReportedAndTheCalculatorGoesOn) {
    // The full path is kept because the error text has to name it.
    const QString module = QDir(ExecutableDir()).filePath(kLogWindowModule);
    if (GetParam().bytes)
        WriteBytes(module, *GetParam().bytes);
    if (GetParam().foreignModule) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(KDL_FOREIGN_MODULE), module));
    }
    Start();
    CalculateAndRecord("1000", "1100", "10", "2");

    form->openlogbtn->Click();
    // Taking the texts also empties the list, so the second attempt at the end can again expect
    // exactly one.
    const std::vector<QString> texts = TakeDialogTexts();
    ASSERT_EQ(texts.size(), 1u);
    const std::string text = texts[0].toStdString();
    EXPECT_TRUE(texts[0].startsWith("The log window cannot be opened: ")) << text;
    EXPECT_TRUE(texts[0].contains(module)) << text;
    EXPECT_TRUE(texts[0].contains(GetParam().reason)) << text;
    EXPECT_EQ(QApplication::topLevelWidgets().count(form->Widget()), 1) << "no other window";

    // Recording goes on after the failure: 100 from the first tankful and 400 from this one make
    // the 500.0 km on the page.
    CalculateAndRecord("1100", "1500", "20", "1.5");
    EXPECT_EQ(form->distance->Text(), "400.00");
    EXPECT_EQ(form->totdist->Text(), "500.0 km") << "the page still shows the log";
    form->openlogbtn->Click();
    EXPECT_EQ(TakeDialogTexts().size(), 1u) << "tried again, and reported again";
}

INSTANTIATE_TEST_SUITE_P(Broken, LogWindowModule, testing::ValuesIn(kModuleCases), RowName());

TEST_F(LogPage, AddsAVehicleByNameAndChoosesIt) {
    QList<std::optional<QString>> answers;
    QStringList prompts;
    // Each add() supplies one answer and takeFirst() needs a list that is not empty, so the form
    // may ask just once per click. The prompts are kept to check the wording.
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
    // An empty optional stands for a cancelled question, and a name of blanks counts as no name.
    // Both leave the vehicle that is shown but not yet stored.
    EXPECT_EQ(add(std::nullopt), Shown({"My vehicle"}, "My vehicle"));
    EXPECT_EQ(add(QStringLiteral(" \t")), Shown({"My vehicle"}, "My vehicle"));
    EXPECT_FALSE(QFile::exists(LogPath())) << "nothing asked to be kept";
    EXPECT_EQ(prompts.value(0), "Name of the vehicle:");

    EXPECT_EQ(add(QStringLiteral(" Van\n")), Shown({"Van"}, "Van"))
        << "named before its first fill-up, it replaces the unrecorded first vehicle";
    CalculateAndRecord("1000", "1100", "10", "2");
    // Van has a fill-up by now, so the new name is added beside it instead of replacing it.
    EXPECT_EQ(add(QStringLiteral("Car")), Shown({"Van", "Car"}, "Car"));
    EXPECT_TRUE(form->lastfills->Lines()->Text().trimmed().isEmpty()) << "the new one's log";
    // Names are compared without regard to case: "VAN" chooses the existing Van and keeps its
    // spelling.
    EXPECT_EQ(add(QStringLiteral("VAN")), Shown({"Van", "Car"}, "Van")) << "no second Van";
    EXPECT_FALSE(form->lastfills->Lines()->Text().trimmed().isEmpty());
    EXPECT_EQ(TFuelLog(LogPath()).Vehicles(), QStringList({"Van", "Car"}));
    SetInputPresenter(previous);
}

// A reading that runs backwards is to be mended, not kept out of every figure unseen.
TEST_F(LogPage, RefusesATankfulWhoseEndIsBelowItsBeginningSayingWhy) {
    QStringList shown;
    const TDialogPresenter previous = SetDialogPresenter([&](const TDialogRequest& request) {
        shown += request.Text;
        return TMsgDlgBtn::mbOK;
    });
    Start();
    OpenLogPage();
    // Calculating with a distance of 1000 - 1500 = -500 still enables the button; the refusal
    // comes when the tankful is recorded.
    Type("1500", "1000", "30", "1.8");
    form->calcbtnClick(form->calcbtn);
    ASSERT_TRUE(form->recordbtn->Enabled());
    form->recordbtnClick(form->recordbtn);
    // Put back before the assertion below can leave the test, since the presenter refers to the
    // local `shown`.
    SetDialogPresenter(previous);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_THAT(shown[0].toStdString(), testing::HasSubstr("ending odometer reading is below"));
    EXPECT_FALSE(QFile::exists(LogPath())) << "nothing was recorded";
    EXPECT_TRUE(form->recordbtn->Enabled()) << "the tankful waits to be mended";
}

// The vehicle last chosen is chosen again at the next start; its name shows whole as a tip.
TEST_F(LogPage, RemembersTheVehicleChosenLast) {
    {
        // The block ends this log's life before the form starts and opens the same file.
        TFuelLog log(LogPath());
        log.AddVehicle(QStringLiteral("Van"));
        log.AddVehicle(QStringLiteral("Volkswagen Transporter T6.1 Kombi"));
    }
    Start();
    OpenLogPage();
    // With no earlier choice to go by, the vehicle added first is chosen.
    EXPECT_EQ(form->vehiclebox->SelectedItem(), "Van");
    form->vehiclebox->SetItemIndex(1);
    // The test calls the change handler itself, as a choice made by the user would; this is the
    // step that has to store the choice.
    form->vehicleboxChange(form->vehiclebox);
    EXPECT_EQ(form->vehiclebox->Widget()->toolTip(), "Volkswagen Transporter T6.1 Kombi");
    // A second Start() stands for the next run of the program, so the choice has to come from what
    // the first one stored.
    Start();
    OpenLogPage();
    EXPECT_EQ(form->vehiclebox->SelectedItem(), "Volkswagen Transporter T6.1 Kombi");
}

// A vehicle renamed keeps its fill-ups; one deleted goes with them after the user agreed to
// the number named, and comes back from the same menu.
TEST_F(LogPage, RenamesDeletesAndRestoresTheChosenVehicle) {
    QList<std::optional<QString>> names;
    const TInputPresenter previousInput =
        SetInputPresenter([&](const TInputRequest&) { return names.takeFirst(); });
    QStringList asked;
    // Captured by reference, so changing it later changes the reply to the next question.
    TMsgDlgBtn answer = TMsgDlgBtn::mbNo;
    const TDialogPresenter previousDialog = SetDialogPresenter([&](const TDialogRequest& request) {
        asked += request.Text;
        return answer;
    });
    Start();
    OpenLogPage();
    CalculateAndRecord("1000", "1100", "10", "2");
    CalculateAndRecord("1100", "1500", "20", "1.50");
    // The blanks around the name are to be dropped: "  Golf  " is stored as "Golf".
    names = {QStringLiteral("  Golf  ")};
    form->renamevehicleClick();
    EXPECT_EQ(form->vehiclebox->Items(), QStringList({"Golf"}));
    EXPECT_EQ(TFuelLog(LogPath()).FillUps(QStringLiteral("Golf")).size(), 2);

    form->deletevehicleClick(); // answered No
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], "Delete the vehicle Golf and its 2 fill-ups from the log?");
    EXPECT_EQ(TFuelLog(LogPath()).Vehicles(), QStringList({"Golf"}));
    answer = TMsgDlgBtn::mbYes;
    form->deletevehicleClick();
    // The file holds no vehicle now, while the box falls back to the unrecorded "My vehicle" and
    // the totals go blank.
    EXPECT_TRUE(TFuelLog(LogPath()).Vehicles().isEmpty());
    EXPECT_EQ(form->vehiclebox->Items(), QStringList({"My vehicle"}));
    EXPECT_EQ(Totals(), QStringList({"", "", "", "", ""}));

    form->undodeletevehicleClick();
    EXPECT_EQ(form->vehiclebox->SelectedItem(), "Golf");
    // Both fill-ups return with the vehicle, so the distance is 100 + 400 = 500 again.
    EXPECT_EQ(TFuelLog(LogPath()).FillUps(QStringLiteral("Golf")).size(), 2);
    EXPECT_EQ(Totals()[0], "500.0 km");
    SetInputPresenter(previousInput);
    SetDialogPresenter(previousDialog);
}

// The page's buttons take the focus in turn and are pressed with Alt and their key, or with
// Enter, unlike the calculator's picture buttons.
TEST_F(LogPage, IsWorkedFromTheKeyboard) {
    Start();
    form->Show();
    form->Widget()->activateWindow();
    // Keyboard focus needs an active window; without one focusWidget() may be null and the key
    // clicks below would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    Type("1000", "1100", "10", "2");
    // Tab passes over disabled widgets, so the tankful has to be calculated before the walk can
    // reach the record button.
    QTest::keyClick(form->begodo->Widget(), Qt::Key_Return); // calculates
    OpenLogPage();
    form->vehiclebox->Widget()->setFocus();
    QList<QWidget*> reached;
    // The order of the stops is not checked, just that each button is reached within twelve steps.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget());
    }
    for (TLbSpeedButton* button : {form->addvehiclebtn, form->recordbtn, form->openlogbtn})
        EXPECT_TRUE(reached.contains(button->Widget())) << button->Name().toStdString();
    EXPECT_EQ(form->calcbtn->Widget()->focusPolicy(), Qt::NoFocus);

    ASSERT_TRUE(form->recordbtn->Enabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
    // A button's key presses it as a click does, drawn down for a moment first.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->recordbtn->Enabled(); }, 2000));
    EXPECT_EQ(TFuelLog(LogPath()).FillUps().size(), 1) << "Alt+R recorded the tankful";
    QAccessibleInterface* record = QAccessible::queryAccessibleInterface(form->recordbtn->Widget());
    EXPECT_EQ(record->text(QAccessible::Name), "Record this tankful");
}

// The units dialog gives the vehicle its units and currency, kept in the log, and the program
// its consumption form, kept in the settings file.
TEST_F(LogPage, ChoosesTheVehiclesUnitsAndTheProgramsConsumptionForm) {
    Start();
    OpenLogPage();
    CalculateAndRecord("1000", "1100", "10", "2");
    const auto choose = [](int distance, int fuel, const char* currency, int form) {
        // The dialog blocks its caller while it is open, so the choices are queued first and run
        // inside the dialog's own event loop. They are captured by value because choose() has
        // returned by then.
        QTimer::singleShot(0, [=] {
            auto* dialog = qobject_cast<TVehicleUnitsDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->DistanceBox().setCurrentIndex(distance);
            dialog->FuelBox().setCurrentIndex(fuel);
            // The currency is found by its code rather than its place in the list, so a new
            // currency does not shift the choice.
            dialog->CurrencyBox().setCurrentIndex(
                dialog->CurrencyBox().findData(QString::fromLatin1(currency)));
            dialog->FormBox().setCurrentIndex(form);
            dialog->accept();
        });
    };
    choose(1, 1, "USD", 2); // miles, US gallons, dollars; mpg (US)
    form->vehicleunitsClick();
    const TVehicleUnits units{TDistanceUnit::Mile, TFuelUnit::UsGallon, QStringLiteral("USD")};
    EXPECT_EQ(TFuelLog(LogPath()).VehicleUnits(form->vehiclebox->SelectedItem()), units);
    // The numbers typed are not converted, they just take the new units: 100 on 10 gives 10 per
    // gallon and 10 per 100 miles, and a cost of 10 * 2 = 20 over 100 miles gives 0.200.
    EXPECT_EQ(Totals(), QStringList({"100.0 mi", "10.00 US gal", "10.00 mi/US gal",
                                     "10.00 US gal/100 mi", "0.200 $/mi"}));
    EXPECT_EQ(LogDisplay().ConsumptionForm(), TConsumptionForm::MpgUs);
    EXPECT_TRUE(SettingsBytes().contains("Consumption=mpg US"));
    // The display settings are not part of the fixture, so the form chosen here is set back by
    // hand for the tests that follow.
    LogDisplay().SetConsumptionForm(TConsumptionForm::LitresPer100Km);
}

// --- A log another program holds ------------------------------------------------------------

// The Log page over a log that holds one fill-up, which another program (a `sqlite3` shell left
// in "BEGIN EXCLUSIVE", say) then holds; dialogs are answered from a list, Cancel once it is
// used up, after a hook that stands for what the user does meanwhile.
class LogInUse : public LogPage {
protected:
    // The order matters: the presenter is in place before the form starts, and the first tankful
    // is recorded before the log is held, or that recording would already raise the question.
    void SetUp() override {
        LogPage::SetUp();
        m_outer = SetDialogPresenter([this](const TDialogRequest& request) {
            dialogs.push_back(request);
            // Runs before the answer is read, so a hook that releases the log does so while the
            // question is still open and Retry then finds it free.
            if (beforeAnswer)
                beforeAnswer();
            if (answers.empty())
                return TMsgDlgBtn::mbCancel;
            const TMsgDlgBtn answer = answers.front();
            answers.pop_front();
            return answer;
        });
        Start();
        CalculateAndRecord("1000", "1100", "10", "2");
        other = std::make_unique<THeldLog>(LogPath());
        ASSERT_TRUE(other->Held());
    }
    void TearDown() override {
        // Lets go of the log first, then removes the presenter, which refers to this fixture and
        // must not outlive it.
        other.reset();
        SetDialogPresenter(m_outer);
        LogPage::TearDown();
    }

    // Opens the log anew on each call, also while it is held: the Cancel test counts before the
    // release and so relies on reading still being possible.
    int FillUpsRecorded() const { return int(TFuelLog(LogPath()).FillUps().size()); }
    void ExpectTheQuestion(const TDialogRequest& dialog) const {
        EXPECT_EQ(dialog.Text, "The fuel log " + LogPath() + " is in use by another program.");
        EXPECT_EQ(dialog.Caption, kTitle);
        EXPECT_EQ(dialog.Buttons,
                  (std::vector<TMsgDlgBtn>{TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbCancel}));
    }

    std::unique_ptr<THeldLog> other;
    // Used from the front, one per question. A question too many gets Cancel instead of looping
    // for ever, and shows up in the size of `dialogs`.
    std::deque<TMsgDlgBtn> answers;
    std::function<void()> beforeAnswer;

private:
    TDialogPresenter m_outer;
};

TEST_F(LogInUse, RetryOnceTheOtherProgramLetGoRecordsTheTankfulOnce) {
    answers = {TMsgDlgBtn::mbRetry};
    beforeAnswer = [this] { other->Release(); };
    CalculateAndRecord("1100", "1500", "20", "1.5");
    ASSERT_EQ(dialogs.size(), 1u);
    ExpectTheQuestion(dialogs[0]);
    EXPECT_EQ(FillUpsRecorded(), 2);
    EXPECT_FALSE(form->recordbtn->Enabled()) << "recorded";
    EXPECT_EQ(form->totdist->Text(), "500.0 km") << "the page shows it";
}

// Retry while the log is still held asks again; Cancel leaves the log and the form as they
// were, and the tankful can be recorded later.
TEST_F(LogInUse, CancelKeepsTheTankfulOnTheFormToRecordLater) {
    // Retry without a release brings the second question, and Cancel ends the attempt; hence two
    // dialogs.
    answers = {TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbCancel};
    CalculateAndRecord("1100", "1500", "20", "1.5");
    ASSERT_EQ(dialogs.size(), 2u);
    ExpectTheQuestion(dialogs[1]);
    EXPECT_EQ(FillUpsRecorded(), 1);
    EXPECT_TRUE(form->recordbtn->Enabled());
    EXPECT_EQ(form->begodo->Text(), "1100");
    EXPECT_EQ(form->distance->Text(), "400.00");
    // The page still counts the first tankful alone, in step with the single fill-up in the file.
    EXPECT_EQ(form->totdist->Text(), "100.0 km");

    other->Release();
    // Cleared so that an empty list afterwards proves that recording asked nothing this time.
    dialogs.clear();
    form->recordbtnClick(form->recordbtn);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(FillUpsRecorded(), 2);
}

TEST_F(LogInUse, AVehicleNamedMeanwhileIsAddedOnRetry) {
    // The name stays the same however often it is asked for; the single dialog counted below is
    // the question about the log.
    const TInputPresenter previous =
        SetInputPresenter([](const TInputRequest&) { return QStringLiteral("Van"); });
    answers = {TMsgDlgBtn::mbRetry};
    beforeAnswer = [this] { other->Release(); };
    form->addvehiclebtnClick(form->addvehiclebtn);
    SetInputPresenter(previous);
    ASSERT_EQ(dialogs.size(), 1u);
    ExpectTheQuestion(dialogs[0]);
    // "My vehicle" remains because the fixture recorded a fill-up for it, unlike an unrecorded
    // first vehicle, which a new name replaces.
    EXPECT_EQ(TFuelLog(LogPath()).Vehicles(), QStringList({"My vehicle", "Van"}));
    EXPECT_EQ(form->vehiclebox->SelectedItem(), "Van");
}

} // namespace
