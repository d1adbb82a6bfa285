// The live preview of a language file on a real main form, offscreen: the file saved anew
// (rewritten in place, or replaced by a rename as editors do), broken, removed and fixed, the
// settings a preview must leave alone, and the check of kdlc-lng beside it.

#include "app/preview/LanguageCheck.h"
#include "app/preview/LanguagePreview.h"
#include "app/preview/PreviewFolders.h"
#include "app/preview/PreviewSession.h"
#include "calculator/Unit1.h"
#include "calculator/paths/ProgramFolders.h"
#include "localisation/TbsCorePolyglot.h"
#include "toolkit/Dialogs.h"
#include "toolkit/controls/TComboBox.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TLbSpeedButton.h"
#include "toolkit/controls/TPageControl.h"
#include "toolkit/controls/TSpinEdit.h"

#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

// No test file is named German, and 3 decimals differ from the 5 set later, so a test can tell
// what was read from here and whether anything was written back.
const QByteArray kProgramSettings = "[Settings]\r\nLanguage=German\r\nDecimal=3\r\n";

QByteArray LanguageFile(const QByteArray& caption, const QByteArray& more = {}) {
    return "[Tmainfrm]\r\nCaption='" + caption + "'\r\n" + more;
}

// Runs the event loop until `done`, at most `milliseconds`.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 20000) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        // The condition is tested before the time, so one that already holds succeeds at once, and
        // one that comes true during the last round of events still counts.
        if (waited.elapsed() > milliseconds)
            return false;
        // File notices and the end of a child process are delivered by the event loop, so merely
        // sleeping here would never let the condition come true.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The main form of a preview of "translation/Test.lng", which lies beside "Other.lng", in a
// program whose settings file and user language folder (holding a "Test.lng" of its own)
// must not count.
class Preview : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.IsValid());
        // Every dialog is answered with OK at once, as no user is there to close one; the
        // presenter it replaces is kept for TearDown.
        m_presenter = SetDialogPresenter([](const TDialogRequest&) { return TMsgDlgBtn::mbOK; });
        m_core = std::make_unique<TbsCorePolyglot>(m_folder.MakeFolder("current"));
        m_folder.Write("program/kdlc.ini", kProgramSettings);
        m_folder.Write("user/Test.lng", LanguageFile("From the user folder"));
        m_folder.Write("translation/Other.lng", LanguageFile("Other"));
        file = m_folder.Write("translation/Test.lng", LanguageFile("First"));
        TProgramFolders program = PortableFolders(m_folder.FilePath("program"));
        program.UserLanguages = m_folder.FilePath("user") + u'/';
        folders = PreviewFolders(program, file, m_folder.MakeFolder("scratch"));
        // The files and folders must be in place by now, because the form is given its folders and
        // the wished language here. Only the command-line wish is filled in, so neither a
        // remembered nor a system language can decide.
        form = std::make_unique<Tmainfrm>(
            nullptr, folders,
            TStartLanguageWishes{.CommandLine = "Test", .Remembered = {}, .System = {}});
        form->AfterConstruction();
    }
    void TearDown() override {
        // The reverse of SetUp: the form goes while the localisation core and the dialog presenter
        // it was made under are still there.
        form.reset();
        m_core.reset();
        SetDialogPresenter(m_presenter);
    }

    QString ProgramSettingsFile() const { return m_folder.FilePath("program/kdlc.ini"); }

    // Saved as editors save: a new file renamed over the old one.
    void SaveByRenaming(const QByteArray& bytes) const {
        // The new file is written in the same folder, so the rename stays within one file system
        // and replaces the target in one step. The path then leads to another file, which a watch
        // on the old one alone would miss.
        const QString fresh = m_folder.Write("translation/.Test.lng.new", bytes);
        std::filesystem::rename(fresh.toStdString(), file.toStdString());
    }

    TTempFolder m_folder;
    TDialogPresenter m_presenter;
    std::unique_ptr<TbsCorePolyglot> m_core;
    QString file;
    TProgramFolders folders;
    std::unique_ptr<Tmainfrm> form;
};

TEST_F(Preview, EverySaveRetranslatesAndTheWindowKeepsItsPageAndTypedValues) {
    TLanguagePreview preview(*form->lngmanager, file);
    preview.Reload();
    EXPECT_EQ(form->Caption(), "First") << "the file's folder, not the user's, is looked in";
    form->tabs->SetActivePage(form->howtab);
    // A page, a typed value and the window's place are what a user would lose if a reload rebuilt
    // the form instead of only changing its texts.
    form->begodo->SetText("48210");
    const QRect place = form->BoundsRect();

    SaveByRenaming(LanguageFile("Second", "calcbtn.Caption='Go'\r\n"));
    ASSERT_TRUE(WaitFor([&] { return form->Caption() == "Second"; }));
    EXPECT_EQ(form->calcbtn->Caption(), "Go");

    // This save rewrites the file in place and the next one renames again, so both kinds must
    // still be noticed after the file first watched has been replaced.
    WriteBytes(file, LanguageFile("Third"));
    ASSERT_TRUE(WaitFor([&] { return form->Caption() == "Third"; }));
    SaveByRenaming(LanguageFile("Fourth"));
    ASSERT_TRUE(WaitFor([&] { return form->Caption() == "Fourth"; })) << "watched again";

    EXPECT_EQ(form->tabs->ActivePage(), form->howtab);
    EXPECT_EQ(form->begodo->Text(), "48210");
    EXPECT_EQ(form->BoundsRect(), place);
    EXPECT_EQ(preview.Problem(), "");
}

TEST_F(Preview, ABrokenOrMissingFileKeepsTheLastGoodTextsAndSaysWhy) {
    TLanguagePreview preview(*form->lngmanager, file);
    preview.Reload();
    ASSERT_EQ(form->Caption(), "First");

    // The caption is written before the unknown choice stops the translation; it is taken back.
    SaveByRenaming(
        LanguageFile("Broken", "calcbtn.Caption='Half'\r\nhowinfo.Alignment=taNowhere\r\n"));
    ASSERT_TRUE(WaitFor([&] { return !preview.Problem().isEmpty(); }));
    EXPECT_EQ(form->Caption(), "First");
    // The file last applied has no text for this button, so taking the change back must restore
    // the built-in caption, not one from a language file.
    EXPECT_EQ(form->calcbtn->Caption(), "Calculate");
    EXPECT_TRUE(preview.Problem().contains("taNowhere")) << preview.Problem().toStdString();
    EXPECT_TRUE(preview.Problem().contains("keep the texts they showed"));

    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(WaitFor([&] { return preview.Problem().contains("cannot be read"); }));
    EXPECT_EQ(form->Caption(), "First");

    // The file itself was gone, so only a watch on its folder can report that it is back.
    WriteBytes(file, LanguageFile("Fixed"));
    ASSERT_TRUE(WaitFor([&] { return form->Caption() == "Fixed"; })) << "the folder is watched";
    EXPECT_EQ(preview.Problem(), "");
}

TEST_F(Preview, TheUsersSettingsAreReadButNeverWritten) {
    EXPECT_EQ(form->decimalsbox->Value(), 3);
    const int other = form->langbox->Items().indexOf("Other");
    ASSERT_GE(other, 0);
    // The list comes from the translation folder alone, and the German remembered in the settings
    // adds no entry.
    EXPECT_FALSE(form->langbox->Items().contains("German"));
    form->langbox->SetItemIndex(other);
    form->langboxChange(form->langbox);
    ASSERT_EQ(form->Caption(), "Other");
    form->decimalsbox->SetValue(5);
    form->decimalsboxChange(form->decimalsbox);
    form->Close();

    // Compared after Close, so that whatever the form saves while closing counts too. The
    // program's file must be the same byte for byte, while the changes land in the settings file
    // of the preview's own folders.
    EXPECT_EQ(ReadBytes(ProgramSettingsFile()), kProgramSettings);
    const QByteArray copy = ReadBytes(SettingsFilePath(folders.Settings));
    EXPECT_TRUE(copy.contains("Language=Other")) << copy.toStdString();
    EXPECT_TRUE(copy.contains("Decimal=5"));
    EXPECT_TRUE(copy.contains("[Position]"));
}

TEST_F(Preview, ThePanelShowsWhatKdlcLngCheckFindsAtEverySave) {
    TPreviewSession session(*form, *form->lngmanager, file, QStringLiteral(KDL_LANGUAGE_TOOL));
    session.Start();
    TPreviewPanel& panel = *session.Panel();
    // The first check must come from Start itself, as nothing has been saved yet.
    ASSERT_TRUE(WaitFor([&] { return panel.CheckText().contains("no problems"); }))
        << panel.CheckText().toStdString();
    EXPECT_TRUE(panel.ReadingText().startsWith("Shown as saved"));

    SaveByRenaming(LanguageFile("Second", "nosuch.Caption='x'\r\n"));
    ASSERT_TRUE(WaitFor([&] { return !panel.ProblemLines().isEmpty(); }))
        << panel.CheckText().toStdString();
    EXPECT_EQ(panel.CheckText(), "kdlc-lng check: 1 problem.");
    EXPECT_TRUE(panel.ProblemLines().first().startsWith("3: "))
        << panel.ProblemLines().join(";").toStdString();
    // An unknown component is a problem for the check but does not stop the translation, so the
    // new caption shows. The unknown alignment in the next save does stop it, and "Second" stays.
    EXPECT_EQ(form->Caption(), "Second");

    SaveByRenaming(LanguageFile("Third", "howinfo.Alignment=taNowhere\r\n"));
    ASSERT_TRUE(WaitFor([&] { return panel.ReadingText().contains("was not applied"); }));
    EXPECT_EQ(form->Caption(), "Second");
}

TEST_F(Preview, ACheckWithoutItsToolSaysWhereItLookedForIt) {
    TLanguageCheck check(m_folder.FilePath("nowhere/kdlc-lng"));
    std::optional<TCheckReport> report;
    // Set before Start, so that a check that fails at once still finds someone to tell.
    check.OnFinished = [&](const TCheckReport& finished) { report = finished; };
    check.Start(file);
    ASSERT_TRUE(WaitFor([&] { return report.has_value(); }));
    EXPECT_FALSE(report->Checked);
    EXPECT_TRUE(report->Failure.contains("nowhere")) << report->Failure.toStdString();
}

} // namespace
