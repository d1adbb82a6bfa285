/*
 * Checks the lookup of texts by identifier, from the table itself up to the errors that take their
 * messages from it. An identifier may be a number in the table, an unknown number or the address
 * of a text, and each lookup runs through one replaceable function slot shared by the whole
 * process.
 */
#include "runtime/LoadResString.h"
#include "runtime/Exceptions.h"
#include "runtime/ResStrings.h"
#include "runtime/StringTable.h"

#include <gtest/gtest.h>

namespace {

TEST(StringTable, FixedIdentifiersHoldTheirTexts) {
    EXPECT_EQ(LoadResString(ResStr::SMsgDlgYes), u"&Yes");
    // Literal numbers pin the numbering itself, which the named constants alone would not.
    EXPECT_EQ(LoadResString(65362), u"&Yes");
    EXPECT_EQ(LoadResString(65363), u"&No");
    EXPECT_EQ(LoadResString(65439), u"Invalid property element: %s");
    EXPECT_EQ(LoadResString(ResStr::SMsgDlgOK), u"OK");
    // Month and day names must have consecutive identifiers, since callers may add an index:
    // January + 11 is December, Sunday + 6 is Saturday.
    EXPECT_EQ(LoadResString(ResStr::SLongMonthNameJan + 11), u"December");
    EXPECT_EQ(LoadResString(ResStr::SShortDayNameSun + 6), u"Sat");
}

TEST(StringTable, IdentifiersAreUniqueAndInRange) {
    const auto& entries = StringTableEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_GE(entries[i].Identifier, ResStr::First);
        EXPECT_LE(entries[i].Identifier, ResStr::Last);
        if (i > 0) {
            // Strictly rising neighbours prove that no identifier occurs twice in the table.
            EXPECT_LT(entries[i - 1].Identifier, entries[i].Identifier);
        }
    }
}

TEST(LoadResString, UnknownAndNegativeIdentifiersGiveTheEmptyText) {
    EXPECT_EQ(LoadResString(65534), u"");
    EXPECT_EQ(LoadResString(0), u"");
    EXPECT_EQ(LoadResString(-5), u"");
    EXPECT_EQ(LoadResString(nullptr), u"");
}

TEST(LoadResString, IdentifierAbove65535IsTheAddressOfItsText) {
    static const char16_t text[] = u"inline text";
    const TResStringRec rec{reinterpret_cast<std::uintptr_t>(text)};
    EXPECT_EQ(LoadResString(&rec), u"inline text");
}

// Calls the default loader directly, because LoadResString would come back here through the slot
// and recurse without end.
std::u16string Replacement(const TResStringRec* rec) {
    return rec ? u"replaced " + DefaultLoadResString(rec) : u"";
}

TEST(LoadResString, GoesThroughTheSwitchableSlot) {
    auto& slot = LoadResStringSlot();
    const auto saved = slot.exchange(&Replacement);
    EXPECT_EQ(LoadResString(ResStr::SMsgDlgOK), u"replaced OK");
    // Messages of errors are loaded through the slot too.
    EXPECT_STREQ(EZeroDivide(ResStr::SZeroDivide, {}).what(),
                 "replaced Floating point division by zero");
    // The slot outlives this test, so the saved loader must go back; the checks above are EXPECTs,
    // which do not return early and skip this.
    slot.store(saved);
    EXPECT_EQ(LoadResString(ResStr::SMsgDlgOK), u"OK");
}

TEST(Exception, MessageIsFilledFromTheStringTable) {
    const EConvertError error(ResStr::SInvalidInteger, {u"abc"});
    EXPECT_EQ(error.Message(), u"'abc' is not a valid integer value");
    EXPECT_STREQ(error.ClassName(), "EConvertError");
    const EFOpenError open(ResStr::SFOpenError, {u"/tmp/\u00e9.lng"});
    // The message is UTF-16 but what() gives UTF-8, so U+00E9 becomes the two bytes C3 A9.
    EXPECT_STREQ(open.what(), "Cannot open file /tmp/\xc3\xa9.lng");
}

} // namespace
