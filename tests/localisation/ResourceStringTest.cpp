/*
 * Checks where the text of a resource string comes from: the [ResourceStrings] section of the open
 * language file or the program's string table. While a core exists, the loader slot holds
 * TranslatedLoadResString; destroying the core puts DefaultLoadResString back, and THook is also
 * tested alone for that swap. Load goes through LoadResString and so through the slot, while
 * TableText asks the string table, which gives the expected value when no key matches. Tests with
 * a core write the language file before they call Core(), because the core picks and opens its
 * file as it starts.
 */
#include "localisation/THook.h"
#include "localisation/TbsCorePolyglot.h"
#include "localisation/TbsPolyglotManager.h"
#include "localisation/TranslatedLoadResString.h"
#include "runtime/Exceptions.h"
#include "runtime/LoadResString.h"
#include "runtime/ResStrings.h"
#include "toolkit/files/QtText.h"

#include "CoreFixture.h"
#include "TestForms.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

using TableRows::PrintTo;

QString Load(std::int32_t identifier) {
    return ToQString(LoadResString(identifier));
}

QString TableText(std::int32_t identifier) {
    return ToQString(LoadStringTableText(identifier));
}

std::u16string LoaderA(const TResStringRec*) {
    return u"A";
}
std::u16string LoaderB(const TResStringRec*) {
    return u"B";
}
std::u16string LoaderC(const TResStringRec*) {
    return u"C";
}

TEST(THookTest, SwitchesTheSlotOnlyWhenTheStateChanges) {
    std::atomic<TLoadResStringFunc> slot{&LoaderA};
    {
        THook hook(slot, &LoaderB);
        EXPECT_FALSE(hook.Active());
        EXPECT_EQ(slot.load(), &LoaderA);
        hook.SetActive(true);
        EXPECT_TRUE(hook.Active());
        EXPECT_EQ(slot.load(), &LoaderB);
        // No store when nothing changes: a loader put in meanwhile stays.
        slot.store(&LoaderC);
        hook.SetActive(true);
        EXPECT_EQ(slot.load(), &LoaderC);
        // Switching off writes back the saved LoaderA, even over the LoaderC that was put in
        // meanwhile.
        hook.SetActive(false);
        EXPECT_EQ(slot.load(), &LoaderA);
        slot.store(&LoaderC);
        hook.SetActive(false);
        EXPECT_EQ(slot.load(), &LoaderC);
        // The slot holds LoaderC at this switch-on, yet LoaderA is back after the scope: the hook
        // does not save the slot's content anew when it is switched on again.
        hook.SetActive(true);
    }
    EXPECT_EQ(slot.load(), &LoaderA); // released while on: the saved loader is back
}

struct KeyCase {
    const char* name;
    QByteArray lines;
    // An empty string is a different expectation from none: a malformed value still counts as a
    // match and loads as empty text, without a return to the string table.
    std::optional<QString> expected; // none: the string table answers
};

class ResourceKeys : public CoreFixture, public testing::WithParamInterface<KeyCase> {};

TEST_P(ResourceKeys, MatchTheIdentifierInDecimal) {
    const KeyCase& c = GetParam();
    WriteFile(u"Language/English.lng"_s, "[ResourceStrings]\n" + c.lines);
    Core();
    EXPECT_EQ(Load(ResStr::SInvalidPropertyElement),
              c.expected.value_or(TableText(ResStr::SInvalidPropertyElement)));
}

// A key matches when the decimal number stands alone or is followed by an underscore, after blanks
// and control characters around the number are dropped. So 65439_PropertyElement matches, while
// 065439, +65439 and 65439x do not. Of two matching keys the earlier in the file wins, and #252
// between quoted parts is the character code of ü.
const KeyCase kKeyCases[] = {
    {"bare_number", "65439='file'\n", u"file"_s},
    {"number_and_label", "65439_PropertyElement='file'\n", u"file"_s},
    {"blank_before_number", " 65439_x='file'\n", u"file"_s},
    {"blank_before_underscore", "65439 _x='file'\n", u"file"_s},
    {"control_characters_trimmed", "\t65439\x01_x='file'\n", u"file"_s},
    {"leading_zero", "065439='file'\n", std::nullopt},
    {"plus_sign", "+65439='file'\n", std::nullopt},
    {"letters_after_number", "65439x='file'\n", std::nullopt},
    {"other_identifier", "65438='file'\n", std::nullopt},
    {"first_of_two_matches", "65439_First='one'\n65439_Second='two'\n", u"one"_s},
    {"first_in_file_order", "65439_b='one'\n65439='two'\n", u"one"_s},
    {"character_codes_decoded", "65439='Ung'#252'ltig: %s'\n", u"Ungültig: %s"_s},
    {"malformed_value_gives_empty", "65439='abc\n", u""_s},
    {"unquoted_value_taken_as_is", "65439=Wrong\n", u"Wrong"_s},
};

INSTANTIATE_TEST_SUITE_P(Keys, ResourceKeys, testing::ValuesIn(kKeyCases), RowName());

using ResourceRedirection = CoreFixture;

TEST_F(ResourceRedirection, SwitchOffAndOnThroughAManager) {
    WriteFile(u"Language/English.lng"_s, "[ResourceStrings]\n65362='&Ja'\n[Other]\n65363='x'\n");
    Core();
    TbsPolyglotManager manager(nullptr);
    EXPECT_TRUE(manager.TranslateResourceStrings());
    EXPECT_EQ(Load(ResStr::SMsgDlgYes), u"&Ja"_s);
    EXPECT_EQ(Load(ResStr::SMsgDlgNo), u"&No"_s); // only ResourceStrings is read
    manager.SetTranslateResourceStrings(false);
    EXPECT_FALSE(manager.TranslateResourceStrings());
    EXPECT_EQ(Load(ResStr::SMsgDlgYes), u"&Yes"_s);
    // The language is not selected again here: the switch alone decides whether the file is asked.
    manager.SetTranslateResourceStrings(true);
    EXPECT_EQ(Load(ResStr::SMsgDlgYes), u"&Ja"_s);
}

TEST_F(ResourceRedirection, LanguageChangeIsSeenAtTheNextLoad) {
    WriteFile(u"Language/English.lng"_s, "[ResourceStrings]\n65362='&Yes please'\n");
    WriteFile(u"Language/Deutsch.lng"_s, "[ResourceStrings]\n65362='&Ja'\n");
    TbsCorePolyglot& core = Core();
    EXPECT_EQ(Load(ResStr::SMsgDlgYes), u"&Yes please"_s);
    core.SelectLanguage(u"Deutsch"_s);
    EXPECT_EQ(Load(ResStr::SMsgDlgYes), u"&Ja"_s);
    core.SelectLanguage(QString());
    EXPECT_EQ(Load(ResStr::SMsgDlgYes), u"&Yes"_s);
}

TEST_F(ResourceRedirection, AddressRecordsAndNullRecordsNeverReachTheFile) {
    WriteFile(u"Language/English.lng"_s, "[ResourceStrings]\n65362='&Ja'\n");
    Core();
    static const char16_t direct[] = u"direct text";
    const TResStringRec rec{reinterpret_cast<std::uintptr_t>(direct)};
    // The field holds either a string table number or the address of a text, told apart by size.
    // An address within the limit would be taken as a number, so the test stops here in that case.
    ASSERT_GT(rec.Identifier, MaxStringTableIdentifier);
    EXPECT_EQ(LoadResString(&rec), u"direct text");
    EXPECT_EQ(LoadResString(nullptr), u"");
}

TEST_F(ResourceRedirection, ErrorRaisedDuringATranslationIsLookedUpOnTheSameThread) {
    WriteFile(u"Language/English.lng"_s, "[Ttestfrm]\nhowinfo.Alignment=taMiddle\n"
                                         "[ResourceStrings]\n65439='Kein Element: %s'\n");
    TbsCorePolyglot& core = Core();
    Ttestfrm form;
    try {
        // The value taMiddle cannot be converted, and the error text is loaded through the slot
        // while TranslateForm is still at work. A lock that this thread could not enter twice
        // would hang here. The %s of the translated text is replaced by the value.
        core.TranslateForm(&form);
        ADD_FAILURE() << "no error raised";
    } catch (const EPropertyConvertError& e) {
        EXPECT_EQ(ToQString(e.Message()), u"Kein Element: taMiddle"_s);
    }
}

TEST_F(ResourceRedirection, DestroyingTheCoreRestoresTheLoader) {
    WriteFile(u"Language/English.lng"_s, "[ResourceStrings]\n65362='&Ja'\n");
    Core();
    EXPECT_EQ(LoadResStringSlot().load(), &TranslatedLoadResString);
    DestroyCore();
    EXPECT_EQ(LoadResStringSlot().load(), &DefaultLoadResString);
    EXPECT_EQ(Load(ResStr::SMsgDlgYes), u"&Yes"_s);
}

TEST(TranslatedLoader, WithoutACoreTheStringTableAnswers) {
    // A core left by another test could answer from its file, so the test stops if there is one.
    ASSERT_EQ(TbsCorePolyglot::GetCorePolyglot(), nullptr);
    const TResStringRec rec{static_cast<std::uintptr_t>(ResStr::SMsgDlgNo)};
    EXPECT_EQ(TranslatedLoadResString(&rec), u"&No");
    const TResStringRec unknown{65530};
    EXPECT_EQ(TranslatedLoadResString(&unknown), LoadStringTableText(65530));
    EXPECT_EQ(TranslatedLoadResString(nullptr), u"");
}

} // namespace
