/*
 * Runs the real main form against a language folder and a settings file on disk, and checks its
 * language list and decimals box through what they show, what they write and which dialogs appear.
 * Each test prepares the files and the static start wishes first, because Start is when the form
 * takes them in. Tests that need a second start delete the form before calling Start again, which
 * stands for closing and reopening the program. Results are read back from the form, the settings
 * bytes or the collected dialog texts.
 */
#include "MainFormFixture.h"

#include "localisation/TbsPolyglotManager.h"
#include "toolkit/controls/TComboBox.h"
#include "toolkit/controls/TLbSpeedButton.h"
#include "toolkit/controls/TPageControl.h"
#include "toolkit/controls/TSpinEdit.h"

#include <QComboBox>
#include <QFile>
#include <QSpinBox>
#include <QTest>

namespace {

// KDL_SOURCE_DIR is joined to the path as a string literal at compile time, so the files come from
// the source tree and not from the test's folder.
QByteArray ShippedLanguage(const char* language) {
    return ReadBytes(QStringLiteral(KDL_SOURCE_DIR "/language/") + QString::fromLatin1(language) +
                     QStringLiteral(".lng"));
}

// The main form over a language folder holding the shipped English, French and German files.
class SettingsPage : public MainForm {
protected:
    void SetUp() override {
        MainForm::SetUp();
        // The copies are rewritten for each test, so a test may delete or spoil one without
        // touching the others' files.
        for (const char* language : {"English", "French", "German"})
            WriteBytes(LanguageFile(language), ShippedLanguage(language));
    }
    QString LanguageFile(const char* language) const {
        return ExecutableDir() + QStringLiteral("/language/") + QString::fromLatin1(language) +
               QStringLiteral(".lng");
    }
    // The form's texts when it starts in `language`, in a form of its own.
    std::map<QString, QString> TextsStartedIn(const QString& language) {
        // Must run before the test's own Start: it uses the same `form` pointer and deletes that
        // form at the end. The wishes are cleared too, or the next Start would open in this
        // language again.
        TTestedMainForm::s_wishes.CommandLine = language;
        Start();
        const std::map<QString, QString> texts = FormTexts(*form);
        delete form;
        TTestedMainForm::s_wishes = {};
        return texts;
    }
    // Picks `language` in the list as a user's click in the open list does.
    void PickLanguage(const QString& language) {
        // The list is driven through its Qt widget, so the form's own handler does the switching.
        auto* box = static_cast<QComboBox*>(form->langbox->Widget());
        const int target = box->findText(language);
        // A failed ASSERT leaves just this helper, not the calling test, which then goes on with
        // the old language.
        ASSERT_GE(target, 0) << language.toStdString();
        box->setCurrentIndex(target);
        // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is
        // sent by hand.
        emit box->activated(target);
    }
    // The page is made active and shown before typing, so the keys go to a visible box. Selecting
    // all first makes them replace the old number: "4" over "2" gives 4, not 24 or 42.
    void TypeDecimals(const QString& keys) {
        auto* spin = static_cast<QSpinBox*>(form->decimalsbox->Widget());
        form->tabs->SetActivePage(form->settab);
        form->Show();
        spin->selectAll();
        QTest::keyClicks(spin, keys);
    }
    QString RememberedLanguage() const {
        // The temporary TIniFile lives until the end of the full expression, so it outlasts the
        // read.
        return ReadRememberedLanguage(std::make_unique<TIniFile>(SettingsPath()).get());
    }
};

TEST_F(SettingsPage, ListsTheLanguagesByNameWithTheCurrentOneSelected) {
    Start();
    EXPECT_EQ(form->langbox->Items(), QStringList({"English", "French", "German"}));
    EXPECT_EQ(form->langbox->SelectedItem(), "English");
}

TEST_F(SettingsPage, StartsInTheDesktopLanguageThenInTheRememberedOne) {
    TTestedMainForm::s_wishes.System = QLocale(QLocale::German, QLocale::Germany);
    Start();
    EXPECT_EQ(form->lngmanager->CurrentLang(), "German");
    EXPECT_EQ(form->calcbtn->Caption(), "Berechnen");
    // The System wish stays German for the second start, so French there proves that the
    // remembered language outranks the desktop's.
    delete form;

    WriteSettings("[Settings]\nLanguage=French\n");
    Start();
    EXPECT_EQ(form->lngmanager->CurrentLang(), "French");
    EXPECT_EQ(form->langbox->SelectedItem(), "French");
}

TEST_F(SettingsPage, SwitchingRetranslatesEveryTextAtOnceAndBack) {
    // The texts of a form started in German are the yardstick for one switched to German: a text
    // the switch forgets makes the maps differ.
    const std::map<QString, QString> german = TextsStartedIn("German");
    Start();
    const std::map<QString, QString> english = FormTexts(*form);
    // Without this check the test would pass if both languages gave the same texts.
    ASSERT_NE(german, english);

    PickLanguage("German");
    EXPECT_EQ(FormTexts(*form), german);
    EXPECT_EQ(form->langbox->SelectedItem(), "German");
    PickLanguage("English");
    EXPECT_EQ(FormTexts(*form), english);
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(SettingsPage, RemembersTheChoiceKeepingEveryOtherLine) {
    WriteSettings("; mine\n[Position]\nTop=40\n");
    Start();
    PickLanguage("French");
    EXPECT_EQ(RememberedLanguage(), "French");
    // Comparing the start of the file leaves room for the new language entry after the old lines,
    // while the comment and the foreign section must stay byte for byte.
    EXPECT_TRUE(SettingsBytes().startsWith("; mine\n[Position]\nTop=40\n"));

    delete form;
    Start();
    EXPECT_EQ(form->lngmanager->CurrentLang(), "French");
}

TEST_F(SettingsPage, CommandLineLanguageIsNotRemembered) {
    // Written in lower case, yet it finds German.lng. The empty remembered language shows that a
    // start by itself writes no choice.
    TTestedMainForm::s_wishes.CommandLine = "german";
    Start();
    EXPECT_EQ(form->lngmanager->CurrentLang(), "German");
    EXPECT_EQ(RememberedLanguage(), "");
}

TEST_F(SettingsPage, ALanguageWhoseFileWentAwayIsReportedAndTheCurrentOneStays) {
    Start();
    const std::map<QString, QString> english = FormTexts(*form);
    // Removed after Start, so the list still offers German and the failure comes from loading it.
    ASSERT_TRUE(QFile::remove(LanguageFile("German")));

    PickLanguage("German");
    EXPECT_EQ(form->lngmanager->CurrentLang(), "English");
    EXPECT_EQ(form->langbox->SelectedItem(), "English");
    EXPECT_EQ(FormTexts(*form), english);
    const std::vector<QString> shown = TakeDialogTexts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].contains("German.lng")) << shown[0].toStdString();
    EXPECT_EQ(RememberedLanguage(), "");
}

TEST_F(SettingsPage, AnUnreadableRememberedLanguageIsReportedAndEnglishStays) {
    WriteSettings("[Settings]\nLanguage=German\n");
    // The file exists, so German can be chosen, but the bad Alignment value makes loading fail.
    // The form must still open, in English and with one dialog.
    WriteBytes(LanguageFile("German"), "[Tmainfrm]\nhowinfo.Alignment=taBogus\n");
    Start();
    EXPECT_EQ(form->lngmanager->CurrentLang(), "English");
    EXPECT_EQ(form->calcbtn->Caption(), "Calculate");
    EXPECT_EQ(TakeDialogTexts().size(), 1u);
}

TEST_F(SettingsPage, DecimalsShowWhatTheCalculationUses) {
    // Stored values from 0 to 18 are shown as they are; a missing entry, 19, -1 and text all show
    // 2.
    for (const auto& [stored, shown] :
         std::vector<std::pair<QByteArray, int>>{{"", 2},
                                                 {"Decimal=0\n", 0},
                                                 {"Decimal=18\n", 18},
                                                 {"Decimal=19\n", 2},
                                                 {"Decimal=-1\n", 2},
                                                 {"Decimal=x\n", 2}}) {
        SCOPED_TRACE(stored.toStdString());
        WriteSettings("[Settings]\n" + stored);
        Start();
        EXPECT_EQ(form->decimalsbox->Value(), shown);
        delete form;
    }
}

TEST_F(SettingsPage, ChangedDecimalsAreWrittenAndUsedByTheNextResult) {
    WriteSettings("; mine\n[Position]\nTop=40\n");
    Start();
    TypeDecimals("4");
    EXPECT_EQ(SettingsBytes(), "; mine\n[Position]\nTop=40\n[Settings]\nDecimal=4\n");

    // The total is not set here, since changing filled or price works it out. The distance is 250
    // - 100 = 150, printed with the four decimals just typed.
    for (auto [edit, text] : {std::pair{form->begodo, "100"},
                              {form->endodo, "250"},
                              {form->filled, "10"},
                              {form->price, "1.5"}})
        edit->SetText(text);
    form->calcbtnClick(form->calcbtn);
    EXPECT_EQ(form->distance->Text(), "150.0000");
}

TEST_F(SettingsPage, AHandEditShowsWhenThePageIsOpenedAgain) {
    Start();
    WriteSettings("[Settings]\nDecimal=7\n");
    // Going to another page first makes the return an opening of the settings page, whichever page
    // the form started on.
    form->tabs->SetActivePage(form->howtab);
    form->tabs->SetActivePage(form->settab);
    EXPECT_EQ(form->decimalsbox->Value(), 7);
}

TEST_F(SettingsPage, DecimalsThatCannotBeWrittenAreReportedAndShownAsUsed) {
    WriteSettings("[Settings]\nDecimal=3\n");
    ASSERT_TRUE(QFile::setPermissions(SettingsPath(), QFileDevice::ReadOwner));
    Start();
    // One key means one attempt to write, hence one dialog. The box falls back to 3, the value
    // still in the file and in use.
    TypeDecimals("5");
    EXPECT_EQ(form->decimalsbox->Value(), 3);
    const std::vector<QString> shown = TakeDialogTexts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].contains("Unable to write to")) << shown[0].toStdString();
    EXPECT_EQ(SettingsBytes(), "[Settings]\nDecimal=3\n");
}

TEST_F(SettingsPage, BothControlsAreReachedWithTheTabKey) {
    Start();
    form->tabs->SetActivePage(form->settab);
    form->Show();
    form->Widget()->activateWindow();
    // Keyboard focus needs an active window, so the test waits for that before it sets the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    form->langbox->SetFocus();
    EXPECT_TRUE(form->langbox->Focused());
    QTest::keyClick(form->langbox->Widget(), Qt::Key_Tab);
    // The focus may lie on the spin box or on a widget inside it; both count.
    EXPECT_TRUE(form->decimalsbox->Widget()->hasFocus() ||
                form->decimalsbox->Widget()->isAncestorOf(QApplication::focusWidget()));
}

} // namespace
