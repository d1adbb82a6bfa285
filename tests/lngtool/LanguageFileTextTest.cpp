/*
 * Checks how raw bytes become numbered, classified lines and sections, and that this view agrees
 * with the store the program reads language files with. The inputs are built in memory through
 * Text, and they mix line ends, NUL bytes, a byte-order mark and Latin-1 on purpose.
 */
#include "lngtool/LanguageFileText.h"
#include "localisation/store/bsINIFile.h"

#include <gtest/gtest.h>

namespace {

TLanguageFileText Text(const QByteArray& bytes) {
    return TLanguageFileText::FromBytes(QStringLiteral("x.lng"), bytes);
}

TEST(LanguageFileText, NumbersAndClassifiesLinesAsTheStoreReadsThem) {
    // CR LF, a lone CR and a lone LF each end one line, and the final LF opens no further line,
    // which gives nine.
    const TLanguageFileText file = Text("before\r\n[A]\rk=v\n; note\n\nno equals\n[a]\nk=w\n[]\n");
    const std::vector<TFileLine>& lines = file.Lines();
    ASSERT_EQ(lines.size(), 9u);
    const TLineKind kinds[] = {TLineKind::NoEquals, TLineKind::Header, TLineKind::Entry,
                               TLineKind::Comment,  TLineKind::Blank,  TLineKind::NoEquals,
                               TLineKind::Header,   TLineKind::Entry,  TLineKind::Header};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].Number, static_cast<int>(i) + 1);
        EXPECT_EQ(lines[i].Kind, kinds[i]);
    }
    // A line before the first header belongs to no section, marked by -1.
    EXPECT_EQ(lines[0].Section, -1);
    EXPECT_EQ(lines[2].Key, QStringLiteral("k"));
    EXPECT_EQ(lines[2].Value, QStringLiteral("v"));
    // The repeated section is kept but not read; the program sees only the first value.
    ASSERT_EQ(file.Sections().size(), 3u);
    // The three sections are [A], [a] and []. Names ignore letter case, so [a] repeats [A] and its
    // k=w is never used.
    EXPECT_TRUE(file.Sections()[0].Read);
    EXPECT_FALSE(file.Sections()[1].Read);
    EXPECT_EQ(file.FindSection(QStringLiteral("A")), 0);
    EXPECT_EQ(file.Store().ReadString(QStringLiteral("a"), QStringLiteral("k"), {}),
              QStringLiteral("v"));
    // The first line end in the file decides, even though later lines end in CR or LF.
    EXPECT_EQ(file.LineBreak(), QStringLiteral("\r\n"));
}

TEST(LanguageFileText, NoticesWhatTheProgramSilentlyDrops) {
    const TLanguageFileText bom = Text("\xEF\xBB\xBF[A]\nk=v\n");
    EXPECT_TRUE(bom.StartsWithByteOrderMark());
    EXPECT_EQ(bom.Lines()[0].Kind, TLineKind::NoEquals); // not a header any more
    EXPECT_TRUE(bom.Sections().empty());

    const TLanguageFileText nul = Text(QByteArray("[A]\nk=v\0rest\nmore", 18));
    EXPECT_EQ(nul.NulLine(), 2);
    EXPECT_EQ(nul.Lines().size(), 2u);
    // A NUL as the very last byte is still one the program drops and a rewrite would lose.
    EXPECT_EQ(Text(QByteArray("[A]\nk=v\n\0", 9)).NulLine(), 3);

    // The literal is split because a hex escape takes in every hex digit that follows, and the "e"
    // of "en" is one.
    const TLanguageFileText latin1 = Text("[A]\nk='Schlie\xDF"
                                          "en'\n");
    EXPECT_EQ(latin1.Encoding(), TTextEncoding::Latin1);
    EXPECT_EQ(latin1.Lines()[1].Value, QStringLiteral("'Schlie\u00DFen'"));
    EXPECT_EQ(Text("[A]\n").LineBreak(), QStringLiteral("\n"));
}

TEST(LanguageFileText, ReportsAFileThatCannotBeRead) {
    EXPECT_ANY_THROW(TLanguageFileText::Read(QStringLiteral("/nonexistent/x.lng")));
}

} // namespace
