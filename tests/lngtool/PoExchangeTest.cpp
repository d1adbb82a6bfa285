/*
 * Takes translation catalogs through PO and XLIFF text and back, and from a catalog into a
 * language file. The round trips write a catalog, read the result and compare units; the reader
 * tests feed hand-written files and check the values, or the line and wording of the error. The
 * import tests start from the template BuildCatalog makes from the fixture forms, alter some
 * units, and look at what ImportCatalog writes, counts or refuses. A read result's Error is tested
 * before its Catalog is used.
 */
#include "ToolFixture.h"

#include "lngtool/TranslatedTexts.h"
#include "lngtool/exchange/CatalogBuilder.h"
#include "lngtool/exchange/CatalogImport.h"
#include "lngtool/exchange/ExchangeTexts.h"
#include "lngtool/exchange/PoReader.h"
#include "lngtool/exchange/PoWriter.h"
#include "lngtool/exchange/XliffReader.h"
#include "lngtool/exchange/XliffWriter.h"
#include "support/QtPrinters.h"
#include "support/TableRows.h"

using namespace Qt::StringLiterals;

namespace {

using TableRows::PrintTo;

// The line matters only to tests that look for it in an import error; the others leave it at 0.
// Fuzzy, CFormat and the notes keep their defaults until a test sets them.
TTranslationUnit UnitOf(const QString& context, const QString& source, const QString& translation,
                        int line = 0) {
    TTranslationUnit unit;
    unit.Context = context;
    unit.Source = source;
    unit.Translation = translation;
    unit.Line = line;
    return unit;
}

// Texts whose every character must come back from a PO file as it was written.
struct TextCase {
    const char* Name;
    QString Text;
};

// ControlCharacters is split into two literals because a hex escape takes in every hex digit that
// follows it: written as one, \x01 and "7b" would become the single escape \x017b.
const TextCase kTexts[] = {
    {"Plain", u"Calculate"_s},
    {"QuoteAndBackslash", u"C:\\tmp \"x\" \\n"_s},
    {"Tab", u"a\tb"_s},
    {"LineBreaks", u"Beginning\r\nodometer\nreading\rend"_s},
    {"BlankLinesAtBothEnds", u"\n\nmiddle\n\n"_s},
    {"ControlCharacters", u"a\x01"
                          u"7b\x1f\x7f"_s},
    {"BeyondAscii", u"Relevé € \U0001F600"_s},
    {"NonCharacters", u"a\uFFFE\uFFFFb"_s},
    {"Placeholders", u"'%s' 100%% %d"_s},
};

class PoTextRoundTrip : public testing::TestWithParam<TextCase> {};

TEST_P(PoTextRoundTrip, WriterAndReaderKeepEveryCharacter) {
    TTranslationCatalog catalog;
    // The same text serves as source and translation, so each case passes through both msgid and
    // msgstr.
    catalog.Units.push_back(UnitOf(u"Tf|a.Caption"_s, GetParam().Text, GetParam().Text));
    const TCatalogReadResult read = ReadPo(WritePo(catalog, false).toUtf8());
    // The message after << is evaluated only when the assertion fails, which is when Error is set,
    // so an empty Error is never dereferenced.
    ASSERT_FALSE(read.Error) << read.Error->Message.toStdString();
    ASSERT_EQ(read.Catalog.Units.size(), 1u);
    EXPECT_EQ(read.Catalog.Units[0].Source, GetParam().Text);
    EXPECT_EQ(read.Catalog.Units[0].Translation, GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Texts, PoTextRoundTrip, testing::ValuesIn(kTexts), RowName());

class XliffTextRoundTrip : public testing::TestWithParam<TextCase> {};

TEST_P(XliffTextRoundTrip, WriterAndReaderKeepEveryCharacterInBothVersions) {
    TTranslationCatalog catalog;
    catalog.LanguageCode = u"de"_s;
    // Three units cover the three states a translation can be in here: finished, fuzzy and
    // missing. Each must come back in its own state, so the fuzzy mark may neither spread to the
    // first unit nor get lost from the second.
    catalog.Units.push_back(UnitOf(u"Tf|a.Caption"_s, GetParam().Text, GetParam().Text));
    catalog.Units.push_back(UnitOf(u"Tf|b.Caption"_s, u"b"_s, u"unsure"_s));
    catalog.Units.back().Fuzzy = true;
    catalog.Units.push_back(UnitOf(u"Tf|c.Caption"_s, u"c"_s, QString()));
    for (const QString& version : {u"1.2"_s, u"2.0"_s}) {
        SCOPED_TRACE(version.toStdString());
        const TCatalogReadResult read = ReadXliff(WriteXliff(catalog, version, false).toUtf8());
        ASSERT_FALSE(read.Error) << read.Error->Message.toStdString();
        EXPECT_EQ(read.Catalog.LanguageCode, u"de"_s);
        ASSERT_EQ(read.Catalog.Units.size(), 3u);
        EXPECT_EQ(read.Catalog.Units[0].Context, u"Tf|a.Caption"_s);
        EXPECT_EQ(read.Catalog.Units[0].Source, GetParam().Text);
        EXPECT_EQ(read.Catalog.Units[0].Translation, GetParam().Text);
        EXPECT_FALSE(read.Catalog.Units[0].Fuzzy);
        EXPECT_TRUE(read.Catalog.Units[1].Fuzzy);
        EXPECT_TRUE(read.Catalog.Units[2].Translation.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, XliffTextRoundTrip, testing::ValuesIn(kTexts), RowName());

TEST(XliffReader, NamesTheLineOfMalformedXmlAndOfAUnitWithoutName) {
    const TCatalogReadResult broken =
        ReadXliff("<?xml version=\"1.0\"?>\n<xliff version=\"2.0\">\n<file>\n<unit "
                  "name=\"F|x\">\n<segment><source>a</target>\n");
    ASSERT_TRUE(broken.Error);
    EXPECT_EQ(broken.Error->Line, 5);
    const TCatalogReadResult nameless =
        ReadXliff("<xliff version=\"2.0\">\n<file>\n<unit id=\"u1\">\n<segment><source>a"
                  "</source></segment></unit></file></xliff>\n");
    ASSERT_TRUE(nameless.Error);
    EXPECT_EQ(nameless.Error->Line, 4);
    EXPECT_TRUE(nameless.Error->Message.contains(u"no name"_s));
}

// A PO file as editors leave it: wrapped strings, flags, obsolete entries, CR LF line ends.
TEST(PoReader, ReadsWhatEditorsWrite) {
    // The escapes \x41 and \101 are the same character, hexadecimal 41 and octal 101 both being
    // 65, the letter A. The msgid starts with an empty string and goes on in two more, the last
    // one indented, and all three must join without anything between them.
    const QByteArray po = "# translator's comment\r\n"
                          "msgid \"\"\r\n"
                          "msgstr \"Language: de\\n\"\r\n"
                          "\"Content-Type: text/plain; charset=utf-8\\n\"\r\n"
                          "\r\n"
                          "#. a note\r\n"
                          "#, fuzzy, c-format\r\n"
                          "#| msgid \"Old\"\r\n"
                          "msgctxt \"F|x\"\r\n"
                          "msgid \"\"\r\n"
                          "\"Two \"\r\n"
                          "  \"pieces %s\"\r\n"
                          "msgstr \"Zwei \\x41\\101\"\r\n"
                          "\r\n"
                          "#~ msgctxt \"F|gone\"\r\n"
                          "#~ msgid \"Gone\"\r\n"
                          "#~ msgstr \"Weg\"\r\n";
    const TCatalogReadResult read = ReadPo(po);
    ASSERT_FALSE(read.Error) << read.Error->Message.toStdString();
    // The language comes from the entry with the empty msgid. Neither that entry nor the one
    // behind #~ counts as a unit, which leaves one.
    EXPECT_EQ(read.Catalog.LanguageCode, u"de"_s);
    ASSERT_EQ(read.Catalog.Units.size(), 1u);
    const TTranslationUnit& unit = read.Catalog.Units[0];
    EXPECT_EQ(unit.Context, u"F|x"_s);
    EXPECT_EQ(unit.Source, u"Two pieces %s"_s);
    EXPECT_EQ(unit.Translation, u"Zwei AA"_s);
    EXPECT_TRUE(unit.Fuzzy);
    EXPECT_TRUE(unit.CFormat);
    EXPECT_EQ(unit.Line, 9);
    EXPECT_EQ(unit.TranslationLine, 13);
}

// The longest text there may be, and a character beyond the basic plane as two "\x" escapes.
TEST(PoReader, ReadsTheLongestTextAndASurrogatePair) {
    // Exactly the limit must still be accepted; the TextTooLong case below goes one character past
    // it and must fail. The pair decodes as 0x10000 + (0xD83D - 0xD800) * 0x400 + (0xDE00 -
    // 0xDC00) = 0x1F600.
    const QByteArray longest(kMaxExchangeTextLength, 'a');
    const TCatalogReadResult read =
        ReadPo("msgctxt \"F|x\"\nmsgid \"" + longest + "\"\nmsgstr \"\\xD83D\\xDE00\"\n");
    ASSERT_FALSE(read.Error) << read.Error->Message.toStdString();
    ASSERT_EQ(read.Catalog.Units.size(), 1u);
    EXPECT_EQ(read.Catalog.Units[0].Source, QString::fromLatin1(longest));
    EXPECT_EQ(read.Catalog.Units[0].Translation, u"\U0001F600"_s);
}

// Line is counted from 1 over the whole of Po, header included, and Fragment need only occur
// somewhere in the message.
struct FaultCase {
    const char* Name;
    QByteArray Po;
    int Line;
    const char* Fragment;
};

const QByteArray kHeader = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

const FaultCase kFaults[] = {
    {"UnclosedString", kHeader + "msgctxt \"F|x\"\nmsgid \"a\"\nmsgstr \"b\n", 6, "never closed"},
    {"BadEscape", kHeader + "msgctxt \"F|x\"\nmsgid \"a\"\nmsgstr \"b\\q\"\n", 6, "\\q"},
    {"TextAfterTheString", kHeader + "msgid \"a\" x\nmsgstr \"b\"\n", 4, "follows the closing"},
    {"NulCharacter", kHeader + "msgid \"a\"\nmsgstr \"b\\0\"\n", 5, "NUL"},
    {"RawNulCharacter", kHeader + "msgid \"a\"\nmsgstr \"b" + QByteArray(1, '\0') + "c\"\n", 5,
     "a NUL character (a zero byte)"},
    {"LineBreakInContext", kHeader + "msgctxt \"F|x\\ny\"\nmsgid \"a\"\nmsgstr \"\"\n", 4,
     "the context holds a line break after \"F|x\""},
    {"StringWithoutKeyword", kHeader + "\"a\"\n", 4, "where a keyword"},
    {"MissingMsgstr", kHeader + "msgid \"a\"\n\nmsgid \"b\"\nmsgstr \"c\"\n", 4, "no msgstr"},
    {"ContextAfterMsgid", kHeader + "msgid \"a\"\nmsgctxt \"F|x\"\nmsgstr \"b\"\n", 5, "order"},
    {"PluralForms", kHeader + "msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"b\"\n", 5, "plural"},
    {"OtherCharset",
     "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n\nmsgid \"a\"\n"
     "msgstr \"b\"\n",
     1, "charset ISO-8859-1"},
    {"BytesThatAreNotUtf8", kHeader + "msgid \"a\"\nmsgstr \"\xE9t\xE9\"\n", 5, "not UTF-8"},
    {"LoneSurrogate", kHeader + "msgid \"a\"\nmsgstr \"b\\xD800c\"\n", 5,
     "\\xD800 is half of a UTF-16 pair"},
    {"SurrogatePairSplitOverTwoStrings", kHeader + "msgid \"a\"\nmsgstr \"\\xD83D\"\n\"\\xDE00\"\n",
     5, "\\xD83D is half"},
    {"TextTooLong",
     kHeader + "msgid \"a\"\nmsgstr \"" + QByteArray(kMaxExchangeTextLength, 'b') + "\"\n\"c\"\n",
     6, "the text is longer than 4,194,304 characters"},
    {"NoteTooLong",
     kHeader + "#. " + QByteArray(kMaxExchangeTextLength + 1, 'n') + "\nmsgid \"a\"\n", 4,
     "the text is longer than 4,194,304 characters"},
};

class PoReaderFault : public testing::TestWithParam<FaultCase> {};

TEST_P(PoReaderFault, NamesTheLineAndTheFault) {
    const TCatalogReadResult read = ReadPo(GetParam().Po);
    ASSERT_TRUE(read.Error);
    EXPECT_EQ(read.Error->Line, GetParam().Line) << read.Error->Message.toStdString();
    EXPECT_TRUE(read.Error->Message.contains(QString::fromUtf8(GetParam().Fragment)))
        << read.Error->Message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, PoReaderFault, testing::ValuesIn(kFaults), RowName());

// A list of lines travels as one text: splitting gives back the lines that were joined, blank
// lines at either end included, whichever line breaks a translator's editor put in.
TEST(TranslatedLines, SplitLinesUndoesJoinedLines) {
    // {""} is the smallest case: one blank line must come back as one line and not as an empty
    // list.
    for (const QStringList& lines : std::vector<QStringList>{
             {""}, {"a"}, {"a", ""}, {"", "", ""}, {"\tErste Zeile", "", "die dritte", ""}})
        EXPECT_EQ(SplitLines(JoinedLines(lines)), lines);
    // A CR LF pair is one break; taken as two, it would put a blank line between "a" and "b".
    EXPECT_EQ(SplitLines(u"a\r\nb\rc\nd"_s), QStringList({"a", "b", "c", "d"}));
}

// Importing into the fixture forms: the template's units with some translations set.
class CatalogImportTest : public ToolTest {
protected:
    // Returns a reference into the catalog, so finish using it before adding units, which may move
    // them. An unknown context fails the test but still yields the first unit, which needs a
    // catalog that is not empty.
    TTranslationUnit& Unit(TTranslationCatalog& catalog, const QString& context) {
        for (TTranslationUnit& unit : catalog.Units) {
            if (unit.Context == context)
                return unit;
        }
        ADD_FAILURE() << "no unit " << context.toStdString();
        return catalog.Units.front();
    }
};

TEST_F(CatalogImportTest, LineBreaksTabsAndControlCharactersReachTheWindowUnchanged) {
    // With nullptr in place of a language file, each unit has its English source and an empty
    // translation.
    TTranslationCatalog catalog = BuildCatalog(Forms(), nullptr);
    const QString caption = u"It's\r\n\"done\"\t\x01!"_s;
    const QString lines = u"\tErste Zeile\n\nit's the third"_s;
    Unit(catalog, u"Tfixturefrm|okbtn.Caption"_s).Translation = caption;
    Unit(catalog, u"Tfixturefrm|notes.Lines.Strings"_s).Translation = lines;
    Unit(catalog, u"ResourceStrings|65439"_s).Translation = u"Élément : %s"_s;
    const TImportResult imported = ImportCatalog(catalog, Forms(), u"Test"_s);
    ASSERT_TRUE(imported.Errors.empty()) << imported.Errors[0].Message.toStdString();
    // Only the three units set above count as translated; the rest of the template stays empty.
    EXPECT_EQ(imported.Translated, 3);
    // The written text is parsed again as a language file, so the comparisons cover the quoting
    // and decoding of that format and not just the import.
    const TLanguageFileText file = File(imported.Text.toUtf8());
    const auto texts = TranslatedFormTexts(file, Forms().BuiltIn(0), Forms());
    EXPECT_EQ(texts.value(u"okbtn.Caption"_s).Text, caption);
    EXPECT_EQ(texts.value(u"notes.Lines.Strings"_s).Text, lines);
    // The catalog's context has the bare number 65439, while the texts read from the file are
    // keyed by the number and a name.
    EXPECT_EQ(TranslatedResourceTexts(file).value(u"65439_PropertyElement"_s).Text,
              u"Élément : %s"_s);
}

TEST_F(CatalogImportTest, UntranslatedFuzzyAndOutdatedTextsStayEnglishAsComments) {
    TTranslationCatalog catalog = BuildCatalog(Forms(), nullptr);
    TTranslationUnit& fuzzy = Unit(catalog, u"Tfixturefrm|okbtn.Caption"_s);
    fuzzy.Translation = u"Gut"_s;
    fuzzy.Fuzzy = true;
    TTranslationUnit& outdated = Unit(catalog, u"Tfixturefrm|box.Caption"_s);
    // The form's caption is now 'Details', so this source no longer matches and its translation
    // cannot be taken over.
    outdated.Source = u"Old details"_s;
    outdated.Translation = u"Alte Details"_s;
    const TImportResult imported = ImportCatalog(catalog, Forms(), u"Test"_s);
    ASSERT_TRUE(imported.Errors.empty()) << imported.Errors[0].Message.toStdString();
    EXPECT_EQ(imported.Translated, 0);
    // Every unit is left out: one as fuzzy, one as outdated and the others for want of a
    // translation.
    EXPECT_EQ(imported.LeftOut, static_cast<int>(catalog.Units.size()));
    // The commented line holds the form's English text, not the rejected "Gut".
    EXPECT_TRUE(imported.Text.contains(u"\n;okbtn.Caption='OK'\n"_s))
        << imported.Text.toStdString();
    EXPECT_TRUE(imported.Text.contains(u"\n;box.Caption='Details'\n"_s));
    // Only the outdated text earns a notice; fuzzy and missing ones are passed over silently.
    ASSERT_EQ(imported.Notices.size(), 1u);
    EXPECT_TRUE(imported.Notices[0].Message.contains(u"no longer"_s));
}

TEST_F(CatalogImportTest, RefusesUnknownAndRepeatedContextsAndWrongPlaceholders) {
    TTranslationCatalog catalog = BuildCatalog(Forms(), nullptr);
    // Numbers the units from 1 so that an error can be traced to its unit; the two added below
    // have 900 and 901.
    for (std::size_t i = 0; i < catalog.Units.size(); ++i)
        catalog.Units[i].Line = static_cast<int>(i) + 1;
    // The English text has a %s that this translation drops, hence "(none)" in the message.
    Unit(catalog, u"ResourceStrings|65439"_s).Translation = u"Élément"_s;
    catalog.Units.push_back(UnitOf(u"Tfixturefrm|nosuch.Caption"_s, u"x"_s, u"y"_s, 900));
    // The template already has a unit for okbtn.Caption, so this one repeats its context.
    catalog.Units.push_back(UnitOf(u"Tfixturefrm|okbtn.Caption"_s, u"OK"_s, u"y"_s, 901));
    const TImportResult imported = ImportCatalog(catalog, Forms(), u"Test"_s);
    std::vector<std::pair<int, QString>> errors;
    // The first three words are enough to tell the errors apart, as section(u' ', 0, 2) keeps
    // fields 0, 1 and 2.
    for (const TProblem& error : imported.Errors)
        errors.emplace_back(error.Line, error.Message.section(u' ', 0, 2));
    // Looked up instead of written as a number, because the unit's position depends on the forms
    // and the string table.
    const int placeholderLine = Unit(catalog, u"ResourceStrings|65439"_s).Line;
    EXPECT_EQ(errors, (std::vector<std::pair<int, QString>>{
                          {placeholderLine, u"the placeholders (none)"_s},
                          {900, u"the context \"Tfixturefrm|nosuch.Caption\""_s},
                          {901, u"the context \"Tfixturefrm|okbtn.Caption\""_s},
                      }));
}

TEST_F(ToolTest, TemplateCatalogMarksMessagesWithPlaceholdersAsCFormat) {
    const TTranslationCatalog catalog = BuildCatalog(Forms(), nullptr);
    for (const TTranslationUnit& unit : catalog.Units) {
        SCOPED_TRACE(unit.Context.toStdString());
        EXPECT_TRUE(unit.Translation.isEmpty());
        EXPECT_FALSE(unit.Notes.isEmpty());
        // The flag must agree both ways: set for a source with %s or %d, and clear for any other.
        EXPECT_EQ(unit.CFormat, unit.Source.contains(u"%s"_s) || unit.Source.contains(u"%d"_s));
    }
}

} // namespace
