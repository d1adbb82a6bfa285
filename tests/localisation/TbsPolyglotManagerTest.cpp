/*
 * Checks how managers and translators tie forms to the single core. A manager passes its folder,
 * language and resource string switch on to the core, so two managers show the same values. When
 * the language changes, the core goes through its managers in creation order, and a manager has
 * its translators translate their owners, with events before and after. The ManagerTest fixture
 * writes two files and starts the core on English before a test creates a manager;
 * ManagerWithoutCore covers what happens when there is no core to ask.
 */
#include "localisation/TbsPolyglotManager.h"

#include "localisation/TbsCorePolyglot.h"
#include "localisation/TbsPolyglotTranslator.h"
#include "runtime/Exceptions.h"
#include "toolkit/components/TComponentLoader.h"
#include "toolkit/files/QtText.h"

#include "CoreFixture.h"
#include "TestForms.h"
#include "support/ErrorOf.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// What a manager without a core raises: a plain Exception, of no class of its own.
const std::string kReadError = "Exception: Core polyglot is not assigned.";
// The two texts differ in wording and in the final full stop, and both are compared whole, so a
// check also tells whether the read or the write failed.
const std::string kWriteError = "Exception: Core multi lang is not assigned";

TEST(ManagerWithoutCore, ReadsAndWritesFailWithFixedMessages) {
    ASSERT_EQ(TbsCorePolyglot::GetCorePolyglot(), nullptr);
    TbsPolyglotManager manager(nullptr);
    EXPECT_EQ(ErrorOf([&] { (void)manager.LangsDir(); }), kReadError);
    EXPECT_EQ(ErrorOf([&] { (void)manager.CurrentLang(); }), kReadError);
    EXPECT_EQ(ErrorOf([&] { (void)manager.TranslateResourceStrings(); }), kReadError);
    EXPECT_EQ(ErrorOf([&] { manager.SetLangsDir(u"x"_s); }), kWriteError);
    EXPECT_EQ(ErrorOf([&] { manager.SetCurrentLang(u"x"_s); }), kWriteError);

    // With a Changing handler, reading the old value fails first and the handler is not run.
    bool called = false;
    manager.CurrentLangChanging = [&](QObject*, QString, QString, bool&) { called = true; };
    manager.LangsDirChanging = [&](QObject*, QString, QString, bool&) { called = true; };
    EXPECT_EQ(ErrorOf([&] { manager.SetCurrentLang(u"x"_s); }), kReadError);
    EXPECT_EQ(ErrorOf([&] { manager.SetLangsDir(u"x"_s); }), kReadError);
    EXPECT_FALSE(called);

    // This setter raises nothing without a core, unlike the two above, and TranslateForm below
    // leaves the form's texts as they are.
    EXPECT_NO_THROW(manager.SetTranslateResourceStrings(true));
    Ttestfrm form;
    manager.TranslateForm(&form);
    EXPECT_EQ(form.begodolbl->Caption(), u"label"_s);
}

class ManagerTest : public CoreFixture {
protected:
    // GoogleTest runs just this override, so the SetUp of the base fixture has to be called from
    // here. Core() comes last because the core selects English from the files it finds at its
    // start.
    void SetUp() override {
        CoreFixture::SetUp();
        WriteFile(u"Language/English.lng"_s, "[Ttestfrm]\nbegodolbl.Caption='en'\n");
        WriteFile(u"Language/Other.lng"_s, "[Ttestfrm]\nbegodolbl.Caption='other'\n");
        Core();
    }
};

TEST_F(ManagerTest, CurrentLangChangingSeesOldAndNewValuesAndMayCancel) {
    TbsPolyglotManager manager(nullptr);
    // The rows share a manager and run in order: the first three leave English current, and the
    // last one really changes it. The handler runs before the name is checked against the list, so
    // it also sees an unlisted name and an unchanged one.
    const struct {
        const char* name;
        QString written;
        bool cancel;
        QString current;
    } cases[] = {
        {"cancelled", u"Other"_s, true, u"English"_s},
        {"not_listed", u"Klingon"_s, false, u"English"_s},
        {"same_value", u"English"_s, false, u"English"_s},
        {"changed", u"Other"_s, false, u"Other"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = manager.CurrentLang();
        QStringList seen;
        manager.CurrentLangChanging = [&](QObject* sender, QString oldLanguage, QString newLanguage,
                                          bool& cancel) {
            EXPECT_EQ(sender, &manager);
            EXPECT_FALSE(cancel);
            seen = {oldLanguage, newLanguage};
            cancel = c.cancel;
        };
        manager.SetCurrentLang(c.written);
        EXPECT_EQ(seen, (QStringList{before, c.written}));
        EXPECT_EQ(manager.CurrentLang(), c.current);
    }
}

TEST_F(ManagerTest, LangsDirChangingSeesTheFolderAsWrittenAndMayCancel) {
    TbsPolyglotManager manager(nullptr);
    const QString folder = MakeFolder(u"Lang"_s);
    // Cancelling comes first and leaves the folder alone, so the second round sees the same old
    // value ./Language/.
    for (bool cancelIt : {true, false}) {
        SCOPED_TRACE(cancelIt);
        QStringList seen;
        manager.LangsDirChanging = [&](QObject*, QString oldFolder, QString newFolder,
                                       bool& cancel) {
            seen = {oldFolder, newFolder};
            cancel = cancelIt;
        };
        manager.SetLangsDir(folder);
        EXPECT_EQ(seen, (QStringList{u"./Language/"_s, folder}));
        EXPECT_EQ(manager.LangsDir(), cancelIt ? u"./Language/"_s : folder + u'/');
    }
}

TEST_F(ManagerTest, TwoManagersShowOneCoreAndRetranslateInCreationOrder) {
    Ttestfrm form1;
    Ttestfrm form2;
    TbsPolyglotManager first(nullptr);
    TbsPolyglotManager second(nullptr);
    TbsPolyglotTranslator translator1(&form1);
    TbsPolyglotTranslator translator2(&form2);
    translator1.SetManager(&first);
    translator2.SetManager(&second);
    std::vector<std::string> log;
    auto record = [&log](std::string what) {
        return [&log, what](QObject*) { log.push_back(what); };
    };
    first.BeforeAllTranslate = record("first before");
    first.AfterAllTranslate = record("first after");
    second.BeforeAllTranslate = record("second before");
    second.AfterAllTranslate = record("second after");
    translator1.AfterTranslate = record("form1");
    translator2.AfterTranslate = record("form2");

    // Set through the second manager, yet the first is served first: the order is that of
    // creation, not of who asked.
    second.SetCurrentLang(u"Other"_s);
    EXPECT_EQ(log, (std::vector<std::string>{"first before", "form1", "first after",
                                             "second before", "form2", "second after"}));
    EXPECT_EQ(form1.begodolbl->Caption(), u"other"_s);
    EXPECT_EQ(form2.begodolbl->Caption(), u"other"_s);
    EXPECT_EQ(first.CurrentLang(), u"Other"_s);
    first.SetTranslateResourceStrings(false);
    EXPECT_FALSE(second.TranslateResourceStrings());
    EXPECT_EQ(first.LangsDir(), second.LangsDir());

    // The empty name closes the file; every manager retranslates and the texts stay.
    log.clear();
    first.SetCurrentLang(QString());
    // Three events from each manager and its translator: the pass runs even though there is no
    // file to translate from.
    EXPECT_EQ(log.size(), 6u);
    EXPECT_EQ(form1.begodolbl->Caption(), u"other"_s);
}

TEST_F(ManagerTest, TranslatorJoinsOneManagerOnce) {
    TbsPolyglotManager first(nullptr);
    TbsPolyglotManager second(nullptr);
    Ttestfrm form;
    auto* translator = new TbsPolyglotTranslator(&form);
    translator->SetManager(&first);
    // Setting the same manager again must not list the translator twice, or a pass would reach it
    // twice.
    translator->SetManager(&first);
    EXPECT_EQ(first.TranslatorCount(), 1);
    translator->SetManager(&second);
    EXPECT_EQ(first.TranslatorCount(), 0);
    EXPECT_EQ(second.Translators(0), translator);
    // The destructor takes the translator off its manager's list, which would otherwise keep a
    // dangling pointer.
    delete translator;
    EXPECT_EQ(second.TranslatorCount(), 0);
}

TEST_F(ManagerTest, DestroyedManagerLeavesItsTranslatorsWorking) {
    Ttestfrm form;
    TbsPolyglotTranslator translator(&form);
    auto manager = std::make_unique<TbsPolyglotManager>(nullptr);
    translator.SetManager(manager.get());
    const int managers = TbsCorePolyglot::GetCorePolyglot()->ManagerCount();
    manager.reset();
    // The reference held by the translator is cleared when its manager goes; otherwise Translate
    // below would follow a dangling pointer.
    EXPECT_EQ(translator.Manager(), nullptr);
    EXPECT_EQ(TbsCorePolyglot::GetCorePolyglot()->ManagerCount(), managers - 1);
    int events = 0;
    translator.BeforeTranslate = [&](QObject*) { ++events; };
    translator.AfterTranslate = [&](QObject*) { ++events; };
    // Both events still fire, but the caption stays label because without a manager there is no
    // way to the file.
    translator.Translate();
    EXPECT_EQ(events, 2);
    EXPECT_EQ(form.begodolbl->Caption(), u"label"_s);
}

TEST_F(ManagerTest, TranslateFiresItsEventsUnlessDesigning) {
    TbsPolyglotManager manager(nullptr);
    Ttestfrm form;
    TComponent plainOwner(nullptr);
    // Two events mean one before and one after. They do not depend on anything being translated: a
    // missing manager, an owner of another kind or no owner still gives two. The designing state
    // stops Translate before the first event.
    const struct {
        const char* name;
        TComponent* owner;
        bool withManager;
        bool designing;
        int events;
        QString caption;
    } cases[] = {
        {"form", &form, true, false, 2, u"en"_s},
        {"no_manager", &form, false, false, 2, u"label"_s},
        {"other_owner", &plainOwner, true, false, 2, u"label"_s},
        {"no_owner", nullptr, true, false, 2, u"label"_s},
        {"designing", &form, true, true, 0, u"label"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.begodolbl->SetCaption(u"label"_s);
        TbsPolyglotTranslator translator(c.owner);
        translator.SetManager(c.withManager ? &manager : nullptr);
        translator.SetDesigning(c.designing);
        int events = 0;
        translator.BeforeTranslate = [&](QObject* sender) {
            EXPECT_EQ(sender, &translator);
            ++events;
        };
        translator.AfterTranslate = translator.BeforeTranslate;
        translator.Translate();
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(form.begodolbl->Caption(), c.caption);
    }
}

TEST_F(ManagerTest, TranslatorOnDataModuleOrFrameTranslatesItsOwner) {
    WriteFile(u"Language/English.lng"_s,
              "[TTestDataModule]\nprobe.Caption='dm'\n[TTestFrame]\ntitle.Caption='frame'\n");
    TbsPolyglotManager manager(nullptr);
    // Selecting the name that is already current does nothing, so the file has to be closed first;
    // otherwise the rewritten file would not be opened again.
    manager.SetCurrentLang(QString());
    manager.SetCurrentLang(u"English"_s); // reopens the rewritten file
    TTestDataModule dataModule;
    TTestFrame frame;
    TbsPolyglotTranslator onModule(&dataModule);
    TbsPolyglotTranslator onFrame(&frame);
    onModule.SetManager(&manager);
    onFrame.SetManager(&manager);
    onModule.Translate();
    onFrame.Translate();
    EXPECT_EQ(dataModule.probe->Caption(), u"dm"_s);
    EXPECT_EQ(frame.title->Caption(), u"frame"_s);
}

// A form loaded the way a stored form is: translator, then manager, then the reference.
TEST_F(ManagerTest, LoadedFormIsTranslatedOnceWithoutAllTranslateEvents) {
    Ttestfrm form;
    TbsPolyglotManager* manager = nullptr;
    {
        TComponentLoader loader(&form);
        auto* translator = new TbsPolyglotTranslator(&form);
        translator->SetName(u"client1"_s);
        manager = new TbsPolyglotManager(&form);
        manager->SetName(u"lngmanager"_s);
        manager->SetLangsDir(u"./Language/"_s);
        manager->SetTranslateResourceStrings(false);
        // The reference is held back until the loader finishes, when both components exist and
        // have their properties. Until then the caption is still label.
        loader.AddFixup([=] { translator->SetManager(manager); });
        // Loading translates the form through its own translator; a pass over all the manager's
        // translators would run this handler and fail the test.
        manager->BeforeAllTranslate = [](QObject*) { ADD_FAILURE() << "TranslateAll ran"; };
        EXPECT_EQ(form.begodolbl->Caption(), u"label"_s);
        loader.Finish();
    }
    EXPECT_EQ(form.begodolbl->Caption(), u"en"_s);
    EXPECT_FALSE(manager->TranslateResourceStrings());
    // Taken away because the language change below does run such a pass and would set the handler
    // off.
    manager->BeforeAllTranslate = nullptr;
    manager->SetCurrentLang(u"Other"_s);
    EXPECT_EQ(form.begodolbl->Caption(), u"other"_s);
}

// A key that changes the language while the form is being translated: the walk finishes on
// the file it started with, and only then is the new language selected and the form
// translated again, so it ends showing the language that is current.
TEST_F(ManagerTest, LanguageSwitchedByATranslatedKey) {
    WriteFile(u"Language/English.lng"_s,
              "[Ttestfrm]\nlngmanager.CurrentLang=Other\nbegodolbl.Caption='en'\n");
    TbsPolyglotManager* manager = nullptr;
    Ttestfrm form;
    manager = new TbsPolyglotManager(&form);
    // The key lngmanager.CurrentLang finds the manager by this name among the form's components.
    manager->SetName(u"lngmanager"_s);
    manager->SetCurrentLang(QString());
    manager->SetCurrentLang(u"English"_s);
    // Joined after the file was reopened, so the passes above do not reach the form, and the key
    // that switches the language first acts in the Translate call.
    TbsPolyglotTranslator translator(&form);
    translator.SetManager(manager);
    // The caption goes from label to en while English.lng is worked through to its end, then to
    // other once Other is selected and the form is translated again.
    translator.Translate();
    EXPECT_EQ(manager->CurrentLang(), u"Other"_s);
    EXPECT_EQ(form.begodolbl->Caption(), u"other"_s);
}

} // namespace
