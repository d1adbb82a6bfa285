#include "support/QtPrinters.h"

#include "runtime/Exceptions.h"
#include "support/TableRows.h"
#include "toolkit/components/TCollection.h"
#include "toolkit/components/TStrings.h"
#include "toolkit/files/QtText.h"
#include "toolkit/files/TextFiles.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TableRows::PrintTo;

struct SplitRow {
    const char* name;
    QString text;
    QStringList lines;
};

class SetText : public testing::TestWithParam<SplitRow> {};

TEST_P(SetText, ReplacesTheWholeContentSplittingAtEveryKindOfLineBreak) {
    TStringList list;
    list.Add(QStringLiteral("old"));
    list.SetText(GetParam().text);
    EXPECT_EQ(list.ToStringList(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(TStrings, SetText,
                         testing::ValuesIn(std::vector<SplitRow>{
                             {"Empty", "", {}},
                             {"OneLineNoBreak", "a", {"a"}},
                             {"FinalCrLfAddsNoLine", "a\r\n", {"a"}},
                             {"CrLf", "a\r\nb\r\n", {"a", "b"}},
                             {"LoneCr", "a\rb", {"a", "b"}},
                             {"LoneLf", "a\nb\n", {"a", "b"}},
                             {"LfCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}},
                             {"OnlyABreak", "\r\n", {""}},
                             {"EmptyLinesKept", "\n\nx", {"", "", "x"}},
                             {"BlanksKept", " a \r\n b ", {" a ", " b "}},
                         }),
                         RowName());

// Every text file is split by TTextLines; the texts must be SetText's lines, and each line's
// offset and line break must account for every character, so joining them gives the text.
TEST_P(SetText, TextLinesGiveTheSameLinesAndKeepEveryCharacter) {
    QStringList texts;
    QString joined;
    for (const TTextLine& line : TTextLines(GetParam().text)) {
        EXPECT_EQ(line.Offset, joined.size()) << "line " << texts.size();
        texts.append(line.Text.toString());
        joined += line.Text;
        joined += line.LineBreak;
    }
    EXPECT_EQ(texts, GetParam().lines);
    EXPECT_EQ(joined, GetParam().text);
}

// The lines as a pass over one code unit at a time finds them.
QStringList LinesOneUnitAtATime(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] != u'\r' && text[i] != u'\n') {
            ++i;
            continue;
        }
        lines.append(text.mid(start, i - start));
        i += text.mid(i, 2) == u"\r\n" ? 2 : 1;
        start = i;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

// TTextLines looks at four code units at once and only at each unit of a group that may
// hold a break: breaks at every place in such a group, beside characters that pass that
// first look (tab, other controls) or share a byte with CR or LF (U+010D, U+0A0A).
TEST(TTextLines, FindsEveryBreakWhereverItStandsInAGroupOfUnits) {
    const QString fillers[] = {u"a"_s, u"\t"_s, u"\x0b\x0c"_s, u"\x0e"_s, u"\u010d"_s, u"\u0a0a"_s};
    const QString breaks[] = {u"\r"_s, u"\n"_s, u"\r\n"_s, u"\n\r"_s};
    for (const QString& filler : fillers) {
        for (const QString& lineBreak : breaks) {
            for (int before = 0; before < 9; ++before) {
                const QString text = filler.repeated(before) + lineBreak + filler.repeated(5) +
                                     lineBreak + filler.repeated(before % 3);
                QStringList lines;
                for (const TTextLine& line : TTextLines(text))
                    lines.append(line.Text.toString());
                ASSERT_EQ(lines, LinesOneUnitAtATime(text)) << text.toStdString();
            }
        }
    }
}

TEST(TStrings, TextEndsEveryLineWithALineFeed) {
    TStringList list;
    list.Add(QStringLiteral("a"));
    list.Add(QString());
    EXPECT_EQ(list.Text(), QStringLiteral("a\n\n"));
}

TEST(TStrings, AnIndexOutOfRangeFailsWithTheListError) {
    TStringList list;
    list.Add(QStringLiteral("a"));
    try {
        list.Strings(1);
        ADD_FAILURE() << "no error";
    } catch (const EListError& error) {
        EXPECT_EQ(ToQString(error.Message()), QStringLiteral("List index out of bounds (1)"));
    }
    EXPECT_THROW(list.Delete(-1), EListError);
    EXPECT_NO_THROW(list.Insert(1, QStringLiteral("b")));
}

TEST(TCollection, ItemsAreMadeByTheItemClassAndLeaveWhenFreed) {
    TCollection collection;
    TCollectionItem* first = collection.Add();
    TCollectionItem* second = collection.Add();
    EXPECT_EQ(collection.Count(), 2);
    EXPECT_EQ(collection.Items(1), second);
    EXPECT_EQ(second->Index(), 1);
    delete first;
    EXPECT_EQ(collection.Count(), 1);
    EXPECT_EQ(collection.Items(0), second);
    EXPECT_THROW(collection.Items(1), EListError);
}

} // namespace
