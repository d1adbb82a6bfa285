#include "localisation/TbsCorePolyglot.h"
#include "localisation/TbsPolyglotManager.h"
#include "localisation/TbsPolyglotTranslator.h"
#include "runtime/Exceptions.h"
#include "toolkit/Dialogs.h"
#include "toolkit/components/TComponentLoader.h"
#include "toolkit/controls/TLabel.h"

#include "CoreFixture.h"
#include "TestForms.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

// Language files that write the localisation components themselves: a language or folder
// change asked for while a form is translated waits until the translation has ended, so files
// that select each other make the program settle with a message instead of recursing.

namespace {

class LanguageLoopTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        m_previousPresenter = SetDialogPresenter([this](const TDialogRequest& request) {
            m_messages.append(request.Text);
            return TMsgDlgBtn::mbOK;
        });
    }

    void TearDown() override {
        m_form.reset();
        SetDialogPresenter(m_previousPresenter);
        CoreFixture::TearDown();
    }

    // Builds the form the way the program builds its window: the translator client1, the
    // manager lngmanager with its stored folder, the reference, then Loaded (the form is
    // translated from the open language file).
    void LoadForm() {
        Core();
        m_form = std::make_unique<Ttestfrm>();
        TComponentLoader loader(m_form.get());
        m_translator = new TbsPolyglotTranslator(m_form.get());
        m_translator->SetName(u"client1"_s);
        m_manager = new TbsPolyglotManager(m_form.get());
        m_manager->SetName(u"lngmanager"_s);
        m_manager->SetLangsDir(u"./Language/"_s);
        loader.AddFixup([this] { m_translator->SetManager(m_manager); });
        loader.Finish();
    }

    // Records every event of the manager and the translator in `log`.
    void RecordEvents(QStringList& log) {
        m_manager->CurrentLangChanging = [&log](QObject*, QString from, QString to, bool&) {
            log.append(u"CurrentLangChanging "_s + from + u" > "_s + to);
        };
        m_manager->LangsDirChanging = [&log](QObject*, QString, QString, bool&) {
            log.append(u"LangsDirChanging"_s);
        };
        m_manager->BeforeAllTranslate = [&log](QObject*) { log.append(u"BeforeAllTranslate"_s); };
        m_manager->AfterAllTranslate = [&log](QObject*) { log.append(u"AfterAllTranslate"_s); };
        m_translator->BeforeTranslate = [&log](QObject*) { log.append(u"BeforeTranslate"_s); };
        m_translator->AfterTranslate = [&log](QObject*) { log.append(u"AfterTranslate"_s); };
    }

    QStringList TakeMessages() { return std::exchange(m_messages, {}); }
    Ttestfrm& Form() const { return *m_form; }
    TbsPolyglotManager& Manager() const { return *m_manager; }

private:
    TDialogPresenter m_previousPresenter;
    QStringList m_messages;
    std::unique_ptr<Ttestfrm> m_form;
    TbsPolyglotTranslator* m_translator = nullptr;
    TbsPolyglotManager* m_manager = nullptr;
};

struct TLoopScenario {
    const char* Name;
    // File name and content; "%1" stands for the languages folder's absolute path.
    std::vector<std::pair<QString, QString>> Files;
    // What the label shows in each language the loop may settle on.
    std::map<QString, QString> CaptionOf;
};

const TLoopScenario kLoops[] = {
    {"languages_select_each_other",
     {{u"English.lng"_s,
       u"[Ttestfrm]\nlngmanager.CurrentLang='French'\nbegodolbl.Caption='en'\n"_s},
      {u"French.lng"_s,
       u"[Ttestfrm]\nlngmanager.CurrentLang='English'\nbegodolbl.Caption='fr'\n"_s}},
     {{u"English"_s, u"en"_s}, {u"French"_s, u"fr"_s}}},
    {"one_folder_in_two_spellings",
     {{u"English.lng"_s, u"[Ttestfrm]\nlngmanager.LangsDir='%1'\nclient1.Manager.LangsDir='%1/.'\n"
                         u"begodolbl.Caption='en'\n"_s}},
     {{u"English"_s, u"en"_s}}},
};

struct TLoopCase {
    const TLoopScenario* Scenario;
    bool AtLoad;
};

class LanguageLoop : public LanguageLoopTest, public testing::WithParamInterface<TLoopCase> {};

// Met when the form is loaded (the files lie in the start folder), or when the program then
// points the manager at the folder beside the executable.
TEST_P(LanguageLoop, SettlesOnOneLanguageWithAMessageNamingTheFiles) {
    const TLoopScenario& scenario = *GetParam().Scenario;
    const QString folder = MakeFolder(GetParam().AtLoad ? u"Language"_s : u"beside/language"_s);
    for (const auto& [name, content] : scenario.Files)
        WriteFile(QDir(TempPath()).relativeFilePath(folder + u'/' + name),
                  QString(content).replace(u"%1"_s, folder).toUtf8());
    LoadForm();
    if (!GetParam().AtLoad)
        Manager().SetLangsDir(folder);

    const QString language = Manager().CurrentLang();
    ASSERT_TRUE(scenario.CaptionOf.contains(language)) << language.toStdString();
    EXPECT_EQ(Form().begodolbl->Caption(), scenario.CaptionOf.at(language));
    const QStringList messages = TakeMessages();
    ASSERT_EQ(messages.size(), 1) << messages.join(u'\n').toStdString();
    for (const auto& [name, content] : scenario.Files)
        EXPECT_EQ(messages[0].count(name), 1) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(u'"' + language + u'"')) << messages[0].toStdString();
}

std::vector<TLoopCase> LoopCases() {
    std::vector<TLoopCase> cases;
    for (const TLoopScenario& scenario : kLoops) {
        cases.push_back({&scenario, true});
        cases.push_back({&scenario, false});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, LanguageLoop, testing::ValuesIn(LoopCases()),
                         [](const testing::TestParamInfo<TLoopCase>& info) {
                             return std::string(info.param.Scenario->Name) +
                                    (info.param.AtLoad ? "_at_load" : "_at_folder_change");
                         });

// Ordinary switches keep their events and their order; a file that selects another language
// (no loop) has it selected once its own translation has ended, without a message.
TEST_F(LanguageLoopTest, SwitchesFireTheirEventsInOrder) {
    WriteFile(u"Language/English.lng"_s, "[Ttestfrm]\nbegodolbl.Caption='en'\n");
    WriteFile(u"Language/Other.lng"_s, "[Ttestfrm]\nbegodolbl.Caption='other'\n");
    WriteFile(u"Language/Forward.lng"_s,
              "[Ttestfrm]\nlngmanager.CurrentLang='Other'\nbegodolbl.Caption='forward'\n");
    const QString elsewhere = MakeFolder(u"elsewhere"_s);
    WriteFile(u"elsewhere/Other.lng"_s, "[Ttestfrm]\nbegodolbl.Caption='other elsewhere'\n");
    LoadForm();
    QStringList log;
    RecordEvents(log);
    const QStringList pass = {u"BeforeAllTranslate"_s, u"BeforeTranslate"_s, u"AfterTranslate"_s,
                              u"AfterAllTranslate"_s};
    struct Step {
        const char* name;
        std::function<void()> act;
        QStringList events;
        QString caption;
    };
    const Step steps[] = {
        {"language_written", [&] { Manager().SetCurrentLang(u"Other"_s); },
         QStringList{u"CurrentLangChanging English > Other"_s} + pass, u"other"_s},
        {"same_language_again",
         [&] { Manager().SetCurrentLang(u"Other"_s); },
         {u"CurrentLangChanging Other > Other"_s},
         u"other"_s},
        {"file_selects_another", [&] { Manager().SetCurrentLang(u"Forward"_s); },
         QStringList{u"CurrentLangChanging Other > Forward"_s, u"BeforeAllTranslate"_s,
                     u"BeforeTranslate"_s, u"CurrentLangChanging Forward > Other"_s,
                     u"AfterTranslate"_s, u"AfterAllTranslate"_s} +
             pass,
         u"other"_s},
        {"folder_written", [&] { Manager().SetLangsDir(elsewhere); },
         QStringList{u"LangsDirChanging"_s} + pass, u"other elsewhere"_s},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        log.clear();
        step.act();
        EXPECT_EQ(log, step.events);
        EXPECT_EQ(Form().begodolbl->Caption(), step.caption);
        EXPECT_EQ(Manager().CurrentLang(), u"Other"_s);
    }
    EXPECT_EQ(TakeMessages(), QStringList());
}

// Translating the form outside any switch: the change its file asks for follows the
// translator's own events.
TEST_F(LanguageLoopTest, ChangeAskedForByATranslationFollowsIt) {
    WriteFile(u"Language/English.lng"_s,
              "[Ttestfrm]\nlngmanager.CurrentLang='Other'\nbegodolbl.Caption='en'\n");
    WriteFile(u"Language/Other.lng"_s, "[Ttestfrm]\nbegodolbl.Caption='other'\n");
    LoadForm(); // the load already follows English to Other
    EXPECT_EQ(Manager().CurrentLang(), u"Other"_s);
    EXPECT_EQ(Form().begodolbl->Caption(), u"other"_s);

    // English becomes current while the translator is detached, so its file is not applied.
    TbsPolyglotTranslator* translator = Manager().Translators(0);
    translator->SetManager(nullptr);
    Manager().SetCurrentLang(u"English"_s);
    translator->SetManager(&Manager());
    QStringList log;
    RecordEvents(log);
    translator->Translate();
    EXPECT_EQ(log, (QStringList{u"BeforeTranslate"_s, u"CurrentLangChanging English > Other"_s,
                                u"AfterTranslate"_s, u"BeforeAllTranslate"_s, u"BeforeTranslate"_s,
                                u"AfterTranslate"_s, u"AfterAllTranslate"_s}));
    EXPECT_EQ(Manager().CurrentLang(), u"Other"_s);
    EXPECT_EQ(Form().begodolbl->Caption(), u"other"_s);
    EXPECT_EQ(TakeMessages(), QStringList());
}

// A change the file asks for that fails (its file cannot be read) ends the load with the
// error once the walk has finished; the core then takes changes again at once.
TEST_F(LanguageLoopTest, FailedChangeAskedForByAFileLeavesTheCoreWorking) {
    WriteFile(u"Language/English.lng"_s,
              "[Ttestfrm]\nlngmanager.CurrentLang='Bad'\nbegodolbl.Caption='en'\n");
    WriteFile(u"Language/Bad.lng"_s, "[Ttestfrm]\nbegodolbl.Caption='bad'\n");
    WriteFile(u"Language/Other.lng"_s, "[Ttestfrm]\nbegodolbl.Caption='other'\n");
    MakeUnreadable(u"Language/Bad.lng"_s);
    EXPECT_THROW(LoadForm(), EFOpenError);
    EXPECT_EQ(Form().begodolbl->Caption(), u"en"_s);
    EXPECT_EQ(Manager().CurrentLang(), u"Bad"_s);

    Manager().SetCurrentLang(u"Other"_s);
    EXPECT_EQ(Manager().CurrentLang(), u"Other"_s);
    EXPECT_EQ(Form().begodolbl->Caption(), u"other"_s);
    EXPECT_EQ(TakeMessages(), QStringList());
}

} // namespace
