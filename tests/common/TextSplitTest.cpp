/*
 * Checks that TextBefore and TextAfter cut a text at its first separator, which goes into neither
 * part. Without a separator the whole text counts as before and nothing as after.
 */
#include "common/TextSplit.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    std::u16string_view text;
    std::u16string_view before;
    std::u16string_view after;
};

TEST(TextSplit, BeforeAndAfterTheFirstSeparator) {
    const SplitCase cases[] = {
        {u"howinfo.Lines.Strings", u"howinfo", u"Lines.Strings"},
        {u"Caption", u"Caption", u""},
        {u".Caption", u"", u"Caption"},
        {u"Caption.", u"Caption", u""},
        {u"", u"", u""},
        {u"..", u"", u"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(TextBefore(u'.', c.text), c.before);
        EXPECT_EQ(TextAfter(u'.', c.text), c.after);
    }
}

} // namespace
