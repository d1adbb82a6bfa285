/*
 * Checks how quoted literals and comma-separated lists are turned into plain text. Most cases are
 * table rows of a name, an input and the expected output, which a parameterized suite runs as
 * separate tests; one loop covers the characters that no row names. The two decoders treat faulty
 * input differently: a broken literal becomes the empty text, while a list keeps what it could
 * read. The last two tests cover the functions that tell such faults apart from proper input. The
 * tests share no state, so a new case needs only a new row.
 */
#include "localisation/bsStrUtils.h"

#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TableRows::PrintTo;

// Lives in the same namespace as the using-declaration above, so that argument-dependent lookup
// can find PrintTo when a failing row is printed.
struct LiteralCase {
    const char* name;
    QString value;
    QString expected;
};

class DecodeQuotedLiteralTable : public testing::TestWithParam<LiteralCase> {};

TEST_P(DecodeQuotedLiteralTable, Decodes) {
    EXPECT_EQ(DecodeQuotedLiteral(GetParam().value), GetParam().expected);
}

// A code keeps its lowest eight bits: 321 is 256 + 65 and gives "A", and 2147483647 ends in eight
// set bits and gives U+00FF. One more, 2147483648, no longer fits a signed 32-bit number and stays
// as text. A broken piece empties the whole result, even where an earlier piece was complete, as
// in 'a' 'b'.
const LiteralCase kLiteralCases[] = {
    {"doubled_quote_inside", u"'It''s'"_s, u"It's"_s},
    {"only_a_doubled_quote", u"''''"_s, u"'"_s},
    {"empty_piece", u"''"_s, u""_s},
    {"leading_literal_quote", u"'''text'"_s, u"'text"_s},
    {"two_quotes_then_text", u"''abc"_s, u""_s},
    {"codes_between_pieces", u"'Beginning'#13#10'odometer reading'"_s,
     u"Beginning\r\nodometer reading"_s},
    {"codes_only", u"#65#66"_s, u"AB"_s},
    {"piece_then_code", u"'a'#65"_s, u"aA"_s},
    {"code_lowest_eight_bits", u"#321"_s, u"A"_s},
    {"code_latin1_letter", u"#233"_s, u"\u00E9"_s},
    {"hash_inside_quotes", u"'#13'"_s, u"#13"_s},
    {"blank_after_closing_quote", u"'a' 'b'"_s, u""_s},
    {"trailing_blank", u"'Calculate' "_s, u""_s},
    {"piece_not_closed", u"'abc"_s, u""_s},
    {"blank_before_quote", u" 'Close'"_s, u" Close"_s},
    {"unquoted", u"Calculate"_s, u"Calculate"_s},
    {"single_character", u"X"_s, u""_s},
    {"lone_apostrophe_opens_piece", u"It's"_s, u""_s},
    {"empty_piece_outside_adds_nothing", u"a''b"_s, u"ab"_s},
    {"code_with_leading_zeros", u"#0065x"_s, u"Ax"_s},
    {"largest_code", u"#2147483647"_s, u"\u00FF"_s},
    {"code_zero", u"a#0"_s, QString(u"a\0"_s)},
    // Not character codes: kept as written rather than turned into U+00FF.
    {"hash_without_digits", u"No #"_s, u"No #"_s},
    {"hash_then_letter", u"#x"_s, u"#x"_s},
    {"hash_after_piece", u"'a'#"_s, u"a#"_s},
    {"code_beyond_int32", u"#2147483648"_s, u"#2147483648"_s},
    {"code_far_beyond_int32", u"'a'#99999999999999999999#66"_s, u"a#99999999999999999999B"_s},
    {"beyond_latin1_in_piece", u"'\u20AC \U0001F600'"_s, u"\u20AC \U0001F600"_s},
};

INSTANTIATE_TEST_SUITE_P(Values, DecodeQuotedLiteralTable, testing::ValuesIn(kLiteralCases),
                         RowName());

// Every character other than the quote passes through a quoted piece unchanged, and every
// character other than the quote and "#" passes through unquoted text unchanged.
TEST(DecodeQuotedLiteral, PassesEveryOtherCharacterThrough) {
    // The counter is wider than the 16-bit characters it produces; a 16-bit one would wrap to 0
    // after 0xFFFF and the loop would not end. Lone surrogates are part of the range.
    for (char32_t code = 1; code <= 0xFFFF; ++code) {
        const QChar c(static_cast<char16_t>(code));
        if (c == u'\'')
            continue;
        SCOPED_TRACE(static_cast<unsigned>(code));
        EXPECT_EQ(DecodeQuotedLiteral(QString(u'\'') + c + u'\''), QString(c));
        if (c != u'#') {
            // The character is doubled because a value of one character decodes to the empty text.
            // An assertion ends the test at the first mismatch instead of reporting thousands.
            ASSERT_EQ(DecodeQuotedLiteral(QString(c) + c), QString(c) + c);
        }
    }
}

struct ListCase {
    const char* name;
    QString value;
    QStringList expected;
};

class SplitCommaListTable : public testing::TestWithParam<ListCase> {};

TEST_P(SplitCommaListTable, Splits) {
    EXPECT_EQ(SplitCommaList(GetParam().value), GetParam().expected);
}

// A final comma adds an empty item, but a blank after that comma takes it away again: "a," gives
// two items and "a, " gives one. An unclosed quote still yields its text here, unlike in a
// literal.
const ListCase kListCases[] = {
    {"quoted_items", u"'a','b'"_s, {u"a"_s, u"b"_s}},
    {"bare_items_blank_after_comma", u"a, b"_s, {u"a"_s, u"b"_s}},
    {"two_commas", u"a,,b"_s, {u"a"_s, u""_s, u"b"_s}},
    {"final_comma", u"a,"_s, {u"a"_s, u""_s}},
    {"final_comma_then_blank", u"a, "_s, {u"a"_s}},
    {"empty", u""_s, {}},
    {"blanks_only", u" \t "_s, {}},
    {"doubled_quote", u"'x''y'"_s, {u"x'y"_s}},
    {"text_after_closing_quote", u"'a'b"_s, {u"a"_s, u"b"_s}},
    {"unclosed_quote", u"'abc"_s, {u"abc"_s}},
    {"hash_has_no_meaning", u"'#13'"_s, {u"#13"_s}},
    {"control_characters_skipped",
     u"\ta\r\n,\x01"
     u"b"_s,
     {u"a"_s, u"b"_s}},
    {"blank_ends_bare_item", u"a b"_s, {u"a"_s, u"b"_s}},
    {"quoted_item_keeps_blanks", u"' a , b '"_s, {u" a , b "_s}},
    {"memo_lines",
     u"'How To Calculate', 'That''s the number of miles travelled. ',"_s,
     {u"How To Calculate"_s, u"That's the number of miles travelled. "_s, u""_s}},
    {"beyond_latin1", u"\u00E4\u20AC,'\U0001F600'"_s, {u"\u00E4\u20AC"_s, u"\U0001F600"_s}},
    // A NUL would otherwise stop a bare item without ever being consumed.
    {"nul_ends_value", QString(u"a\0,b"_s), {u"a"_s}},
    {"nul_inside_quoted_item", QString(u"'a\0b'"_s), {u"a"_s}},
};

INSTANTIATE_TEST_SUITE_P(Values, SplitCommaListTable, testing::ValuesIn(kListCases), RowName());

// The reasons a tool gives for a value that decodes to the empty text; a value that decodes
// as written has none, whatever it holds.
TEST(QuotedLiteralFault, NamesWhyAValueBecameEmpty) {
    const struct {
        const char* name;
        QString value;
        // No value means that the text decoded as written. This separates '' from a value that is
        // empty because of a fault, since both decode to the same empty text.
        std::optional<TLiteralFault> fault;
    } rows[] = {
        {"empty literal", u"''"_s, std::nullopt},
        {"plain literal", u"'Close'"_s, std::nullopt},
        {"bare word", u"Close"_s, std::nullopt},
        {"codes between pieces", u"'a'#13#10'b'"_s, std::nullopt},
        {"empty value", u""_s, TLiteralFault::TooShort},
        {"one character", u"x"_s, TLiteralFault::TooShort},
        {"unclosed piece", u"'Close"_s, TLiteralFault::UnclosedQuote},
        {"apostrophe in bare text", u"That's"_s, TLiteralFault::UnclosedQuote},
        {"blank after closing quote", u"'Close' "_s, TLiteralFault::TextAfterClosingQuote},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(QuotedLiteralFault(row.value), row.fault);
    }
}

TEST(CommaListHasUnclosedQuote, FindsOnlyAQuotedItemLeftOpen) {
    EXPECT_FALSE(CommaListHasUnclosedQuote(u"'a','That''s',"_s));
    EXPECT_FALSE(CommaListHasUnclosedQuote(u"a,That's,b"_s)); // a quote inside a bare item
    // The comma after b belongs to the open item, so it does not end the item and hide the missing
    // quote.
    EXPECT_TRUE(CommaListHasUnclosedQuote(u"'a','b,c"_s));
}

} // namespace
