// What a user or a file can do to the main window must never leave it invisible, stuck or
// unable to quit: extreme settings values, a settings file that cannot be written, a faulty
// language file, a pasted line break.

#include "MainFormFixture.h"

#include "support/TableRows.h"
#include "support/WriteFaults.h"
#include "toolkit/controls/TLbSpeedButton.h"
#include "toolkit/files/TIniFile.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <deque>
#include <functional>

namespace {

using TableRows::PrintTo;

// The offscreen platform's one screen, which the expected places below assume.
const QRect kScreen(0, 0, 800, 800);

QRect RectOf(const TWindowBounds& bounds) {
    return QRect(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

void ClickLeftOn(TControl* control) {
    QTest::mouseClick(control->Widget(), Qt::LeftButton);
}

// --- Settings values ---------------------------------------------------------------------

struct SettingsCase {
    const char* name;
    QByteArray position; // the lines of section "Position"
    QRect shown;
};

class BadSettings : public MainForm, public testing::WithParamInterface<SettingsCase> {};

// The window is shown within the screen at a size that holds its controls, draws itself,
// and a close writes back what was shown, keeping the rest of the file.
TEST_P(BadSettings, LeaveAUsableWindowThatClosesAndRemembersWhatWasShown) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), kScreen);
    WriteSettings("; kept\n[Position]\n" + GetParam().position + "[Settings]\nDecimal=3\n");
    Start();
    EXPECT_EQ(form->BoundsRect(), GetParam().shown);
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    EXPECT_FALSE(form->Widget()->grab().isNull());

    form->Widget()->close();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(dialogs.empty());
    TIniFile written(SettingsPath());
    EXPECT_EQ(RectOf(ReadWindowBounds(&written)), GetParam().shown);
    EXPECT_EQ(written.ReadString("Settings", "Decimal", {}), "3");
    EXPECT_TRUE(SettingsBytes().startsWith("; kept\n[Position]\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, BadSettings,
    testing::ValuesIn(std::vector<SettingsCase>{
        {"Tiny", "Height=10\nWidth=10\n", QRect(0, 0, 387, 333)},
        {"Zero", "Height=0\nWidth=0\n", QRect(0, 0, 387, 333)},
        {"Negative", "Height=-100\nWidth=-100\n", QRect(0, 0, 387, 333)},
        {"TitleBarOnly", "Height=31\n", QRect(0, 0, 387, 333)},
        {"Height65536", "Height=65536\n", QRect(0, 0, 387, 800)},
        {"Width131072", "Width=131072\n", QRect(0, 0, 800, 333)},
        {"Both196608", "Height=196608\nWidth=196608\n", QRect(0, 0, 800, 800)},
        {"Both33000", "Height=33000\nWidth=33000\n", QRect(0, 0, 800, 800)},
        {"LargestInt", "Height=2147483647\nWidth=2147483647\n", QRect(0, 0, 800, 800)},
        {"FarRightAndBelow", "Top=5000\nLeft=5000\n", QRect(413, 467, 387, 333)},
        {"SmallestInt", "Top=-2147483648\nLeft=-2147483648\n", QRect(0, 0, 387, 333)},
        {"HugeFromTheSmallestPlace",
         "Top=-2147483648\nLeft=-2147483648\nHeight=2147483647\nWidth=2147483647\n",
         QRect(0, 0, 800, 800)},
    }),
    RowName());

// --- A settings file that cannot be written ----------------------------------------------

// The main form whose dialogs are answered from a list (Cancel once it is used up), with
// a hook that runs before each answer.
class FailedWrite : public MainForm {
protected:
    void SetUp() override {
        MainForm::SetUp();
        m_outer = SetDialogPresenter([this](const TDialogRequest& request) {
            dialogs.push_back(request);
            if (beforeAnswer)
                beforeAnswer();
            if (answers.empty())
                return TMsgDlgBtn::mbCancel;
            const TMsgDlgBtn answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    void TearDown() override {
        SetDialogPresenter(m_outer);
        MainForm::TearDown();
    }

    // Starts with the window at a place of the user's, then closes it.
    void StartMoveAndClose() {
        Start();
        form->Show();
        form->SetBounds(30, 40, 420, 350);
        form->Widget()->close();
    }

    std::deque<TMsgDlgBtn> answers;
    std::function<void()> beforeAnswer;

private:
    TDialogPresenter m_outer;
};

// The first line is the error's message as the error box shows it, the second says why.
void ExpectTheQuestion(const TDialogRequest& dialog, const QString& path, const char* why) {
    const QStringList lines = dialog.Text.split(u'\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], "Unable to write to " + path + ".");
    EXPECT_TRUE(lines[1].contains(QString::fromLatin1(why))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].front().isUpper() && lines[1].endsWith(u'.')) << lines[1].toStdString();
    EXPECT_TRUE(lines.last().contains("Close to quit without saving"));
    EXPECT_EQ(dialog.Caption, kTitle);
    EXPECT_EQ(dialog.Type, TMsgDlgType::mtError);
    EXPECT_EQ(dialog.Buttons, (std::vector<TMsgDlgBtn>{TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbClose,
                                                       TMsgDlgBtn::mbCancel}));
}

const QByteArray kOldSettings = "; mine\n[Position]\nTop=3\nLeft=4\n[Settings]\nDecimal=1\n";

TEST_F(FailedWrite, ReadOnlyFileLetsTheUserCloseWithoutSavingAndKeepsTheFile) {
    WriteSettings(kOldSettings);
    ASSERT_TRUE(QFile::setPermissions(SettingsPath(), QFileDevice::ReadOwner));
    answers = {TMsgDlgBtn::mbClose};
    StartMoveAndClose();
    ASSERT_EQ(dialogs.size(), 1u);
    ExpectTheQuestion(dialogs[0], SettingsPath(), "read-only");
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(SettingsBytes(), kOldSettings);
}

TEST_F(FailedWrite, CancelKeepsTheWindowOpenAndTheNextCloseAsksAgain) {
    WriteSettings(kOldSettings);
    ASSERT_TRUE(QFile::setPermissions(SettingsPath(), QFileDevice::ReadOwner));
    answers = {TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbClose};
    StartMoveAndClose();
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(form->Widget()->isVisible());

    ClickLeftOn(form->closebtn);
    EXPECT_EQ(dialogs.size(), 2u);
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(SettingsBytes(), kOldSettings);
}

TEST_F(FailedWrite, RetryAfterTheFileWasMadeWritableSavesThePlace) {
    WriteSettings(kOldSettings);
    ASSERT_TRUE(QFile::setPermissions(SettingsPath(), QFileDevice::ReadOwner));
    answers = {TMsgDlgBtn::mbRetry};
    beforeAnswer = [this] {
        QFile::setPermissions(SettingsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    };
    StartMoveAndClose();
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(Application->Terminated());
    TIniFile written(SettingsPath());
    EXPECT_EQ(ReadWindowBounds(&written), (TWindowBounds{40, 30, 350, 420}));
    EXPECT_EQ(written.ReadString("Settings", "Decimal", {}), "1");
}

TEST_F(FailedWrite, RetryThatFailsAgainAsksAgain) {
    WriteSettings(kOldSettings);
    ASSERT_TRUE(QFile::setPermissions(SettingsPath(), QFileDevice::ReadOwner));
    answers = {TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbCancel};
    StartMoveAndClose();
    EXPECT_EQ(dialogs.size(), 3u);
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(SettingsBytes(), kOldSettings);
}

TEST_F(FailedWrite, FolderInThePlaceOfTheFileLetsTheUserClose) {
    ASSERT_TRUE(QDir().mkdir(SettingsPath()));
    answers = {TMsgDlgBtn::mbClose};
    StartMoveAndClose();
    ASSERT_EQ(dialogs.size(), 1u);
    ExpectTheQuestion(dialogs[0], SettingsPath(), "folder");
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(QFileInfo(SettingsPath()).isDir());
}

TEST_F(FailedWrite, FolderThatMayNotBeWrittenLetsTheUserClose) {
    WriteSettings(kOldSettings);
    const QFileDevice::Permissions before = QFile::permissions(ExecutableDir());
    ASSERT_TRUE(
        QFile::setPermissions(ExecutableDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    struct Restore {
        QString dir;
        QFileDevice::Permissions permissions;
        ~Restore() { QFile::setPermissions(dir, permissions); }
    } restore{ExecutableDir(), before};
    if (QFileInfo(ExecutableDir()).isWritable())
        GTEST_SKIP() << "this process may write any folder";
    answers = {TMsgDlgBtn::mbClose};
    StartMoveAndClose();
    ASSERT_EQ(dialogs.size(), 1u);
    ExpectTheQuestion(dialogs[0], SettingsPath(), "folder");
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(SettingsBytes(), kOldSettings);
}

TEST_F(FailedWrite, FullDiskLetsTheUserCloseAndKeepsTheFile) {
    TSmallDisk disk(64);
    if (!disk.Mounted())
        GTEST_SKIP() << "this process may not mount a small disk";
    SetFormFolder(disk.Path());
    const QString path = disk.FilePath("kdlc.ini");
    WriteBytes(path, kOldSettings);
    disk.Fill();
    answers = {TMsgDlgBtn::mbClose};
    StartMoveAndClose();
    ASSERT_EQ(dialogs.size(), 1u);
    ExpectTheQuestion(dialogs[0], path, "disk is full");
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(ReadBytes(path), kOldSettings);
}

// --- A faulty language file --------------------------------------------------------------

const QByteArray kFaultyLanguage = "[Tmainfrm]\nCaption='Translated'\nhowinfo.Alignment=taBogus\n";
const QByteArray kRememberedPlace = "[Position]\nTop=40\nLeft=30\nHeight=350\nWidth=420\n";

// The box keeps the library's message and names the file on a line of its own; the window
// still takes its remembered place, and a close writes that place back.
TEST_F(MainForm, FaultyLanguageFileIsNamedAndCostsTheWindowNotItsPlace) {
    const QString language = ExecutableDir() + "/language/English.lng";
    WriteBytes(language, kFaultyLanguage);
    WriteSettings(kRememberedPlace);
    Start();
    EXPECT_EQ(
        TakeDialogTexts(),
        std::vector<QString>{"Invalid property element: taBogus.\nLanguage file: " + language});
    EXPECT_EQ(form->Caption(), "Translated");
    EXPECT_EQ(form->BoundsRect(), QRect(30, 40, 420, 350));

    form->Show();
    form->Widget()->close();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(SettingsBytes(), kRememberedPlace);
}

// A language file in the starting folder is applied while the form is loaded; its fault
// must not stop the program from starting.
TEST_F(MainForm, FaultyLanguageFileWhileLoadingIsReportedOnceThePlaceIsTaken) {
    const QString language = CurrentDir() + "/Language/English.lng";
    WriteBytes(language, kFaultyLanguage);
    WriteSettings(kRememberedPlace);
    Start();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(
        TakeDialogTexts(),
        std::vector<QString>{"Invalid property element: taBogus.\nLanguage file: " + language});
    EXPECT_EQ(form->BoundsRect(), QRect(30, 40, 420, 350));
}

// --- Pasted texts ------------------------------------------------------------------------

TEST_F(MainForm, PastedLineBreaksNeverReachTheCalculation) {
    Start();
    form->Show();
    const std::vector<std::pair<TEdit*, QString>> pastes = {
        {form->begodo, "1000\n"},
        {form->endodo, "1345.6\r\n"},
        {form->filled, "  \n40 \n"},
        {form->price, "1.5\u2029"},
    };
    for (const auto& [edit, text] : pastes) {
        QGuiApplication::clipboard()->setText(text);
        edit->SetFocus();
        QTest::keySequence(edit->Widget(), QKeySequence::Paste);
    }
    ClickLeftOn(form->calcbtn);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(form->endodo->Text(), "1345.6");
    EXPECT_EQ(form->filled->Text(), "40");
    EXPECT_EQ(form->total->Text(), "60");
    EXPECT_EQ(form->distance->Text(), "345.60");
    EXPECT_EQ(form->cost->Text(), "0.17");
}

} // namespace
