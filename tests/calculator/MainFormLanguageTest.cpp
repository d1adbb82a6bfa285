#include "MainFormFixture.h"

#include "localisation/TbsCorePolyglot.h"
#include "localisation/TbsPolyglotManager.h"
#include "localisation/bsCtrlUtils.h"
#include "localisation/bsStrUtils.h"
#include "localisation/store/bsINIFile.h"
#include "runtime/StringTable.h"
#include "support/TableRows.h"
#include "toolkit/controls/TLbSpeedButton.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/files/QtText.h"

#include <QApplication>
#include <QEvent>

#include <map>

namespace {

using TableRows::PrintTo;

const QString kFormSection = QStringLiteral("Tmainfrm");
const QString kResourceSection = QStringLiteral("ResourceStrings");

QString SourceFile(const char* path) {
    return QStringLiteral(KDL_SOURCE_DIR "/") + QString::fromLatin1(path);
}

// Empties every text that FormTexts reports.
void BlankTexts(Tmainfrm& form) {
    form.SetCaption({});
    for (int i = 0; i < form.ComponentCount(); ++i) {
        if (auto* control = qobject_cast<TControl*>(form.Components(i)))
            control->SetCaption({});
    }
    form.howinfo->Lines()->Clear();
}

// The identifier a key of "ResourceStrings" stands for, in decimal, by the rule the program
// looks resource strings up with ("65362_Yes" stands for 65362).
QString IdentifierOfKey(const QString& key) {
    return TbsCorePolyglot::ResourceKeyNumber(key).toString();
}

TEST_F(MainForm, EnglishFileRestoresEveryBuiltInTextUnchanged) {
    Start();
    const std::map<QString, QString> builtIn = FormTexts(*form);
    const TbsINIFile english(SourceFile("language/English.lng"));

    TranslateComponent(form, &english);
    EXPECT_EQ(FormTexts(*form), builtIn) << "applied to the form as built";

    // Complete: every text comes back from the file alone.
    BlankTexts(*form);
    TranslateComponent(form, &english);
    EXPECT_EQ(FormTexts(*form), builtIn) << "applied to a form whose texts were emptied";
}

TEST(EnglishFile, ResourceStringsAreTheStringTableTexts) {
    const TbsINIFile english(SourceFile("language/English.lng"));
    std::map<QString, QString> fileTexts;
    for (const QString& key : english.ReadSection(kResourceSection)) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_TRUE(fileTexts
                        .emplace(IdentifierOfKey(key),
                                 DecodeQuotedLiteral(english.ReadString(kResourceSection, key, {})))
                        .second)
            << "identifier given twice";
    }
    std::map<QString, QString> table;
    for (const StringTableEntry& entry : StringTableEntries())
        table[QString::number(entry.Identifier)] = ToQString(entry.Text);
    EXPECT_EQ(fileTexts, table);
}

struct TranslationRow {
    const char* name;
    const char* path;
};

class TranslationFile : public MainForm, public testing::WithParamInterface<TranslationRow> {
protected:
    TbsINIFile english{SourceFile("language/English.lng")};
    TbsINIFile translation{SourceFile(GetParam().path)};
};

TEST_P(TranslationFile, IsUtf8AndHasExactlyTheKeysOfEnglish) {
    EXPECT_EQ(translation.Encoding(), TbsINIFile::TEncoding::Utf8);
    for (const QString& section : {kFormSection, kResourceSection}) {
        SCOPED_TRACE(section.toStdString());
        EXPECT_EQ(translation.ReadSection(section), english.ReadSection(section));
    }
}

// Whether a translated message keeps the placeholders of the built-in one is the translators'
// check's to say: it runs on every shipped language file.
TEST_P(TranslationFile, EveryValueDecodesAndEveryListKeepsItsLines) {
    for (const QString& section : {kFormSection, kResourceSection}) {
        for (const QString& key : english.ReadSection(section)) {
            SCOPED_TRACE(key.toStdString());
            const QString value = translation.ReadString(section, key, {});
            if (key.endsWith(QStringLiteral(".Strings"))) {
                const QStringList lines = SplitCommaList(value);
                EXPECT_EQ(lines.size(),
                          SplitCommaList(english.ReadString(section, key, {})).size());
                EXPECT_FALSE(lines.contains(QString()));
                continue;
            }
            EXPECT_FALSE(DecodeQuotedLiteral(value).isEmpty())
                << "malformed literal: " << value.toStdString();
        }
    }
}

TEST_P(TranslationFile, TranslatesTheFormWithoutError) {
    Start();
    TranslateComponent(form, &translation);
    EXPECT_NE(form->calcbtn->Caption(), "Calculate");
    EXPECT_NE(form->howinfo->Lines()->Strings(0), "How To Calculate");
}

INSTANTIATE_TEST_SUITE_P(Translations, TranslationFile,
                         testing::ValuesIn(std::vector<TranslationRow>{
                             {"French", "language/French.lng"},
                             {"German", "language/German.lng"},
                         }),
                         RowName());

// --- Start-up order ----------------------------------------------------------------------

// Records every caption the main window takes, in order.
class TitleRecorder : public QObject {
public:
    QStringList titles;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowTitleChange && widget != nullptr && widget->isWindow())
            titles << widget->windowTitle();
        return false;
    }
};

struct StartupRow {
    const char* name;
    const char* startFile;      // in "./Language/" of the core's starting folder, or none
    const char* executableFile; // in "language/" beside the executable, or none
    QStringList titles;         // captions of the window, from its creation on
    const char* calculate;      // calcbtn's caption in the end
};

// The core starts in a folder of the test's own (CurrentDir), as the program's start does in
// the current folder.
class MainFormStartup : public MainForm, public testing::WithParamInterface<StartupRow> {
protected:
    void SetUp() override {
        MainForm::SetUp();
        qApp->installEventFilter(&m_recorder);
    }
    void TearDown() override {
        qApp->removeEventFilter(&m_recorder);
        MainForm::TearDown();
    }

    static void WriteLanguage(const QString& folder, const char* fileName, const QString& caption,
                              const QString& button) {
        WriteBytes(
            folder + u'/' + QString::fromLatin1(fileName),
            ("[Tmainfrm]\nCaption='" + caption + "'\ncalcbtn.Caption='" + button + "'\n").toUtf8());
    }

    TitleRecorder m_recorder;
};

TEST_P(MainFormStartup, TranslatesOnLoadingThenAgainWhenFormCreateSelectsALanguage) {
    const StartupRow& row = GetParam();
    if (row.startFile != nullptr)
        WriteLanguage(CurrentDir() + "/Language", row.startFile, "From start", "Start");
    if (row.executableFile != nullptr)
        WriteLanguage(ExecutableDir() + "/language", row.executableFile, "From folder", "Folder");
    Start();
    EXPECT_EQ(m_recorder.titles, row.titles);
    EXPECT_EQ(form->calcbtn->Caption(), row.calculate);
    EXPECT_EQ(form->closebtn->Caption(), "Close");
    EXPECT_TRUE(dialogs.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Localisation, MainFormStartup,
    testing::ValuesIn(std::vector<StartupRow>{
        {"NoLanguageFiles", nullptr, nullptr, {"Kordalu"}, "Calculate"},
        // The executable's folder holds no language: the texts of the start stay.
        {"StartFolderOnly", "English.lng", nullptr, {"Kordalu", "From start"}, "Start"},
        {"BothFolders",
         "English.lng",
         "English.lng",
         {"Kordalu", "From start", "From folder"},
         "Folder"},
        // English is not there: the first language found is selected.
        {"OtherLanguageBesideTheExecutable",
         "English.lng",
         "German.lng",
         {"Kordalu", "From start", "From folder"},
         "Folder"},
        {"ExecutableFolderOnly", nullptr, "English.lng", {"Kordalu", "From folder"}, "Folder"},
    }),
    RowName());

// Two language files that select each other must not retranslate the window for ever: the
// program settles on one language, says which files loop, and the window shows that
// language's texts.
TEST_F(MainForm, LanguageFilesThatSelectEachOtherSettleWithAMessage) {
    const QString languages = ExecutableDir() + "/language/";
    WriteBytes(languages + "English.lng",
               "[Tmainfrm]\nlngmanager.CurrentLang='French'\ncalcbtn.Caption='Go'\n");
    WriteBytes(languages + "French.lng",
               "[Tmainfrm]\nlngmanager.CurrentLang='English'\ncalcbtn.Caption='Allez'\n");
    Start();
    const std::vector<QString> texts = TakeDialogTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0].contains("English.lng") && texts[0].contains("French.lng"))
        << texts[0].toStdString();
    EXPECT_EQ(form->calcbtn->Caption(),
              form->lngmanager->CurrentLang() == "English" ? "Go" : "Allez");
}

} // namespace
