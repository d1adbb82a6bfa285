// A fill-up typed into the log window's entry dialog: the price and the total filled from
// each other, fields refused with their reason beside them, a reading that does not fit named
// by the fill it meets, and Enter, Esc and Ctrl+N as a user presses them.

#include "common/DecimalSeparator.h"
#include "fuellog/TFuelLog.h"
#include "fuellog/units/Currency.h"
#include "logwindow/FillUpEntryDialog.h"
#include "logwindow/LogTableModel.h"
#include "logwindow/LogWindow.h"
#include "toolkit/Dialogs.h"

#include "support/HeldLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include <deque>
#include <memory>
#include <vector>

namespace {

using TField = TFillUpEntryDialog::TNumberField;

const QString kCar = QStringLiteral("car");

TLogNumber Number(const char* text) {
    return {QString::fromLatin1(text), QString::fromLatin1(text).toDouble()};
}

// The date must be in ISO form, since any other text gives an invalid QDate. Price, note and both
// marks keep the defaults of TFillUp.
TFillUp CarFill(const char* date, const char* begin, const char* end) {
    TFillUp f;
    f.Vehicle = kCar;
    f.Date = QDate::fromString(QString::fromLatin1(date), Qt::ISODate);
    f.BeginOdometer = Number(begin);
    f.EndOdometer = Number(end);
    f.Fuel = Number("30");
    f.Total = Number("45");
    return f;
}

// The car's log with two fills in March, paid in euros; every message captured and answered
// from `answers` (OK once they are used up).
class FillUpEntry : public testing::Test {
protected:
    void SetUp() override {
        SetDecimalSeparator(u'.');
        // The presenter captures this fixture, so TearDown has to put the previous one back before
        // the fixture is gone.
        m_previousPresenter = SetDialogPresenter([this](const TDialogRequest& request) {
            messages.push_back(request.Text);
            // Runs after the message is recorded and before its answer is given, so a test can
            // change the world while the question is open.
            if (beforeAnswer)
                beforeAnswer();
            if (answers.empty())
                return TMsgDlgBtn::mbOK;
            // Copied first, because pop_front destroys the element that front refers to.
            const TMsgDlgBtn answer = answers.front();
            answers.pop_front();
            return answer;
        });
        log = std::make_unique<TFuelLog>(folder.FilePath(QStringLiteral("kdlc.sqlite")));
        // Comes before AddAll, because the first fill added is what brings the car into this new
        // log.
        log->SetNewVehicleUnits(
            {TDistanceUnit::Kilometre, TFuelUnit::Litre, QStringLiteral("EUR")});
        // The second fill begins at 53236.4, where the first ends. A fill dated between them
        // therefore has to read above 53236.4 and below 53700.
        log->AddAll(
            {CarFill("2026-03-02", "53000", "53236.4"), CarFill("2026-03-20", "53236.4", "53700")});
    }
    void TearDown() override {
        // The dialog was built on *log, so it goes while the log still exists and while its
        // messages are still captured.
        dialog.reset();
        SetDialogPresenter(m_previousPresenter);
        // A test may have switched to the comma, and the mark would otherwise carry over into the
        // next test.
        SetDecimalSeparator(u'.');
    }

    // The dialog shown and active, so that keys and the focus go where a user's would.
    void OpenDialog() {
        // Replaces any dialog left from an earlier call, so a test that loops over cases starts
        // each one with untouched fields.
        dialog = std::make_unique<TFillUpEntryDialog>(*log, kCar);
        dialog->show();
        dialog->activateWindow();
        // A failed ASSERT returns from this helper only; the test that called it runs on with the
        // failure recorded.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    QLineEdit& Edit(TField field) const { return dialog->NumberEdit(field); }
    // Types `text` over what the field holds.
    void Type(TField field, const QString& text) const {
        // Real key events are sent because QLineEdit emits textEdited for them but not for
        // setText, so the dialog sees an edit made by the user.
        Edit(field).setFocus();
        Edit(field).selectAll();
        // keyClicks with an empty text sends no key at all, so emptying a field takes a Backspace
        // on the selection.
        if (text.isEmpty())
            QTest::keyClick(&Edit(field), Qt::Key_Backspace);
        else
            QTest::keyClicks(&Edit(field), text); // over the selection, as a user types
    }
    QString Problem(TField field) const { return dialog->ProblemLabel(field).text(); }

    TTempFolder folder;
    std::unique_ptr<TFuelLog> log;
    std::unique_ptr<TFillUpEntryDialog> dialog;
    std::vector<QString> messages;
    // Used from the front, one for each message shown.
    std::deque<TMsgDlgBtn> answers;
    std::function<void()> beforeAnswer;

private:
    TDialogPresenter m_previousPresenter;
};

TEST_F(FillUpEntry, StartsOnTodayFullTankAndShowsTheVehiclesUnits) {
    OpenDialog();
    EXPECT_EQ(dialog->DateEdit().text(), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_TRUE(dialog->FullBox().isChecked());
    EXPECT_FALSE(dialog->MissedBox().isChecked());
    // In a QDialog the default button is the one that Enter in a line edit presses.
    EXPECT_TRUE(dialog->SaveButton().isDefault());
    // The focus starts on the odometer, as the date is already filled in.
    EXPECT_EQ(QApplication::focusWidget(), &Edit(TField::Odometer));
    EXPECT_EQ(dialog->UnitLabel(TField::Odometer).text(), "km");
    EXPECT_EQ(dialog->UnitLabel(TField::Fuel).text(), "L");
    EXPECT_EQ(dialog->UnitLabel(TField::Total).text(), CurrencySymbol(QStringLiteral("EUR")));
}

struct TMoneyCase {
    const char* name;
    char16_t decimal;
    // A field may appear twice; the later text is typed over the earlier one.
    std::vector<std::pair<TField, const char*>> typed; // in this order
    const char* price;
    const char* total;
};

// Worked through: 40 × 1.5 = 60.00, and 59.8 / 40 = 1.495. Changing the fuel to 20 turns a filled
// total into 30.00, but a typed 59 stays although 41 × 1.5 is 61.50. Once that total is emptied it
// is filled again, 40 × 2 = 80.00. With commas, 40,5 × 1,5 = 60,75.
TEST_F(FillUpEntry, ThePriceAndTheTotalAreFilledFromEachOtherButATypedTotalStays) {
    const TMoneyCase cases[] = {
        {"price and fuel give the total",
         u'.',
         {{TField::Fuel, "40"}, {TField::PricePerUnit, "1.5"}},
         "1.5",
         "60.00"},
        {"the total and fuel give the price",
         u'.',
         {{TField::Fuel, "40"}, {TField::Total, "59.8"}},
         "1.495",
         "59.8"},
        {"a new fuel works the filled one out again",
         u'.',
         {{TField::PricePerUnit, "1.5"}, {TField::Fuel, "40"}, {TField::Fuel, "20"}},
         "1.5",
         "30.00"},
        {"a typed total wins over the product",
         u'.',
         {{TField::Fuel, "40"},
          {TField::PricePerUnit, "1.5"},
          {TField::Total, "59"},
          {TField::Fuel, "41"}},
         "1.5",
         "59"},
        {"an emptied total is filled again",
         u'.',
         {{TField::Fuel, "40"},
          {TField::Total, "59"},
          {TField::PricePerUnit, "2"},
          {TField::Total, ""}},
         "2",
         "80.00"},
        {"in the user's decimal comma",
         u',',
         {{TField::Fuel, "40,5"}, {TField::PricePerUnit, "1,5"}},
         "1,5",
         "60,75"},
    };
    for (const TMoneyCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Set before the dialog opens, so that it is built and typed into under the row's mark.
        SetDecimalSeparator(row.decimal);
        OpenDialog();
        for (const auto& [field, text] : row.typed)
            Type(field, QString::fromUtf8(text));
        // Texts are compared, not values, so the decimals count: a filled total of "60" would fail
        // where "60.00" is expected.
        EXPECT_EQ(Edit(TField::PricePerUnit).text(), row.price);
        EXPECT_EQ(Edit(TField::Total).text(), row.total);
    }
}

// Saved as shown: the texts as typed or filled in, the values read in the user's mark.
TEST_F(FillUpEntry, SavesWhatTheFieldsShowChainedToTheFillBefore) {
    SetDecimalSeparator(u',');
    OpenDialog();
    // Falls between the two March fills, so the save has to fit the new one in rather than append
    // it.
    dialog->DateEdit().setText(QStringLiteral("2026-03-10"));
    Type(TField::Odometer, QStringLiteral("53500,5"));
    Type(TField::Fuel, QStringLiteral("40"));
    // No total is typed: 40 × 1,5 fills it with "60,00", which is checked below as saved.
    Type(TField::PricePerUnit, QStringLiteral("1,5"));
    // The box and the stored field are opposites: an unticked full tank is saved as Partial.
    dialog->FullBox().setChecked(false);
    dialog->NoteEdit().setText(QStringLiteral("motorway"));
    dialog->SaveButton().click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const QList<TFillUp> fills = log->FillUps(kCar);
    ASSERT_EQ(fills.size(), 3);
    // The fills come back in date order, so the one of 10 March stands between those of 2 and 20
    // March.
    const TFillUp& saved = fills[1];
    EXPECT_EQ(saved.Id, dialog->SavedId());
    // The beginning is taken from the end of the fill before, with its text unchanged: it keeps
    // the point although the user's mark is now a comma.
    EXPECT_EQ(saved.BeginOdometer, Number("53236.4"));
    EXPECT_EQ(saved.EndOdometer, (TLogNumber{QStringLiteral("53500,5"), 53500.5}));
    EXPECT_EQ(saved.Total, (TLogNumber{QStringLiteral("60,00"), 60}));
    EXPECT_TRUE(saved.Partial);
    EXPECT_FALSE(saved.Missed);
    EXPECT_EQ(saved.Note, "motorway");
    // This fill began at 53236.4 until the save. Moving it to 53500.5 keeps the chain unbroken, so
    // that no distance is counted twice.
    EXPECT_EQ(fills[2].BeginOdometer.Value, 53500.5) << "the next fill begins at it";
}

TEST_F(FillUpEntry, AFieldThatCannotBeSavedIsMarkedAndTakesTheFocus) {
    OpenDialog();
    Type(TField::Odometer, QStringLiteral("54000"));
    // The second character is the letter O, not a zero.
    Type(TField::Fuel, QStringLiteral("4O"));
    Type(TField::Total, QStringLiteral("-3"));
    dialog->NoteEdit().setFocus();
    QTest::keyClick(&dialog->NoteEdit(), Qt::Key_Return);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Problem(TField::Odometer), "");
    EXPECT_EQ(Problem(TField::Fuel), "Not a number.");
    EXPECT_EQ(Problem(TField::Total), "Cannot be below 0.");
    // Fuel and total are both refused; the focus goes to the first of them in the dialog's order.
    EXPECT_EQ(QApplication::focusWidget(), &Edit(TField::Fuel));
    EXPECT_EQ(Edit(TField::Fuel).text(), "4O") << "nothing typed is lost";
    EXPECT_EQ(log->FillUps(kCar).size(), 2);

    // The fuel still holds "4O", so this also shows that the odometer is checked ahead of it.
    Edit(TField::Odometer).clear();
    dialog->SaveButton().click();
    EXPECT_EQ(Problem(TField::Odometer), "Required.");
    EXPECT_EQ(QApplication::focusWidget(), &Edit(TField::Odometer));

    // The date comes first, in the table's form only.
    for (const char* date : {"2026-02-30", "15.01.2026", "2026-1-15", ""}) {
        // In turn: a day that does not exist, another order of parts, a month without its leading
        // zero, and nothing. The odometer is still empty, yet the date takes the focus.
        dialog->DateEdit().setText(QString::fromLatin1(date));
        dialog->SaveButton().click();
        EXPECT_TRUE(dialog->DateProblemLabel().text().contains("is not a date")) << date;
        EXPECT_EQ(QApplication::focusWidget(), &dialog->DateEdit());
    }
    // Spaces around a date are accepted. The odometer and the fuel are still wrong, so only the
    // date's own label is checked here.
    dialog->DateEdit().setText(QStringLiteral(" 2026-03-10 "));
    dialog->SaveButton().click();
    EXPECT_EQ(dialog->DateProblemLabel().text(), "");
}

TEST_F(FillUpEntry, AReadingThatDoesNotFitNamesTheFillItMeetsAndSavesNothing) {
    struct TConflictCase {
        const char* reading;
        const char* shown;
    };
    // The new fill is dated between the two in the log. A reading equal to the earlier one is
    // refused as well, since it would leave no distance driven; 60000 passes the lower bound and
    // fails against the later fill.
    const TConflictCase cases[] = {
        {"53000", "Must be above 53236.4, the reading of 2026-03-02."},
        {"53236.4", "Must be above 53236.4, the reading of 2026-03-02."},
        {"60000", "Must be below 53700.0, the reading of 2026-03-20."},
    };
    for (const TConflictCase& row : cases) {
        SCOPED_TRACE(row.reading);
        OpenDialog();
        dialog->DateEdit().setText(QStringLiteral("2026-03-10"));
        Type(TField::Odometer, QString::fromLatin1(row.reading));
        Type(TField::Fuel, QStringLiteral("40"));
        QTest::keyClick(&Edit(TField::Fuel), Qt::Key_Return);
        EXPECT_EQ(Problem(TField::Odometer), row.shown);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), &Edit(TField::Odometer));
        EXPECT_EQ(log->FillUps(kCar).size(), 2);
        // The refusal is shown beside the field only, without a message box.
        EXPECT_TRUE(messages.empty());
    }
}

// Cancel on the question leaves the dialog open with what was typed; Retry saves it.
TEST_F(FillUpEntry, ALogInUseIsAskedAboutAndTheDialogKeepsEverything) {
    OpenDialog();
    Type(TField::Odometer, QStringLiteral("54000"));
    Type(TField::Fuel, QStringLiteral("40"));
    THeldLog other(log->Path());
    // Without the hold the save would simply succeed, and the test would prove nothing about a log
    // in use.
    ASSERT_TRUE(other.Held());
    answers = {TMsgDlgBtn::mbCancel};
    dialog->SaveButton().click();
    // One click on Save asks once; after Cancel the dialog does not try again by itself.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Edit(TField::Odometer).text(), "54000");

    answers = {TMsgDlgBtn::mbRetry};
    // The log is freed while the question is open, so the save fails first and the Retry then
    // finds it available. Had it stayed held, the next question would be answered OK, as the queue
    // is empty by then.
    beforeAnswer = [&] { other.Release(); };
    dialog->SaveButton().click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The total was never filled in, so this also shows that a fill can be saved without one.
    EXPECT_EQ(log->FillUps(kCar).size(), 3);
}

// --- From the log window ------------------------------------------------------------------

class FillUpEntryWindow : public FillUpEntry {
protected:
    void SetUp() override {
        // Goes first, because the window below needs the log, and its messages need the presenter.
        FillUpEntry::SetUp();
        // Stands in for running the dialog modally: the test's inDialog acts on it directly, and
        // the window gets back whether it was accepted. All of this happens inside the key press
        // or click that opened the dialog.
        m_previousRunner = SetFillUpEntryRunner([this](TFillUpEntryDialog& opened) {
            ++opens;
            opened.show();
            opened.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&opened));
            inDialog(opened);
            return opened.result() == QDialog::Accepted;
        });
        window = std::make_unique<TLogWindow>(*log, kCar);
        window->OnLogChanged = [this] { ++changes; };
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        // The window refers to the log, so it is destroyed before the base class takes its part
        // down.
        window.reset();
        SetFillUpEntryRunner(m_previousRunner);
        FillUpEntry::TearDown();
    }

    std::unique_ptr<TLogWindow> window;
    int opens = 0;
    int changes = 0;
    // Must be set before anything opens the dialog, as calling an empty std::function throws.
    std::function<void(TFillUpEntryDialog&)> inDialog;

private:
    TFillUpEntryRunner m_previousRunner;
};

TEST_F(FillUpEntryWindow, CtrlNOpensTheDialogAndEnterSavesARowOfTheTable) {
    // The dialog's own focus: the window opening it from a key keeps the application's
    // focus until the event loop takes the key's press back.
    inDialog = [](TFillUpEntryDialog& opened) {
        QTest::keyClicks(opened.focusWidget(), QStringLiteral("54000")); // the odometer
        QTest::keyClick(opened.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(opened.focusWidget(), &opened.NumberEdit(TField::Fuel));
        QTest::keyClicks(opened.focusWidget(), QStringLiteral("40"));
        QTest::keyClick(opened.focusWidget(), Qt::Key_Return);
    };
    // Returns only after inDialog has finished, so the results can be checked straight away.
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(opens, 1);
    // An ASSERT, because the lines below read row 2, which exists only if the fill was added.
    ASSERT_EQ(window->Model().rowCount(), 3);
    EXPECT_EQ(window->Model().FillUpAt(2).EndOdometer.Text, "54000");
    EXPECT_EQ(window->Model().FillUpAt(2).Fuel.Text, "40");
    EXPECT_EQ(changes, 1);
}

TEST_F(FillUpEntryWindow, TheButtonOpensTheDialogAndEscSavesNothing) {
    inDialog = [](TFillUpEntryDialog& opened) {
        QTest::keyClicks(&opened.NumberEdit(TField::Odometer), QStringLiteral("54000"));
        // Esc rejects a QDialog, so the runner returns false and the window has nothing to report
        // as changed.
        QTest::keyClick(&opened.NumberEdit(TField::Odometer), Qt::Key_Escape);
        EXPECT_FALSE(opened.isVisible()) << "Esc closed it";
    };
    QPushButton* add = nullptr;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        // The button is found by its English text, including the "&" that marks its key.
        if (button->text() == "&Add a fill-up…")
            add = button;
    }
    ASSERT_NE(add, nullptr);
    add->click();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(log->FillUps(kCar).size(), 2);
    EXPECT_EQ(changes, 0);
}

// --- The shipped languages ----------------------------------------------------------------

// The key each text's "&" marks, lower case; none for a text without one.
QChar Mnemonic(const QString& text) {
    // Stops one short of the end, so text[i + 1] always exists; a lone "&" at the end marks
    // nothing. "&Add" gives "a".
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&')
                return text[i + 1].toLower();
            // "&&" stands for a plain ampersand, so its second half must not be taken as a mark:
            // "&&&Save" skips the pair and gives "s".
            ++i;
        }
    }
    return {};
}

// The value of "logtexts.<name>" in a shipped language file.
QString LogText(const QByteArray& file, const QString& name) {
    // The greedy group runs to the last quote on the line, so doubled quotes inside the text are
    // kept. The optional \r lets files with Windows line ends match too.
    const QRegularExpression line(QStringLiteral("^logtexts\\.%1='(.*)'\\r?$").arg(name),
                                  QRegularExpression::MultilineOption);
    // A name not found in the file gives an empty text, which then fails the test as having no
    // key.
    return line.match(QString::fromUtf8(file)).captured(1).replace(QStringLiteral("''"), "'");
}

// Each key reaches one control of the dialog, and the window's button one button of the
// window's, in every shipped language.
TEST(FillUpEntryTexts, EveryMnemonicIsUniqueInEachShippedLanguage) {
    const QStringList dialogTexts = {
        QStringLiteral("EntryDate"),   QStringLiteral("EntryOdometer"),
        QStringLiteral("EntryFuel"),   QStringLiteral("EntryPricePerUnit"),
        QStringLiteral("EntryTotal"),  QStringLiteral("EntryFull"),
        QStringLiteral("EntryMissed"), QStringLiteral("EntryNote"),
        QStringLiteral("EntrySave")};
    // Kept apart from the dialog's texts, because keys need to differ only within one window.
    const QStringList windowButtons = {QStringLiteral("AddFillUp"), QStringLiteral("Delete"),
                                       QStringLiteral("Undo"), QStringLiteral("Export"),
                                       QStringLiteral("Import")};
    for (const char* language : {"English", "German", "French"}) {
        SCOPED_TRACE(language);
        QFile file(QStringLiteral(KDL_SOURCE_DIR "/language/%1.lng").arg(language));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (const QStringList& group : {dialogTexts, windowButtons}) {
            QList<QChar> keys;
            for (const QString& name : group) {
                // Mnemonic returns lower case, so "&Save" and "&send" count as the same key.
                const QChar key = Mnemonic(LogText(bytes, name));
                EXPECT_FALSE(key.isNull()) << name.toStdString() << " has no key";
                EXPECT_FALSE(keys.contains(key)) << name.toStdString() << " shares its key";
                keys.append(key);
            }
        }
    }
}

} // namespace
