/*
 * Checks the core that lists the language files of a folder, keeps one of them open and translates
 * from it. Selecting a language looks the name up in the list, makes it current, opens the file
 * and then has the managers retranslate, so a failure to open leaves the new name current and the
 * managers untold. A change of folder scans anew and then selects from the new list. Tests create
 * their files first because the core scans as it starts; OpenFileTag() tells which file is open,
 * and differences in Passes() tell whether a retranslation was set off.
 */
#include "localisation/TbsCorePolyglot.h"

#include "localisation/TbsPolyglotManager.h"
#include "runtime/Exceptions.h"
#include "toolkit/files/QtText.h"

#include "CoreFixture.h"
#include "TestForms.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using CoreStart = CoreFixture;

TEST_F(CoreStart, SelectsEnglishInTheStartFolderInAnyLetterCase) {
    WriteLanguage(u"Language/B.lng"_s, "b");
    // B comes earlier in the list, so English is preferred by name and not by position. The file
    // is english.lng, but the current name is spelled English.
    WriteLanguage(u"Language/english.lng"_s, "english file");
    TbsCorePolyglot& core = Core();
    EXPECT_EQ(TbsCorePolyglot::GetCorePolyglot(), &core);
    EXPECT_EQ(core.GetLanguagesFolder(), u"./Language/"_s);
    EXPECT_EQ(core.GetCurrentLanguage(), u"English"_s);
    EXPECT_EQ(OpenFileTag(), u"english file"_s);
    EXPECT_TRUE(core.GetHookActive());
}

TEST_F(CoreStart, SelectsTheOnlyLanguageWithoutEnglish) {
    WriteLanguage(u"Language/Deutsch.lng"_s, "de");
    EXPECT_EQ(Core().GetCurrentLanguage(), u"Deutsch"_s);
    EXPECT_EQ(OpenFileTag(), u"de"_s);
}

TEST_F(CoreStart, WithoutTheFolderNothingIsSelectedAndTheHookIsOn) {
    TbsCorePolyglot& core = Core();
    EXPECT_EQ(core.LanguageCount(), 0);
    EXPECT_EQ(core.GetCurrentLanguage(), QString());
    EXPECT_EQ(OpenFileTag(), kNoFile);
    EXPECT_TRUE(core.GetHookActive());
}

TEST_F(CoreStart, SecondCoreFailsAndTheFirstGoesOn) {
    WriteLanguage(u"Language/a.lng"_s, "a");
    WriteLanguage(u"Language/English.lng"_s, "en");
    TbsCorePolyglot& core = Core();
    try {
        // The constructor throws, so no destructor runs for this object. It has to leave the
        // instance pointer and the hook as they are, since both still belong to the first core.
        TbsCorePolyglot second;
        ADD_FAILURE() << "no error raised";
    } catch (const Exception& e) {
        EXPECT_EQ(ToQString(e.Message()),
                  u"Core Multi Lang is single instance class. Please use GetCorePolyglot class "
                  "function to obtain an instance."_s);
    }
    EXPECT_EQ(TbsCorePolyglot::GetCorePolyglot(), &core);
    EXPECT_TRUE(core.GetHookActive());
    core.SelectLanguage(u"a"_s);
    EXPECT_EQ(OpenFileTag(), u"a"_s);
    DestroyCore();
    EXPECT_EQ(TbsCorePolyglot::GetCorePolyglot(), nullptr);
}

TEST_F(CoreStart, UnreadableStartFileLeavesTheCoreWorkingWithoutAFile) {
    const QString bad = u"Language/English.lng"_s;
    WriteLanguage(bad, "en");
    WriteLanguage(u"Language/Other.lng"_s, "other");
    // At start an open error is kept inside the core: the name English stays current with no file
    // behind it. The same error during SelectLanguage reaches the caller as EFOpenError.
    MakeUnreadable(bad);
    TbsCorePolyglot& core = Core();
    EXPECT_EQ(TbsCorePolyglot::GetCorePolyglot(), &core);
    EXPECT_EQ(core.GetCurrentLanguage(), u"English"_s);
    EXPECT_EQ(OpenFileTag(), kNoFile);
    EXPECT_TRUE(core.GetHookActive());
    core.SelectLanguage(u"Other"_s);
    EXPECT_EQ(OpenFileTag(), u"other"_s);
}

using CoreFolder = CoreFixture;

TEST_F(CoreFolder, AppendsTheSeparatorAndComparesIgnoringCase) {
    const QString folder = MakeFolder(u"Lang"_s);
    WriteLanguage(u"Lang/x.lng"_s, "x");
    TbsCorePolyglot& core = Core();
    core.SetLanguagesFolder(folder);
    EXPECT_EQ(core.GetLanguagesFolder(), folder + u'/');
    EXPECT_EQ(core.GetCurrentLanguage(), u"x"_s);
    EXPECT_EQ(Passes(), 1);
    core.SelectLanguage(QString()); // would be undone by a rescan
    // Apart from letter case this is the stored folder, so it counts as the same one and nothing
    // is scanned. A rescan would select x again, as the first call did, and the current name would
    // no longer be empty.
    core.SetLanguagesFolder(folder.toUpper() + u'/');
    EXPECT_EQ(core.GetLanguagesFolder(), folder + u'/');
    EXPECT_EQ(core.GetCurrentLanguage(), QString());
    EXPECT_EQ(Passes(), 2);
}

TEST_F(CoreFolder, EmptyFolderIsRescannedEveryTime) {
    WriteLanguage(u"a.lng"_s, "a");
    TbsCorePolyglot& core = Core();
    // The empty name means the base folder itself and gets no separator, which would turn it into
    // the root folder.
    core.SetLanguagesFolder(QString());
    EXPECT_EQ(core.GetLanguagesFolder(), QString());
    EXPECT_EQ(Languages(), QStringList{u"a"_s});
    EXPECT_EQ(OpenFileTag(), u"a"_s);
    WriteLanguage(u"b.lng"_s, "b");
    // Unlike a repeated named folder, a repeated empty one is read again, so b.lng, written
    // meanwhile, shows up. The language a stays current and is selected anew, which makes the
    // second pass.
    core.SetLanguagesFolder(QString());
    EXPECT_EQ(Languages(), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(core.GetCurrentLanguage(), u"a"_s);
    EXPECT_EQ(Passes(), 2);
}

// A relative folder lies in the core's base folder, or in the process's current folder when
// the core was given none; an absolute folder is itself. The folder reads back as it was set.
TEST(CoreBaseFolder, RelativeFoldersLieInTheBaseFolderElseInTheCurrentOne) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    QTemporaryDir inCurrent(QDir::current().filePath(u"kdl-core-XXXXXX"_s));
    if (!inCurrent.isValid())
        GTEST_SKIP() << "the current folder may not be written";
    const QString currentRelative = QDir::current().relativeFilePath(inCurrent.path());
    // Each folder holds a language of its own, so the list tells which one was read.
    for (const QString& file :
         {base.filePath(u"langs/Base.lng"_s), inCurrent.filePath(u"langs/Current.lng"_s)})
        WriteBytes(file, {});
    const struct {
        const char* name;
        QString base;
        QString folder;
        QString file;
    } rows[] = {
        {"RelativeInTheBase", base.path(), u"langs"_s, base.filePath(u"langs/Base.lng"_s)},
        {"RelativeWithoutABase", QString(), currentRelative + u"/langs"_s,
         inCurrent.filePath(u"langs/Current.lng"_s)},
        {"AbsoluteDespiteABase", base.path(), inCurrent.filePath(u"langs"_s),
         inCurrent.filePath(u"langs/Current.lng"_s)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The core lives for one turn of the loop. It has to be gone before the next row, since a
        // second one at the same time fails in its constructor.
        TbsCorePolyglot core(row.base);
        core.SetLanguagesFolder(row.folder);
        EXPECT_EQ(core.GetLanguagesFolder(), row.folder + u'/');
        EXPECT_EQ(core.LanguageCount(), 1);
        // Made absolute before the comparison, so the row holds whether the core gives the path as
        // relative or absolute.
        EXPECT_EQ(QFileInfo(core.CurrentLanguageFile()).absoluteFilePath(), row.file);
    }
}

TEST_F(CoreFolder, ChangeKeepsTheLanguageInAnyLetterCase) {
    WriteLanguage(u"one/English.lng"_s, "one");
    WriteLanguage(u"two/zz.lng"_s, "zz");
    WriteLanguage(u"two/ENGLISH.lng"_s, "two");
    TbsCorePolyglot& core = Core();
    core.SetLanguagesFolder(MakeFolder(u"one"_s));
    core.SelectLanguage(u"English"_s);
    const int before = Passes();
    core.SetLanguagesFolder(MakeFolder(u"two"_s));
    // The new folder spells its file ENGLISH.lng, but the name keeps the spelling it had before
    // the change.
    EXPECT_EQ(core.GetCurrentLanguage(), u"English"_s);
    EXPECT_EQ(OpenFileTag(), u"two"_s);
    EXPECT_EQ(Passes(), before + 1);
}

TEST_F(CoreFolder, ChangeWithoutTheLanguageSelectsTheFirst) {
    WriteLanguage(u"one/English.lng"_s, "one");
    WriteLanguage(u"two/only.lng"_s, "only");
    TbsCorePolyglot& core = Core();
    core.SetLanguagesFolder(MakeFolder(u"one"_s));
    core.SetLanguagesFolder(MakeFolder(u"two"_s));
    EXPECT_EQ(core.GetCurrentLanguage(), u"only"_s);
    EXPECT_EQ(OpenFileTag(), u"only"_s);
}

TEST_F(CoreFolder, ChangeToAFolderWithoutLanguagesClosesTheFileAndNotifiesNobody) {
    WriteLanguage(u"one/English.lng"_s, "one");
    TbsCorePolyglot& core = Core();
    core.SetLanguagesFolder(MakeFolder(u"one"_s));
    const int before = Passes();
    core.SetLanguagesFolder(MakeFolder(u"empty"_s));
    EXPECT_EQ(core.LanguageCount(), 0);
    EXPECT_EQ(core.GetCurrentLanguage(), QString());
    EXPECT_EQ(OpenFileTag(), kNoFile);
    // No pass here, although closing the file by selecting the empty name does make one.
    EXPECT_EQ(Passes(), before);
    // The last part, gone, is not created: a missing folder is treated like one without languages
    // and raises no error.
    core.SetLanguagesFolder(MakeFolder(u"missing/deeper"_s) + u"/gone"_s);
    EXPECT_EQ(core.LanguageCount(), 0);
}

TEST_F(CoreFolder, ListsEveryEntryNamedLikeALanguageFile) {
    WriteLanguage(u"l/a.b.lng"_s, "ab");
    WriteLanguage(u"l/.hidden.lng"_s, "hidden");
    WriteLanguage(u"l/UP.LNG"_s, "up");
    WriteLanguage(u"l/notes.txt"_s, "txt");
    MakeFolder(u"l/x.lng"_s);
    TbsCorePolyglot& core = Core();
    core.SetLanguagesFolder(MakeFolder(u"l"_s));
    QStringList listed = Languages();
    listed.sort();
    // The plain sort goes by character code, so the dot comes before capitals and those before
    // small letters. Just the last ending is cut off: a.b.lng is listed as a.b.
    EXPECT_EQ(listed, (QStringList{u".hidden"_s, u"UP"_s, u"a.b"_s, u"x"_s}));

    // The search ignores letter case, and the current name is then spelled as the caller wrote it:
    // up, though the list says UP.
    core.SelectLanguage(u"up"_s);
    EXPECT_EQ(core.GetCurrentLanguage(), u"up"_s);
    EXPECT_EQ(OpenFileTag(), u"up"_s);
    // A folder is listed, but there is no file to open.
    const int before = Passes();
    core.SelectLanguage(u"x"_s);
    EXPECT_EQ(core.GetCurrentLanguage(), u"x"_s);
    EXPECT_EQ(OpenFileTag(), kNoFile);
    EXPECT_EQ(Passes(), before + 1);
}

// A user's folder beside the installed one: its languages join the list, and a language in
// both opens the user's file, whatever the letter case of its name there.
TEST_F(CoreFolder, UserFolderAddsLanguagesAndItsFilesWin) {
    WriteLanguage(u"shared/English.lng"_s, "shipped english");
    WriteLanguage(u"shared/German.lng"_s, "shipped german");
    WriteLanguage(u"mine/german.lng"_s, "my german");
    WriteLanguage(u"mine/Basque.lng"_s, "my basque");
    TbsCorePolyglot& core = Core();
    core.SetUserLanguagesFolder(MakeFolder(u"mine"_s));
    core.SetLanguagesFolder(MakeFolder(u"shared"_s));
    // Four files give three names: german.lng and German.lng are one language, listed in the
    // spelling of the shared folder.
    EXPECT_EQ(Languages(), (QStringList{u"Basque"_s, u"English"_s, u"German"_s}));
    QStringList listed =
        TbsCorePolyglot::LanguagesIn(MakeFolder(u"shared"_s), MakeFolder(u"mine"_s));
    listed.sort();
    EXPECT_EQ(listed, Languages());
    core.SelectLanguage(u"German"_s);
    EXPECT_EQ(OpenFileTag(), u"my german"_s);
    core.SelectLanguage(u"Basque"_s);
    EXPECT_EQ(OpenFileTag(), u"my basque"_s);
    core.SelectLanguage(u"English"_s);
    EXPECT_EQ(OpenFileTag(), u"shipped english"_s);
}

// The listing compares name endings itself; it must list what the pattern "*.lng" of the
// folder search lists, in the same order.
TEST_F(CoreFolder, ListsWhatThePatternListsByNameIgnoringLetterCase) {
    // Six of these names match, .lng itself included. The names "lng" and "f lng" lack the dot,
    // and the other three go on after the ending.
    for (const char* name : {"a.lng", "b.LnG", ".lng", ".hidden.lng", "c.lng.txt", "lng", "d.lngx",
                             "e.b.lng", "f lng", "g.lng~", "h.LNG"})
        WriteLanguage(u"l/"_s + QString::fromLatin1(name), "x");
    MakeFolder(u"l/folder.lng"_s);
    MakeFolder(u"l/other"_s);
    const QString folder = MakeFolder(u"l"_s);
    const QStringList expected = QDir(folder).entryList(
        {u"*.lng"_s}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDir::Unsorted);
    // Six files and folder.lng. The number guards against a pattern search that found nothing and
    // would then agree with an empty list.
    ASSERT_EQ(expected.size(), 7);
    TbsCorePolyglot& core = Core();
    core.SetLanguagesFolder(folder);
    QStringList listed;
    for (int i = 0; i < core.LanguageCount(); ++i)
        listed.append(core.LanguageAt(i));
    QStringList expectedNames;
    for (const QString& entry : expected)
        expectedNames.append(TbsCorePolyglot::FileBaseName(entry));
    // The core's list is sorted without regard to letter case. No two of these names differ in
    // case alone, so the order is fully determined. The file .lng gives an empty name, which is
    // listed too.
    expectedNames.sort(Qt::CaseInsensitive);
    EXPECT_EQ(listed, expectedNames);
}

TEST(CoreFileBaseName, StripsFolderAndExtension) {
    // The name is what lies between the last separator and the last dot. A dot in the folder part
    // does not count, so dir.d/x gives an empty name, and so does a name without an extension.
    const struct {
        QString name;
        QString expected;
    } cases[] = {
        {u"English.lng"_s, u"English"_s},  {u"a.b.lng"_s, u"a.b"_s},      {u"dir/x.lng"_s, u"x"_s},
        {u"dir.d/x"_s, QString()},         {u"noextension"_s, QString()}, {u".lng"_s, QString()},
        {u"./Language/de.lng"_s, u"de"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(TbsCorePolyglot::FileBaseName(c.name), c.expected);
    }
}

using CoreSelection = CoreFixture;

TEST_F(CoreSelection, FollowsTheNameAndLetterCaseRules) {
    WriteLanguage(u"Language/English.lng"_s, "en");
    WriteLanguage(u"Language/Other.lng"_s, "other");
    TbsCorePolyglot& core = Core();
    struct Step {
        const char* name;
        std::function<void()> act;
        QString current;
        QString file;
        int passes;
    };
    // The steps share one core, and each later one starts from the state the step before it left,
    // so their order matters. The check for an unchanged name is exact, while the search in the
    // list ignores case: english after English opens the same file again and makes a pass. Klingon
    // is not listed and changes nothing.
    const Step steps[] = {
        {"same_name_changes_nothing", [&] { core.SelectLanguage(u"English"_s); }, u"English"_s,
         u"en"_s, 0},
        {"other_case_reopens", [&] { core.SelectLanguage(u"english"_s); }, u"english"_s, u"en"_s,
         1},
        {"not_listed_ignored", [&] { core.SelectLanguage(u"Klingon"_s); }, u"english"_s, u"en"_s,
         0},
        {"or_first_keeps_current", [&] { core.SelectLanguageOrFirst(u"Klingon"_s); }, u"english"_s,
         u"en"_s, 0},
        {"empty_closes", [&] { core.SelectLanguage(QString()); }, QString(), kNoFile, 1},
        {"empty_again_nothing", [&] { core.SelectLanguage(QString()); }, QString(), kNoFile, 0},
        {"listed_selected", [&] { core.SelectLanguage(u"OTHER"_s); }, u"OTHER"_s, u"other"_s, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const int before = Passes();
        step.act();
        EXPECT_EQ(core.GetCurrentLanguage(), step.current);
        EXPECT_EQ(OpenFileTag(), step.file);
        EXPECT_EQ(Passes() - before, step.passes);
    }
    // With nothing current, the unlisted Klingon now falls back to the first entry; in the steps
    // above a language was current and stayed.
    core.SelectLanguage(QString());
    core.SelectLanguageOrFirst(u"Klingon"_s);
    EXPECT_EQ(core.GetCurrentLanguage(), core.LanguageAt(0));
}

TEST_F(CoreSelection, IndexOutsideTheListFails) {
    WriteLanguage(u"Language/English.lng"_s, "en");
    TbsCorePolyglot& core = Core();
    EXPECT_EQ(core.LanguageAt(0), u"English"_s);
    for (int index : {1, -1}) {
        try {
            (void)core.LanguageAt(index);
            ADD_FAILURE() << "no error for " << index;
        } catch (const EListError& e) {
            EXPECT_EQ(ToQString(e.Message()), u"List index out of bounds (%1)"_s.arg(index));
        }
    }
}

TEST_F(CoreSelection, VanishedFileStillBecomesCurrent) {
    WriteLanguage(u"Language/English.lng"_s, "en");
    WriteLanguage(u"Language/Gone.lng"_s, "gone");
    TbsCorePolyglot& core = Core();
    // Removed after the scan, so the name is still listed. A missing file is not an error, unlike
    // an unreadable one: the name becomes current, no file is open and the pass still runs.
    ASSERT_TRUE(QFile::remove(TempPath() + u"/Language/Gone.lng"_s));
    const int before = Passes();
    core.SelectLanguage(u"Gone"_s);
    EXPECT_EQ(core.GetCurrentLanguage(), u"Gone"_s);
    EXPECT_EQ(OpenFileTag(), kNoFile);
    EXPECT_EQ(Passes(), before + 1);
}

TEST_F(CoreSelection, UnreadableFileFailsAfterTheNameIsCurrent) {
    WriteLanguage(u"Language/English.lng"_s, "en");
    const QString bad = u"Language/Bad.lng"_s;
    WriteLanguage(bad, "bad");
    MakeUnreadable(bad);
    TbsCorePolyglot& core = Core();
    const int before = Passes();
    // The name is set before the file is opened and the managers are told last, so the error
    // leaves Bad current, no file open and no pass made.
    EXPECT_THROW(core.SelectLanguage(u"Bad"_s), EFOpenError);
    EXPECT_EQ(core.GetCurrentLanguage(), u"Bad"_s);
    EXPECT_EQ(OpenFileTag(), kNoFile);
    EXPECT_EQ(Passes(), before);
    // DataLock was left: another thread gets through.
    auto other = std::async(std::launch::async, [&] { return core.GetCurrentLanguage(); });
    // The question comes from another thread because a recursive lock would let this one in even
    // while it is held.
    ASSERT_EQ(other.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(other.get(), u"Bad"_s);
    // The same failure leaves a folder change that reselects the language.
    EXPECT_THROW(core.SetLanguagesFolder(TempPath() + u"/Language"_s), EFOpenError);
}

TEST_F(CoreSelection, ManagersAreListedOnce) {
    TbsCorePolyglot& core = Core();
    // Taken as a starting point, so the checks hold whatever managers the core already lists.
    const int before = core.ManagerCount();
    TbsPolyglotManager manager(nullptr);
    EXPECT_EQ(core.ManagerCount(), before + 1);
    core.RegisterManager(&manager);
    EXPECT_EQ(core.ManagerCount(), before + 1);
    core.UnregisterManager(&manager);
    core.UnregisterManager(&manager);
    EXPECT_EQ(core.ManagerCount(), before);
}

TEST_F(CoreSelection, TranslatesFormsDataModulesAndFramesFromTheOpenFile) {
    // The section is named after the class of the translated object, and the key joins the
    // component's name and its property.
    WriteFile(u"Language/English.lng"_s, "[Ttestfrm]\nbegodolbl.Caption='en form'\n"
                                         "[TTestDataModule]\nprobe.Caption='en dm'\n"
                                         "[TTestFrame]\ntitle.Caption='en frame'\n");
    TbsCorePolyglot& core = Core();
    Ttestfrm form;
    TTestDataModule dataModule;
    TTestFrame frame;
    core.TranslateForm(&form);
    core.TranslateDataModule(&dataModule);
    core.TranslateFrame(&frame);
    EXPECT_EQ(form.begodolbl->Caption(), u"en form"_s);
    EXPECT_EQ(dataModule.probe->Caption(), u"en dm"_s);
    EXPECT_EQ(frame.title->Caption(), u"en frame"_s);

    core.SelectLanguage(QString());
    form.begodolbl->SetCaption(u"kept"_s);
    core.TranslateForm(&form);
    EXPECT_EQ(form.begodolbl->Caption(), u"kept"_s);
}

} // namespace
