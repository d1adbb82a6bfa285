/*
 * Checks the encoders for quoted literals and comma lists, mainly by round trip: the matching
 * decoder must give back the input. Exact spellings are pinned separately for a few texts, since a
 * round trip alone would accept any form the decoder understands. Inputs that lose something on
 * the way, a NUL or a line break inside a list item, have tests of their own.
 */
#include "lngtool/ValueEncoding.h"
#include "localisation/bsStrUtils.h"

#include <gtest/gtest.h>

namespace {

struct TTextRow {
    const char* Name;
    QString Text;
};

const TTextRow kTexts[] = {
    {"empty", QString()},
    {"plain", QStringLiteral("Calculate")},
    {"one character", QStringLiteral("x")},
    {"apostrophe inside", QStringLiteral("That's it")},
    {"apostrophe only", QStringLiteral("'")},
    {"apostrophes at both ends", QStringLiteral("'quoted'")},
    {"line break inside", QStringLiteral("Beginning\r\nodometer")},
    {"line break at both ends", QStringLiteral("\nmiddle\n")},
    {"apostrophe after a line break", QStringLiteral("a\n'b'")},
    {"hash and digits", QStringLiteral("#13 is no code here")},
    {"blanks at both ends", QStringLiteral("  padded  ")},
    {"tab", QStringLiteral("a\tb")},
    {"accents and beyond Latin-1", QStringLiteral("Schlie\u00DFen \u20AC \u65E5")},
    {"control characters only", QStringLiteral("\x01\x1F")},
};

TEST(EncodeQuotedLiteral, DecodesBackToTheSameText) {
    for (const TTextRow& row : kTexts) {
        SCOPED_TRACE(row.Name);
        const QString encoded = EncodeQuotedLiteral(row.Text);
        // QString compares null and empty as equal, so the "empty" row passes whichever of the two
        // the decoder returns.
        EXPECT_EQ(DecodeQuotedLiteral(encoded), row.Text) << encoded.toStdString();
        // The encoded value must stay on one line, so breaks may appear only as codes.
        EXPECT_FALSE(encoded.contains(u'\r') || encoded.contains(u'\n'));
    }
}

TEST(EncodeQuotedLiteral, WritesTheUsualFormForCommonTexts) {
    EXPECT_EQ(EncodeQuotedLiteral(QStringLiteral("That's")), QStringLiteral("'That''s'"));
    // CR and LF leave the quotes as the decimal codes 13 and 10, and the quotes open again for the
    // b.
    EXPECT_EQ(EncodeQuotedLiteral(QStringLiteral("a\r\nb")), QStringLiteral("'a'#13#10'b'"));
    EXPECT_EQ(EncodeQuotedLiteral(QString()), QStringLiteral("''"));
}

TEST(EncodeQuotedLiteral, CutsTextAtANul) {
    // The NUL and the "cd" after it are dropped, so this text could not stand in kTexts.
    EXPECT_EQ(EncodeQuotedLiteral(QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("cd")),
              QStringLiteral("'ab'"));
}

TEST(EncodeCommaList, SplitsBackToTheSameLines) {
    // No lines and one empty line are different lists, so their encodings must differ too.
    const QList<QStringList> lists = {
        {},
        {QString()},
        {QStringLiteral("one")},
        {QStringLiteral("How To Calculate"), QStringLiteral("That's the number. ")},
        {QStringLiteral("a, b"), QString(), QStringLiteral("  c  ")},
        {QStringLiteral("last line empty"), QString()},
        {QStringLiteral("'quoted'"), QStringLiteral("#13")},
    };
    for (const QStringList& lines : lists) {
        SCOPED_TRACE(lines.join(u'|').toStdString());
        EXPECT_EQ(SplitCommaList(EncodeCommaList(lines)), lines);
    }
}

TEST(EncodeCommaList, ReplacesLineBreaksInsideAnItemByBlanks) {
    // CR and LF are replaced one by one, hence two blanks between a and b.
    EXPECT_EQ(SplitCommaList(EncodeCommaList({QStringLiteral("a\r\nb")})),
              QStringList{QStringLiteral("a  b")});
}

} // namespace
