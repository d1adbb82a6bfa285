/*
 * Pins how Format puts arguments into templates, both when the two match and when they do not.
 */
#include "runtime/Format.h"

#include <gtest/gtest.h>

namespace {

TEST(Format, FillsPlaceholdersInOrder) {
    EXPECT_EQ(Format(u"'%s' is not a valid integer value", {u"abc"}),
              u"'abc' is not a valid integer value");
    EXPECT_EQ(Format(u"List index out of bounds (%d)", {std::int64_t{-1}}),
              u"List index out of bounds (-1)");
    EXPECT_EQ(Format(u"Code: %d.\n%s", {std::int64_t{5}, u"x"}), u"Code: 5.\nx");
    // A doubled percent sign gives one and uses up no argument.
    EXPECT_EQ(Format(u"100%% of %s", {u"it"}), u"100% of it");
}

TEST(Format, MismatchedTemplatesNeverFail) {
    // Translators rewrite templates; whatever they write must not break the message.
    EXPECT_EQ(Format(u"%s and %s", {u"one"}), u"one and %s");
    EXPECT_EQ(Format(u"no placeholder", {u"surplus"}), u"no placeholder");
    EXPECT_EQ(Format(u"%d", {u"text"}), u"text");
    // An unknown letter after the percent sign, or nothing after it, is copied through as it
    // stands.
    EXPECT_EQ(Format(u"%x %", {u"a"}), u"%x %");
    EXPECT_EQ(Format(u"", {}), u"");
}

} // namespace
