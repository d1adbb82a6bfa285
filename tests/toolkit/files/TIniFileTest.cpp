/*
 * Checks how INI text is searched, changed and stripped, first through static functions that take
 * and return text, then through TIniFile objects working on files in a temporary folder. Two
 * tables drive the lookup and the replacement rules, one test instance per row. The disk tests
 * write exact bytes, act through the object and compare the bytes afterwards, so encoding, line
 * ends and untouched lines are covered too. The failure tests take permissions or the folder away
 * and expect an exception that names the path, with existing content unchanged.
 */
#include "toolkit/files/TIniFile.h"
#include "runtime/Exceptions.h"

#include "support/ErrorOf.h"
#include "support/TableRows.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <unistd.h>

namespace {

using TableRows::PrintTo;

// Texts are compared as UTF-8 std::strings so that a failure prints them readably.
std::string U8(const QString& text) {
    return text.toStdString();
}

// ---------------------------------------------------------------------------------------
// Reading from text

struct FindRow {
    // Labels the row for RowName, which builds the test's name from it.
    const char* name;
    QString text;
    const char* section;
    const char* key;
    // nullopt means the key was not found, while an empty string means it was found with nothing
    // after the equals sign.
    std::optional<QString> value;
};

class FindValue : public testing::TestWithParam<FindRow> {};

TEST_P(FindValue, ReadsTheFirstMatchingKeyOfTheFirstMatchingSection) {
    const auto& row = GetParam();
    // The qualification is needed, since the bare name FindValue means the fixture class here.
    const auto value =
        TIniFile::FindValue(row.text, QString::fromUtf8(row.section), QString::fromUtf8(row.key));
    // Fatal on purpose: if only one side held a value, the comparison below would dereference an
    // empty optional.
    ASSERT_EQ(value.has_value(), row.value.has_value());
    if (value) {
        EXPECT_EQ(U8(*value), U8(*row.value));
    }
}

// Quotes go only as a matching outer pair, so ""x"" gives "x" with its inner quotes, and "x' stays
// whole. The search stops at the first section that matches: with k only in a later [S], a lookup
// in s finds nothing. Values are cut to 2047 characters after the quotes are removed: 3000
// characters come back as 2047, yet 2047 characters inside quotes, 2049 in the file, come back
// complete.
INSTANTIATE_TEST_SUITE_P(
    TIniFile, FindValue,
    testing::ValuesIn(std::vector<FindRow>{
        {"plain", "[Position]\nTop=5\n", "Position", "Top", "5"},
        {"names_ignore_case", "[POSITION]\nTOP=5\n", "position", "top", "5"},
        {"blanks_around_names", "  [ Position ]  \n  Top\t=5\n", "Position", "Top", "5"},
        {"blanks_around_value", "[s]\nk = \t v w \t\n", "s", "k", "v w"},
        {"double_quotes_removed", "[s]\nk=\"a b\"\n", "s", "k", "a b"},
        {"single_quotes_removed", "[s]\nk='a b'\n", "s", "k", "a b"},
        {"blanks_inside_quotes_kept", "[s]\nk= \" a \" \n", "s", "k", " a "},
        {"only_one_pair_removed", "[s]\nk=\"\"x\"\"\n", "s", "k", "\"x\""},
        {"mixed_quotes_kept", "[s]\nk=\"x'\n", "s", "k", "\"x'"},
        {"lone_quote_kept", "[s]\nk=\"\n", "s", "k", "\""},
        {"empty_quotes_give_empty", "[s]\nk=\"\"\n", "s", "k", ""},
        {"empty_value_is_not_missing", "[s]\nk=\n", "s", "k", ""},
        {"blank_value_is_empty", "[s]\nk=   \n", "s", "k", ""},
        {"value_holding_equals", "[s]\nk=a=b\n", "s", "k", "a=b"},
        {"missing_key", "[s]\nother=1\n", "s", "k", std::nullopt},
        {"missing_section", "[t]\nk=1\n", "s", "k", std::nullopt},
        {"empty_text", "", "s", "k", std::nullopt},
        {"key_in_other_section", "[s]\n[t]\nk=1\n", "s", "k", std::nullopt},
        {"key_before_any_section", "k=1\n[s]\n", "s", "k", std::nullopt},
        {"comment_is_no_key", "[s]\n;k=1\n", "s", "k", std::nullopt},
        {"line_without_equals", "[s]\nk\n", "s", "k", std::nullopt},
        {"first_key_wins", "[s]\nk=1\nK=2\n", "s", "k", "1"},
        {"first_section_wins", "[s]\na=1\n[S]\nk=2\n", "s", "k", std::nullopt},
        {"crlf_lines", "[s]\r\nk=v\r\n", "s", "k", "v"},
        {"lone_cr_lines", "[s]\rk=v\r", "s", "k", "v"},
        {"no_final_line_break", "[s]\nk=v", "s", "k", "v"},
        {"byte_order_mark", QString(QChar(0xFEFF)) + "[s]\nk=v\n", "s", "k", "v"},
        {"non_ascii", "[s]\nk=d\u00e9j\u00e0 \u20ac\n", "s", "k", "d\u00e9j\u00e0 \u20ac"},
        {"long_value_cut", "[s]\nk=" + QString(3000, u'x') + "\n", "s", "k", QString(2047, u'x')},
        {"value_at_limit", "[s]\nk=" + QString(2047, u'y') + "\n", "s", "k", QString(2047, u'y')},
        {"limit_after_quotes", "[s]\nk=\"" + QString(2047, u'z') + "\"\n", "s", "k",
         QString(2047, u'z')},
    }),
    RowName());

// ---------------------------------------------------------------------------------------
// Writing to text

struct WriteRow {
    const char* name;
    QString text;
    const char* section;
    const char* key;
    QString value;
    // The whole resulting text, so a change to an unrelated line fails the row as well.
    QString expected;
};

class WithValue : public testing::TestWithParam<WriteRow> {};

TEST_P(WithValue, ChangesOnlyWhatItMust) {
    const auto& row = GetParam();
    EXPECT_EQ(U8(TIniFile::WithValue(row.text, QString::fromUtf8(row.section),
                                     QString::fromUtf8(row.key), row.value)),
              U8(row.expected));
}

// A new key goes straight after the last key of the first matching section, ahead of blank lines
// and comments that follow, or under the header if there are no keys. Text after the old value
// counts as part of it, so "1 ; old" is replaced as a whole. Each CR or LF in a value becomes one
// space, so a\r\n[x]\nb is stored as "a  [x] b" and cannot start a new section. Quotes are added
// where reading would otherwise strip outer blanks or the value's own quotes.
INSTANTIATE_TEST_SUITE_P(
    TIniFile, WithValue,
    testing::ValuesIn(std::vector<WriteRow>{
        {"replace_in_place", "[Position]\nTop=1\nLeft=2\n", "Position", "Top", "5",
         "[Position]\nTop=5\nLeft=2\n"},
        {"replace_keeps_spelling_and_blanks", "[POSITION]\n top = 1 ; old\n", "Position", "Top",
         "-20", "[POSITION]\n top = -20\n"},
        {"replace_empty_value", "[s]\nk=\nn=1\n", "s", "k", "7", "[s]\nk=7\nn=1\n"},
        {"replace_first_of_duplicates", "[s]\nk=1\nk=2\n", "s", "k", "3", "[s]\nk=3\nk=2\n"},
        {"add_key_after_last_key", "[Position]\nTop=1\n\n; window\n[Settings]\nDecimal=2\n",
         "Position", "Left", "5", "[Position]\nTop=1\nLeft=5\n\n; window\n[Settings]\nDecimal=2\n"},
        {"add_key_to_section_without_keys", "[a]\n\n[b]\n", "a", "k", "v", "[a]\nk=v\n\n[b]\n"},
        {"add_key_to_last_line_without_break", "[a]\nx=1", "a", "k", "v", "[a]\nx=1\nk=v\n"},
        {"add_key_to_first_of_duplicate_sections", "[a]\nx=1\n[A]\ny=2\n", "a", "k", "v",
         "[a]\nx=1\nk=v\n[A]\ny=2\n"},
        {"add_section_at_end", "; settings\n[a]\nx=1\n", "Position", "Top", "5",
         "; settings\n[a]\nx=1\n[Position]\nTop=5\n"},
        {"add_section_after_last_line_without_break", "[a]\nx=1", "Position", "Top", "5",
         "[a]\nx=1\n[Position]\nTop=5\n"},
        {"add_section_to_empty_text", "", "Position", "Top", "5", "[Position]\nTop=5\n"},
        {"crlf_kept_in_place", "[a]\r\nx=1\r\ny=2\r\n", "a", "x", "3", "[a]\r\nx=3\r\ny=2\r\n"},
        {"crlf_for_new_key", "[a]\r\nx=1\r\n", "a", "k", "v", "[a]\r\nx=1\r\nk=v\r\n"},
        {"crlf_for_new_section", "[a]\r\nx=1\r\n", "b", "k", "v", "[a]\r\nx=1\r\n[b]\r\nk=v\r\n"},
        {"unknown_lines_kept", "junk\n[s]\n  weird line \t\n;k=0\nk=1\n[t]\n", "s", "k", "9",
         "junk\n[s]\n  weird line \t\n;k=0\nk=9\n[t]\n"},
        {"line_breaks_in_value_become_spaces", "[s]\nk=1\n", "s", "k", "a\r\n[x]\nb",
         "[s]\nk=a  [x] b\n"},
        {"outer_blanks_kept_by_quotes", "[s]\nk=1\n", "s", "k", " a\t", "[s]\nk=\" a\t\"\n"},
        {"own_quotes_kept_by_quotes", "[s]\nk=1\n", "s", "k", "'x'", "[s]\nk=\"'x'\"\n"},
        {"rewrite_of_blank_value_is_stable", "[s]\nk= \" a\"\n", "s", "k", " a",
         "[s]\nk= \" a\"\n"},
    }),
    RowName());

TEST(TIniFile, EveryOneLineValueReadsBackAsWrittenAndRewritesAreStable) {
    // These are the values that reading could alter or mistake for syntax: outer blanks, quotes,
    // an equals sign, a semicolon and a bracketed name.
    for (const QString value : {"", " ", " lead", "trail ", "\ttab\t", "\"q\"", "'q'", "\"", "'a\"",
                                "a=b", "; not a comment", "[x]"}) {
        SCOPED_TRACE(U8(value));
        const QString once = TIniFile::WithValue(u"[s]\nk=old\n", u"s", u"k", value);
        // The fallback differs from all the values, so a lost key cannot pass for the empty one.
        EXPECT_EQ(U8(TIniFile::FindValue(once, u"s", u"k").value_or("<missing>")), U8(value));
        // Writing the same value again must give identical text; otherwise quotes could pile up
        // with repeated saves.
        EXPECT_EQ(U8(TIniFile::WithValue(once, u"s", u"k", value)), U8(once));
    }
}

TEST(TIniFile, SectionListingAndRemovalWorkOnText) {
    // [a] and [A] count as the same section, and the comment between x and y shows which
    // operations keep it.
    const QString text = "top=0\n[a]\nx=1\n; c\ny=2\n[B]\nz=3\n[A]\nw=4\n";
    EXPECT_EQ(TIniFile::SectionNames(text), (QStringList{"a", "B"}));
    EXPECT_EQ(TIniFile::SectionKeys(text, u"A"), (QStringList{"x", "y"}));
    EXPECT_TRUE(TIniFile::SectionKeys(text, u"none").isEmpty());
    // Removal takes both [a] and [A] with their comment, whereas listing and key removal look at
    // the first one only.
    EXPECT_EQ(U8(TIniFile::WithoutSection(text, u"a").value()), "top=0\n[B]\nz=3\n");
    EXPECT_EQ(U8(TIniFile::WithoutKey(text, u"a", u"X").value()),
              "top=0\n[a]\n; c\ny=2\n[B]\nz=3\n[A]\nw=4\n");
    EXPECT_FALSE(TIniFile::WithoutSection(text, u"none").has_value());
    // w stands only in the second section, [A], so nothing is removed and the result is nullopt,
    // not an unchanged copy.
    EXPECT_FALSE(TIniFile::WithoutKey(text, u"a", u"w").has_value());
}

// ---------------------------------------------------------------------------------------
// The file on disk

class TIniFileOnDisk : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a usable folder.
    void SetUp() override { ASSERT_TRUE(m_folder.IsValid()); }

    QString PathOf(const QString& name) const { return m_folder.FilePath(name); }

    // Returns the path of the written file; a second call with the same name replaces the content,
    // which lets a test change the file behind an open TIniFile.
    QString Fixture(const QByteArray& bytes, const QString& name = "kdlc.ini") const {
        return m_folder.Write(name, bytes);
    }

    TTempFolder m_folder;
};

TEST_F(TIniFileOnDisk, MissingFileReadsDefaultsAndIsNotCreated) {
    TIniFile ini(PathOf("kdlc.ini"));
    EXPECT_EQ(U8(ini.ReadString("Settings", "Decimal", "2")), "2");
    EXPECT_EQ(ini.ReadInteger("Position", "Height", 333), 333);
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    // Reading values and listing sections must not leave an empty file behind.
    EXPECT_FALSE(QFile::exists(ini.FileName()));
}

TEST_F(TIniFileOnDisk, IntegersReadByTheIntegerRuleElseTheDefault) {
    // Text that is no integer and an empty value both give the default, as Height= gives 333; the
    // hexadecimal 0x200 reads as 512.
    TIniFile ini(Fixture("[Position]\nTop=abc\nLeft=-40\nHeight=\nWidth=0x200\n"));
    EXPECT_EQ(ini.ReadInteger("Position", "Top", 0), 0);
    EXPECT_EQ(ini.ReadInteger("Position", "Left", 0), -40);
    EXPECT_EQ(ini.ReadInteger("Position", "Height", 333), 333);
    EXPECT_EQ(ini.ReadInteger("position", "WIDTH", 387), 512);
}

TEST_F(TIniFileOnDisk, EmptyValueIsReadAsEmptyNotAsTheDefault) {
    // Unlike the integer read, a string read takes a present but empty value as the answer, and
    // only the absent key falls back.
    TIniFile ini(Fixture("[Settings]\nDecimal=\n"));
    EXPECT_EQ(U8(ini.ReadString("Settings", "Decimal", "2")), "");
    EXPECT_EQ(U8(ini.ReadString("Settings", "Other", "2")), "2");
}

TEST_F(TIniFileOnDisk, EveryReadSeesTheFileAsItIsNow) {
    const QString path = Fixture("[Settings]\nDecimal=2\n");
    TIniFile ini(path);
    EXPECT_EQ(U8(ini.ReadString("Settings", "Decimal", "")), "2");
    // Rewrites the file while the object exists, so a value remembered from the first read would
    // show up as 2 instead of 4.
    Fixture("[Settings]\nDecimal=4\n");
    EXPECT_EQ(U8(ini.ReadString("Settings", "Decimal", "")), "4");
    QFile::remove(path);
    EXPECT_EQ(U8(ini.ReadString("Settings", "Decimal", "none")), "none");
}

TEST_F(TIniFileOnDisk, FirstWriteCreatesTheFile) {
    TIniFile ini(PathOf("kdlc.ini"));
    ini.WriteInteger("Position", "Top", -8);
    ini.WriteInteger("Position", "Left", 0);
    // The bytes are on disk without a call to UpdateFile, and the second key joined the section
    // that the first write made.
    EXPECT_EQ(ReadBytes(ini.FileName()), "[Position]\nTop=-8\nLeft=0\n");
    EXPECT_EQ(ini.ReadInteger("Position", "Top", 0), -8);
}

TEST_F(TIniFileOnDisk, WritesKeepEveryOtherByteAndTheLineEnds) {
    // Latin-1 comment (not valid UTF-8), CRLF, a stray line, blanks and a trailing comment.
    const QByteArray before = "; caf\xe9 \t\r\n[position]\r\n  TOP = 1 \r\nnoise\r\n"
                              "\r\n[Settings]\r\nDecimal=\"3\"\r\n; end";
    TIniFile ini(Fixture(before));
    ini.WriteInteger("Position", "Top", 120);
    // Width is new, so it lands after TOP, the section's last key, and before the stray line.
    ini.WriteInteger("Position", "Width", 400);
    // The file is not UTF-8, so the new text is stored as Latin-1 too: é becomes the single byte
    // E9, and the euro sign, which Latin-1 lacks, becomes a question mark. The last line had no
    // line break and gets a CRLF before the new section.
    ini.WriteString("Language", "Name", "caf\u00e9 \u20ac");
    EXPECT_EQ(
        ReadBytes(ini.FileName()),
        QByteArray("; caf\xe9 \t\r\n[position]\r\n  TOP = 120\r\nWidth=400\r\nnoise\r\n"
                   "\r\n[Settings]\r\nDecimal=\"3\"\r\n; end\r\n[Language]\r\nName=caf\xe9 ?\r\n"));
    EXPECT_EQ(U8(ini.ReadString("SETTINGS", "decimal", "")), "3");
}

TEST_F(TIniFileOnDisk, Utf8FileStaysUtf8WithItsByteOrderMark) {
    // The mark stands directly before [s], so finding the section shows that it is not taken as
    // part of the header line.
    TIniFile ini(Fixture("\xef\xbb\xbf[s]\nname=d\xc3\xa9j\xc3\xa0\n"));
    EXPECT_EQ(U8(ini.ReadString("s", "name", "")), "d\u00e9j\u00e0");
    // Here the euro sign survives as the three bytes E2 82 AC, unlike in a Latin-1 file.
    ini.WriteString("s", "sign", "\u20ac");
    EXPECT_EQ(ReadBytes(ini.FileName()),
              "\xef\xbb\xbf[s]\nname=d\xc3\xa9j\xc3\xa0\nsign=\xe2\x82\xac\n");
}

TEST_F(TIniFileOnDisk, SectionsAndKeysCanBeListedAndRemoved) {
    TIniFile ini(Fixture("[Position]\nTop=1\nLeft=2\n[Settings]\nDecimal=2\n"));
    EXPECT_EQ(ini.ReadSections(), (QStringList{"Position", "Settings"}));
    EXPECT_EQ(ini.ReadSection("position"), (QStringList{"Top", "Left"}));
    // Both removals use a spelling that differs in case from the file's.
    ini.DeleteKey("Position", "top");
    ini.EraseSection("settings");
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(ini.FileName()), "[Position]\nLeft=2\n");
}

TEST_F(TIniFileOnDisk, ReadOnlyFileFailsNamingThePathAndStaysUntouched) {
    const QByteArray before = "[Position]\nTop=1\n";
    const QString path = Fixture(before);
    // The folder stays writable, so swapping in a new file by renaming would still be permitted;
    // the test demands that the file's own read-only mode is respected.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    TIniFile ini(path);
    EXPECT_EQ(ErrorOf<EIniFileException>([&] { ini.WriteInteger("Position", "Top", 5); }),
              "EIniFileException: Unable to write to " + U8(QFileInfo(path).absoluteFilePath()));
    // Tried a second time to show that the first failure changes nothing about how the next write
    // behaves.
    EXPECT_EQ(ErrorOf<EIniFileException>([&] { ini.WriteInteger("Position", "Top", 5); }),
              "EIniFileException: Unable to write to " + U8(QFileInfo(path).absoluteFilePath()));
    EXPECT_EQ(ReadBytes(path), before);
    // No second visible file may remain beside the settings file after the failed writes.
    EXPECT_EQ(QDir(m_folder.Path()).entryList(QDir::Files), QStringList{"kdlc.ini"});
}

TEST_F(TIniFileOnDisk, MissingFolderFailsNamingThePath) {
    // The folder is never made, and the message must carry the path just as it was given.
    const QString path = PathOf("gone/kdlc.ini");
    TIniFile ini(path);
    EXPECT_EQ(ErrorOf<EIniFileException>([&] { ini.WriteInteger("Position", "Top", 5); }),
              "EIniFileException: Unable to write to " + U8(path));
    EXPECT_FALSE(QFileInfo::exists(PathOf("gone")));
}

TEST_F(TIniFileOnDisk, UnwritableFolderFailsAndLeavesTheFileUntouched) {
    // Root bypasses permission checks, so the write would succeed and the test would prove
    // nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "a privileged process may write into any folder";
    const QByteArray before = "[Position]\nTop=1\n";
    const QString path = Fixture(before);
    // Read and execute still let the file be opened, but without write permission no entry can be
    // created, renamed or removed in the folder.
    const auto folderPermissions = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(m_folder.Path(), folderPermissions));
    TIniFile ini(path);
    // The error is kept in a variable so that the permissions are restored before anything is
    // compared.
    const std::string error =
        ErrorOf<EIniFileException>([&] { ini.WriteInteger("Position", "Top", 5); });
    // Write permission has to come back, since the folder's entries cannot be deleted without it.
    QFile::setPermissions(m_folder.Path(), folderPermissions | QFileDevice::WriteOwner);
    EXPECT_EQ(error, "EIniFileException: Unable to write to " + U8(path));
    EXPECT_EQ(ReadBytes(path), before);
}

} // namespace
