/*
 * Follows the menu entry's texts through the tool: checking the [DesktopEntry] section, counting
 * and updating it, carrying it through a translation catalog and back, and writing the finished
 * .desktop file. The first parts call the functions directly on in-memory files. The last part
 * runs the whole command in a temporary folder, through DesktopEntryCommandTest, and judges exit
 * code, error text and output file. Keywords gets special attention throughout because it is a
 * semicolon-separated list while the other texts are plain.
 */
#include "ToolFixture.h"

#include "lngtool/DesktopEntryTexts.h"
#include "lngtool/TranslatedTexts.h"
#include "lngtool/checks/CoverageStats.h"
#include "lngtool/checks/LanguageFileChecker.h"
#include "lngtool/commands/ToolCommands.h"
#include "lngtool/exchange/CatalogBuilder.h"
#include "lngtool/exchange/CatalogImport.h"
#include "lngtool/exchange/CatalogMerge.h"
#include "lngtool/exchange/DesktopEntryWriter.h"
#include "lngtool/template/LanguageFileUpdater.h"
#include "support/TableRows.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>

namespace {

using namespace Qt::StringLiterals;
using TableRows::PrintTo;

// --- check ----------------------------------------------------------------------------------

struct DesktopCheckCase {
    const char* Name;
    const char* Section; // the lines after "[DesktopEntry]", which is line 1
    // Each problem's line and the start of its message.
    std::vector<std::pair<int, QString>> Problems;
};

// A row with no problems must produce none at all, so these rows also guard against spurious
// reports. Expected messages are only the beginnings, which leaves the rest of the wording free to
// change.
const DesktopCheckCase kDesktopCheckCases[] = {
    {"CleanWithAndWithoutTheLastSemicolon",
     "Name='KDL'\nGenericName='Rechner'\nComment='Verbrauch'\nKeywords='a;b c'\n",
     {}},
    {"KeywordsEndingInASemicolon", "Keywords='a;b;'\n", {}},
    {"KeysIgnoreLetterCase", "name='KDL'\nKEYWORDS='a'\n", {}},
    {"UnknownKey", "Icon='kdlc'\n", {{2, u"\"Icon\" is no text of the desktop entry"_s}}},
    {"BlankBeforeEquals", "Name ='KDL'\n", {{2, u"\"Name \" is no text"_s}}},
    {"RepeatedKey", "Name='A'\nNAME='B'\n", {{3, u"\"NAME\" repeats line 2"_s}}},
    {"Malformed", "Comment='unclosed\n", {{2, u"a quote is never closed"_s}}},
    {"EmptyValue", "Comment=\n", {{2, u"the text is empty"_s}}},
    {"EmptyText", "Comment=''\n", {{2, u"the text is empty"_s}}},
    {"LineBreak", "Comment='one'#10'two'\n", {{2, u"the desktop shows this text on one line"_s}}},
    {"TwoSemicolonsInARow", "Keywords='a;;b'\n", {{2, u"an empty word"_s}}},
    {"SemicolonAtTheStart", "Keywords=';a'\n", {{2, u"an empty word"_s}}},
    {"OnlyASemicolon", "Keywords=';'\n", {{2, u"an empty word"_s}}},
    // Only Keywords is a list: elsewhere a semicolon is just a character.
    {"SemicolonsInOtherTexts", "Comment='a;;b'\n", {}},
};

class DesktopEntryCheck : public ToolTest, public testing::WithParamInterface<DesktopCheckCase> {};

TEST_P(DesktopEntryCheck, ReportsWhatTheDesktopEntryWouldGetWrong) {
    const QByteArray text = QByteArray("[DesktopEntry]\n") + GetParam().Section;
    const TProblems problems = CheckLanguageFile(File(text), Forms());
    const auto& expected = GetParam().Problems;
    QStringList messages;
    for (const TProblem& problem : problems)
        messages += problem.Message;
    // This has to stop the test on a mismatch, because the loop below indexes problems by the
    // expected count and would read past the end of a shorter list.
    ASSERT_EQ(problems.size(), expected.size()) << messages.join(u'\n').toStdString();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(problems[i].Line, expected[i].first);
        EXPECT_TRUE(problems[i].Message.startsWith(expected[i].second))
            << problems[i].Message.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Sections, DesktopEntryCheck, testing::ValuesIn(kDesktopCheckCases),
                         RowName());

// --- stats, update, export and import ---------------------------------------------------------

using DesktopEntryTextsTest = ToolTest;

// Coverage and update judge the unclosed Comment differently. Coverage lists it as missing because
// no text comes out of it, while update finds a line for the key and adds only GenericName and
// Keywords.
TEST_F(DesktopEntryTextsTest, StatsCountWhatReachesTheEntryAndUpdateAddsTheRest) {
    const TLanguageFileText file = File("[DesktopEntry]\nName='KDL'\nComment='unclosed\n"
                                        "Icon='x'\n[ResourceStrings]\n");
    const std::vector<TSectionCoverage> coverage = MeasureCoverage(file, Forms());
    // The order is the translated form, then the desktop entry, then the resource strings; the
    // assertion guards the index used below.
    ASSERT_EQ(coverage[1].Section, DesktopEntrySection());
    EXPECT_EQ(coverage[1].Covered, 1);
    EXPECT_EQ(coverage[1].Missing, (QStringList{"GenericName", "Comment", "Keywords"}));
    // Update adds the texts without a line; the malformed one is there, for check to report.
    const TUpdateResult update = UpdateLanguageFile(file, Forms());
    // The additions go after the section's last line, Icon, and before [ResourceStrings]. They are
    // commented out, so the English text waits for a translator without being read as a
    // translation.
    EXPECT_TRUE(
        update.Text.startsWith(u"[DesktopEntry]\nName='KDL'\nComment='unclosed\nIcon='x'\n"
                               ";GenericName='Fuel Consumption Calculator'\n;Keywords='fuel;"_s))
        << update.Text.toStdString();
    // Icon is named with its line number but stays in the file, as the expected text above shows.
    EXPECT_EQ(update.Unreached, QStringList{u"line 4: Icon"_s});
}

TEST_F(DesktopEntryTextsTest, ExportAndImportCarryTheTextsUnderTheirKeys) {
    const TLanguageFileText file =
        File("[DesktopEntry]\nComment='Verbrauch berechnen'\n;Keywords='fuel;'\n");
    TTranslationCatalog catalog = BuildCatalog(Forms(), &file);
    // A unit is found by its context, the section and the key joined by a bar. The iterator stays
    // in use to the end of the test, so nothing may add or remove units in between.
    const auto unit = std::find_if(catalog.Units.begin(), catalog.Units.end(),
                                   [](auto& u) { return u.Context == u"DesktopEntry|Keywords"_s; });
    ASSERT_NE(unit, catalog.Units.end());
    // The file has a Keywords line, but it is commented out, so the catalog carries no translation
    // for it.
    EXPECT_TRUE(unit->Translation.isEmpty());
    unit->Translation = u"Kraftstoff;Verbrauch;"_s;
    // A new file, and a merge that fills the line update left commented.
    const TImportResult imported = ImportCatalog(catalog, Forms(), u"German"_s);
    // The message is built only when the assertion fails, that is when there is at least one
    // error, so Errors[0] exists whenever it is read.
    ASSERT_TRUE(imported.Errors.empty()) << imported.Errors[0].Message.toStdString();
    const TImportResult merged = MergeCatalog(catalog, Forms(), file);
    ASSERT_TRUE(merged.Errors.empty()) << merged.Errors[0].Message.toStdString();
    // The merge turns the commented Keywords line into a live one and puts the English text above
    // it as a comment. The Comment line, whose translation is unchanged, stays as it was.
    EXPECT_TRUE(
        merged.Text.startsWith(u"[DesktopEntry]\nComment='Verbrauch berechnen'\n"
                               "; en: 'fuel;consumption;mileage;MPG;litres per 100 km;"
                               "car;tank;fill-up;log;'\nKeywords='Kraftstoff;Verbrauch;'\n"_s))
        << merged.Text.toStdString();
    // Both results are read back as language files. Comment was never touched in the catalog, so
    // finding it in the imported text shows that BuildCatalog took it over from the file.
    for (const QString& text : {imported.Text, merged.Text}) {
        const QHash<QString, TTranslatedText> texts =
            TranslatedDesktopEntryTexts(File(text.toUtf8()));
        EXPECT_EQ(texts.value(u"Comment"_s).Text, u"Verbrauch berechnen"_s);
        EXPECT_EQ(texts.value(u"Keywords"_s).Text, u"Kraftstoff;Verbrauch;"_s);
    }
    // A line break cannot go into a menu entry: the import refuses it.
    unit->Translation = u"Kraftstoff\nVerbrauch"_s;
    EXPECT_FALSE(ImportCatalog(catalog, Forms(), u"German"_s).Errors.empty());
}

// --- writing the desktop entry ----------------------------------------------------------------

TEST(DesktopEntryValue, EscapesAsTheDesktopFormatReadsIt) {
    // A backslash is doubled and a leading blank becomes \s. A list gains a closing semicolon only
    // if it lacks one: "a;b" turns into "a;b;" while "a;b;" stays, and the same "a;b" as plain
    // text is left alone.
    const struct {
        QString Text;
        bool IsList;
        QString Value;
    } rows[] = {
        {u"C:\\fuel"_s, false, u"C:\\\\fuel"_s},
        {u" indented"_s, false, u"\\sindented"_s},
        {u"a;b"_s, false, u"a;b"_s},
        {u"a;b"_s, true, u"a;b;"_s},
        {u"a;b;"_s, true, u"a;b;"_s},
        {u"ä\\x"_s, true, u"ä\\\\x;"_s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Text.toStdString());
        EXPECT_EQ(DesktopEntryValue(row.Text, row.IsList), row.Value);
    }
}

// The Name in the second group belongs to another entry. The command must accept it and leave it
// as it is, although a Name within [Desktop Entry] itself is refused.
const QByteArray kBase = "# base\n[Desktop Entry]\nType=Application\nExec=kdlc\n"
                         "[Desktop Action New]\nName=Other\n";

// Runs the tool as its command line would, with the temporary folder passed as the place where
// relative paths such as "base.desktop" are found.
class DesktopEntryCommandTest : public ToolTest {
protected:
    // Returns the exit code and leaves the output in m_out and m_err. Both are emptied first, so a
    // check after one run cannot be met by the text of an earlier run.
    int Run(const QStringList& arguments) {
        m_out.clear();
        m_err.clear();
        QTextStream out(&m_out);
        QTextStream err(&m_err);
        const int code = RunLanguageTool(arguments, {Forms(), m_folder.Path(), out, err});
        out.flush();
        err.flush();
        return code;
    }

    TTempFolder m_folder;
    QString m_out;
    QString m_err;
};

// The files vary on purpose: the .LNG ending, the [desktopentry] header in small letters and a
// [Tmainfrm] section before the wanted one must all be accepted. A language gets a key only for a
// text it has, so there is no Name[de] and no Comment[fr]. The German keywords gain their closing
// semicolon, and the new keys go directly under the [Desktop Entry] header, ahead of the base's
// own lines.
TEST_F(DesktopEntryCommandTest, GivesEachKnownLanguageItsLocalisedKeys) {
    m_folder.Write(u"base.desktop"_s, kBase);
    m_folder.Write(u"language/English.lng"_s, "[DesktopEntry]\nName='KDL Calculator'\n");
    m_folder.Write(u"language/German.LNG"_s, "[desktopentry]\nComment='Verbrauch'\n"
                                             "Keywords='Auto;Tanken'\n");
    m_folder.Write(u"language/French.lng"_s, "[Tmainfrm]\n[DesktopEntry]\nName='Calculette'\n");
    m_folder.Write(u"language/Klingon.lng"_s, "[DesktopEntry]\nName='Qagh'\n");
    ASSERT_EQ(Run({"desktop-entry", "base.desktop", "language", "-o", "out.desktop"}), 0)
        << m_err.toStdString();
    // English gives the keys without a locale, the built-in texts what it lacks; languages
    // come by code; an unknown one is left out and named.
    EXPECT_EQ(ReadBytes(m_folder.FilePath(u"out.desktop"_s)),
              "# base\n[Desktop Entry]\n"
              "Name=KDL Calculator\nName[fr]=Calculette\n"
              "GenericName=Fuel Consumption Calculator\n"
              "Comment=Work out a vehicle's fuel consumption from one tankful\n"
              "Comment[de]=Verbrauch\n"
              "Keywords=fuel;consumption;mileage;MPG;litres per 100 km;car;tank;fill-up;log;\n"
              "Keywords[de]=Auto;Tanken;\n"
              "Type=Application\nExec=kdlc\n[Desktop Action New]\nName=Other\n");
    // An unknown language is only a warning: the run above still returned 0 and wrote the file.
    EXPECT_TRUE(m_err.contains(u"language/Klingon.lng: no locale code is known"_s))
        << m_err.toStdString();
    // Replaced only when told.
    EXPECT_EQ(Run({"desktop-entry", "base.desktop", "language", "-o", "out.desktop"}), 1);
    // The same command without --force has just returned 1 because out.desktop exists by now.
    EXPECT_EQ(Run({"desktop-entry", "base.desktop", "language", "-o", "out.desktop", "--force"}),
              0);
}

// Exit code 1 means that a file was read and its content refused; 2 means that the command could
// not start its work, through a missing path or wrong arguments. In both cases standard output
// must stay empty.
TEST_F(DesktopEntryCommandTest, WritesNothingForAFaultyLanguageOrBase) {
    m_folder.Write(u"base.desktop"_s, kBase);
    m_folder.Write(u"named.desktop"_s, "[Desktop Entry]\nType=Application\nName[de]=X\n");
    m_folder.Write(u"late.desktop"_s, "Type=Application\n[Desktop Entry]\n");
    m_folder.Write(u"other.desktop"_s, "[Desktop Action New]\n");
    // The byte E9 announces a longer UTF-8 sequence, but a line feed follows, so the file is not
    // valid UTF-8 and is refused as a whole, without a line number.
    m_folder.Write(u"latin1.desktop"_s, "[Desktop Entry]\nExec=k\xE9\n");
    // An English file with an empty section has no faults, so in the rows using "good" the error
    // must come from the base entry or the arguments.
    m_folder.Write(u"good/English.lng"_s, "[DesktopEntry]\n");
    m_folder.Write(u"bad/German.lng"_s, "[DesktopEntry]\nKeywords='Auto;;Tanken'\n");
    const struct {
        QStringList Arguments;
        int Code;
        QString Error;
    } rows[] = {
        {{"desktop-entry", "base.desktop", "bad", "-o", "x"}, 1, u"bad/German.lng:2: an empty"_s},
        {{"desktop-entry", "named.desktop", "good"}, 1, u"named.desktop:3: Name is set here"_s},
        {{"desktop-entry", "late.desktop", "good"}, 1, u"late.desktop:1: only comments"_s},
        {{"desktop-entry", "other.desktop", "good"}, 1, u"other.desktop:1: only comments"_s},
        {{"desktop-entry", "latin1.desktop", "good"}, 1, u"latin1.desktop: a desktop entry"_s},
        {{"desktop-entry", "base.desktop", "missing"}, 2, u"cannot open missing"_s},
        {{"desktop-entry", "missing.desktop", "good"}, 2, u"cannot open missing.desktop"_s},
        {{"desktop-entry", "base.desktop"}, 2, u"takes a base entry and a language folder"_s},
        {{"desktop-entry", "base.desktop", "good", "-o"}, 2, u"-o needs a value"_s},
        {{"desktop-entry", "base.desktop", "good", "--bogus"}, 2, u"unknown option"_s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Arguments.join(u' ').toStdString());
        EXPECT_EQ(Run(row.Arguments), row.Code);
        // The error of this run is searched for a fragment, so a row pins the file, the line and
        // the start of the message but not its full wording.
        EXPECT_TRUE(m_err.contains(row.Error)) << m_err.toStdString();
        EXPECT_TRUE(m_out.isEmpty()) << m_out.toStdString();
    }
    // Only the first row names x as its output. The fault in the German file must be found before
    // that file is created.
    EXPECT_FALSE(QFile::exists(m_folder.FilePath(u"x"_s)));
}

} // namespace
