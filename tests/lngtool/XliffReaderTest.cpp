// What an XLIFF file may hold besides plain characters: inline codes of characters, entities,
// very long texts. What a language file can carry is read as that character or text; the rest
// is refused with its line, never dropped or altered, as the PO reader refuses its faults.

#include "lngtool/exchange/XliffReader.h"
#include "lngtool/exchange/ExchangeTexts.h"

#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TableRows::PrintTo;

// An XLIFF file of one unit whose translation stands on line kTargetLine, after
// `declarations` (a DOCTYPE) on line 2.
QByteArray XliffWithTarget(const QByteArray& target, const QByteArray& declarations = {},
                           const QByteArray& version = "2.0") {
    const bool version2 = version == "2.0";
    return "<?xml version=\"1.0\"?>\n" + declarations + "\n<xliff version=\"" + version +
           "\">\n<file" + (version2 ? " id=\"f\"" : " original=\"kdlc\"") + ">\n" +
           (version2 ? "<unit id=\"u1\" name=\"F|x.Caption\"><segment>\n<source>a</source>\n"
                     : "<body><trans-unit id=\"F|x.Caption\">\n<source>a</source>\n") +
           "<target>" + target + "</target>\n" +
           (version2 ? "</segment></unit>" : "</trans-unit></body>") + "</file></xliff>\n";
}

// Must follow the line breaks in XliffWithTarget; it holds only while `declarations` has none of
// its own.
constexpr int kTargetLine = 7;

// With an external subset that is not read, XML no longer counts an undeclared entity as a
// well-formedness error, since the subset might declare it. The reader then has to refuse the
// entity itself, which is why that row expects another wording than the plain undeclared one.
const QByteArray kExternalSubset = "<!DOCTYPE xliff SYSTEM \"xliff.dtd\">";

// One input and its expected outcome: `line` decides whether `translation` or `fragment` is
// compared, and the other is ignored. Zero can stand for no fault because lines count from 1.
struct ReadRow {
    const char* name;
    QByteArray xliff;
    QString translation; // with no fault
    int line;            // of the fault, 0 for none
    const char* fragment;
};

class XliffText : public testing::TestWithParam<ReadRow> {};

TEST_P(XliffText, IsReadAsALanguageFileCarriesItOrRefusedWithItsLine) {
    const ReadRow& row = GetParam();
    const TCatalogReadResult read = ReadXliff(row.xliff);
    // Rows that must be read end here, as the checks below look into read.Error, which is unset
    // for them.
    if (row.line == 0) {
        ASSERT_FALSE(read.Error) << read.Error->Message.toStdString();
        ASSERT_EQ(read.Catalog.Units.size(), 1u);
        EXPECT_EQ(read.Catalog.Units[0].Translation, row.translation);
        return;
    }
    // The message is built only when the reader wrongly accepts the text, and at(0) throws instead
    // of reading past the end if no unit came back either.
    ASSERT_TRUE(read.Error) << "read as " << read.Catalog.Units.at(0).Translation.toStdString();
    EXPECT_EQ(read.Error->Line, row.line) << read.Error->Message.toStdString();
    EXPECT_TRUE(read.Error->Message.contains(QString::fromUtf8(row.fragment)))
        << read.Error->Message.toStdString();
}

// Each level repeats the one before ten times: l is 3 characters, l1 30, l2 300, and so on up to
// 300,000 for l5. That is well under the 4,194,304 characters a text may have, so the row that
// uses it shows the limit on entity expansion at work, not the limit on length.
const QByteArray kLaughs = "<!DOCTYPE xliff [<!ENTITY l \"lol\">"
                           "<!ENTITY l1 \"&l;&l;&l;&l;&l;&l;&l;&l;&l;&l;\">"
                           "<!ENTITY l2 \"&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;&l1;\">"
                           "<!ENTITY l3 \"&l2;&l2;&l2;&l2;&l2;&l2;&l2;&l2;&l2;&l2;\">"
                           "<!ENTITY l4 \"&l3;&l3;&l3;&l3;&l3;&l3;&l3;&l3;&l3;&l3;\">"
                           "<!ENTITY l5 \"&l4;&l4;&l4;&l4;&l4;&l4;&l4;&l4;&l4;&l4;\">]>";

INSTANTIATE_TEST_SUITE_P(
    Cases, XliffText,
    testing::ValuesIn(std::vector<ReadRow>{
        {"ControlCharacter", XliffWithTarget("a<cp hex=\"1\"/>b"),
         u"a\x01"
         u"b"_s,
         0, ""},
        {"BeyondTheBasicPlane", XliffWithTarget("<cp hex=\"1F600\"/>"), u"\U0001F600"_s, 0, ""},
        {"NonCharacter", XliffWithTarget("<cp hex=\"FFFF\"/>"), u"\uFFFF"_s, 0, ""},
        {"PlaceholderOfACharacter",
         XliffWithTarget("a<ph id=\"c1\" ctype=\"x-char\">001F</ph>", {}, "1.2"), u"a\x1F"_s, 0,
         ""},
        {"DeclaredEntity",
         XliffWithTarget("&brand; &amp;", "<!DOCTYPE xliff [<!ENTITY brand \"KDL\">]>"), u"KDL &"_s,
         0, ""},
        {"Nul",
         XliffWithTarget("a<cp hex=\"0\"/>b"),
         {},
         kTargetLine,
         "a NUL character (<cp hex=\"0\"/>)"},
        {"NulAsPlaceholder",
         XliffWithTarget("<ph id=\"c1\" ctype=\"x-char\">0000</ph>", {}, "1.2"),
         {},
         kTargetLine,
         "a NUL character"},
        {"LoneSurrogate",
         XliffWithTarget("a<cp hex=\"D800\"/>b"),
         {},
         kTargetLine,
         "<cp hex=\"D800\"/> is half of a UTF-16 pair"},
        {"BeyondUnicode",
         XliffWithTarget("<cp hex=\"110041\"/>"),
         {},
         kTargetLine,
         "<cp hex=\"110041\"/> names no character (the highest is 10FFFF)"},
        {"NoHexadecimalCode",
         XliffWithTarget("<cp hex=\"x41\"/>"),
         {},
         kTargetLine,
         "<cp hex=\"x41\"/> names no character"},
        {"NoCodeAtAll", XliffWithTarget("<cp/>"), {}, kTargetLine, "names no character"},
        {"UndeclaredEntity",
         XliffWithTarget("a &brand; b"),
         {},
         kTargetLine,
         "'brand' not declared"},
        {"UndeclaredEntityBesideAnExternalSubset",
         XliffWithTarget("a &brand; b", kExternalSubset),
         {},
         kTargetLine,
         "the entity &brand; is not declared"},
        {"ExternalEntity",
         XliffWithTarget("a &ext; b", "<!DOCTYPE xliff [<!ENTITY ext SYSTEM \"/etc/passwd\">]>"),
         {},
         2,
         "the entity \"ext\" is declared to be read from another file (\"/etc/passwd\")"},
        {"ExternalParameterEntity",
         XliffWithTarget("a", "<!DOCTYPE xliff [<!ENTITY % p SYSTEM \"p.ent\"> %p;]>"),
         {},
         2,
         "another file (\"p.ent\")"},
        {"BillionLaughs",
         XliffWithTarget("&l5;", kLaughs),
         {},
         kTargetLine,
         "entity expansion limit"},
        {"ControlCharacterInAContext",
         "<xliff version=\"1.2\"><file><body><trans-unit id=\"1\"><source>a</source>\n"
         "<context context-type=\"sourcefile\">F|<ph ctype=\"x-char\">0001</ph></context>\n"
         "</trans-unit></body></file></xliff>\n",
         {},
         2,
         "the context holds the control character U+0001 after \"F|\""},
        {"NonCharacterInAContext",
         "<xliff version=\"1.2\"><file><body><trans-unit id=\"1\"><source>a</source>\n"
         "<context context-type=\"sourcefile\">F|<ph ctype=\"x-char\">FFFF</ph></context>\n"
         "</trans-unit></body></file></xliff>\n",
         {},
         2,
         "the context holds the noncharacter U+FFFF after \"F|\""},
        {"LongestText", XliffWithTarget(QByteArray(kMaxExchangeTextLength, 'a')),
         QString(kMaxExchangeTextLength, u'a'), 0, ""},
        {"TextTooLong",
         XliffWithTarget(QByteArray(kMaxExchangeTextLength, 'a') + "<cp hex=\"1\"/>"),
         {},
         kTargetLine,
         "the text is longer than 4,194,304 characters"},
    }),
    RowName());

} // namespace
