/*
 * Pins down how TbsINIFile parses, looks up, changes and writes language files. The lookup, read,
 * change and layout tests build a store straight from bytes, so no file is involved; the
 * LanguageStoreFile tests go through a temporary folder to check encodings, missing files, pipes
 * and the size limit. Two rules run through the expectations: names match regardless of letter
 * case, and the first match wins. Lines keep their file order, and duplicates stay in the store
 * even while an earlier match hides them.
 */
#include "localisation/store/bsINIFile.h"

#include "common/DecimalSeparator.h"
#include "runtime/Exceptions.h"
#include "toolkit/files/FileLimits.h"

#include "support/QtPrinters.h"
#include "support/TableRows.h"
#include "support/TempFolder.h"
#include "support/UnusualFiles.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

using TableRows::PrintTo;

// Passed as the default of lookups. No fixture holds this text as a value, so getting it back
// means that nothing was found, which an empty default could not tell from a key with an empty
// value.
const QString kMissing = u"<missing>"_s;

// One lookup in a store read from `content`; std::nullopt means the default came back.
struct LookupCase {
    const char* name;
    QByteArray content;
    QString section;
    QString key;
    std::optional<QString> expected;
};

class LanguageStoreLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(LanguageStoreLookup, FindsTheFirstMatchingLine) {
    const LookupCase& c = GetParam();
    const TbsINIFile store(u"x.lng"_s, c.content);
    EXPECT_EQ(store.ReadString(c.section, c.key, kMissing), c.expected.value_or(kMissing));
    EXPECT_FALSE(store.Modified());
}

// Each row isolates one parsing rule. In header_with_trailing_blank the line "[B] " does not end
// in a bracket, so it is an ordinary line of section A and j=2 belongs to A as well. In
// lf_cr_is_two_ends the LF and the CR each end a line, with an empty line between them. The NUL
// rows give the length 13 explicitly, because a byte array built from the bare literal would stop
// at the NUL and never hold j=2. A lone E9 byte is not valid UTF-8, so that text is read as
// Latin-1.
const LookupCase kLookupCases[] = {
    {"plain", "[S]\r\nk=v\r\n", u"S"_s, u"k"_s, u"v"_s},
    {"letter_case_ignored", "[Tmainfrm]\ncalcBtn.Caption=x", u"TMAINFRM"_s, u"CALCBTN.caption"_s,
     u"x"_s},
    {"first_of_two_keys", "[S]\nk=1\nK=2\n", u"S"_s, u"k"_s, u"1"_s},
    {"first_of_two_sections", "[S]\nk=1\n[s]\nk=2\n", u"S"_s, u"k"_s, u"1"_s},
    {"second_section_unseen", "[S]\nk=1\n[S]\nj=2\n", u"S"_s, u"j"_s, std::nullopt},
    {"blank_before_equals_is_key", "[S]\nCaption =Total\n", u"S"_s, u"Caption"_s, std::nullopt},
    {"key_with_blank", "[S]\nCaption =Total\n", u"S"_s, u"Caption "_s, u"Total"_s},
    {"value_blanks_kept", "[S]\nCaption=  Total \n", u"S"_s, u"Caption"_s, u"  Total "_s},
    {"value_after_first_equals", "[S]\nk=a=b\n", u"S"_s, u"k"_s, u"a=b"_s},
    {"empty_value_is_found", "[S]\nk=\n", u"S"_s, u"k"_s, u""_s},
    {"empty_key", "[S]\n=v\n", u"S"_s, u""_s, u"v"_s},
    {"line_without_equals_unseen", "[S]\nnoequals\n", u"S"_s, u"noequals"_s, std::nullopt},
    {"nul_ends_text", QByteArray("[S]\nk=1\0\nj=2\n", 13), u"S"_s, u"j"_s, std::nullopt},
    {"text_before_nul_kept", QByteArray("[S]\nk=1\0\nj=2\n", 13), u"S"_s, u"k"_s, u"1"_s},
    {"lone_cr_ends_line", "[S]\rk=1\rj=2", u"S"_s, u"j"_s, u"2"_s},
    {"lone_cr_value", "[S]\rk=1\rj=2", u"S"_s, u"k"_s, u"1"_s},
    {"lf_cr_is_two_ends", "[S]\n\rk=1\n\r", u"S"_s, u"k"_s, u"1"_s},
    {"comment_skipped", "[S]\n;k=1\nk=2\n", u"S"_s, u"k"_s, u"2"_s},
    {"lines_before_header_dropped", "k=0\n[S]\n", u"S"_s, u"k"_s, std::nullopt},
    {"header_with_trailing_blank_is_a_line", "[A]\n[B] \nj=2\n", u"A"_s, u"j"_s, u"2"_s},
    {"header_with_trailing_blank_no_section", "[A]\n[B] \nj=2\n", u"B"_s, u"j"_s, std::nullopt},
    {"empty_section_name", "[]\nk=v\n", u""_s, u"k"_s, u"v"_s},
    {"lone_bracket_is_a_line", "[S]\n[\nk=v\n", u"S"_s, u"k"_s, u"v"_s},
    {"byte_order_mark_hides_first_header", "\xEF\xBB\xBF[S]\nk=v\n", u"S"_s, u"k"_s, std::nullopt},
    {"missing_section", "[S]\nk=v\n", u"T"_s, u"k"_s, std::nullopt},
    {"utf8_value", "[S]\nk=\xC3\xA9\xE2\x82\xAC\n", u"S"_s, u"k"_s, u"\u00E9\u20AC"_s},
    {"latin1_value", "[S]\nk=\xE9\n", u"S"_s, u"k"_s, u"\u00E9"_s},
    {"utf8_key_case_ignored", "[S]\n\xC3\x89t\xC3\xA9=v\n", u"S"_s, u"\u00E9T\u00C9"_s, u"v"_s},
};

INSTANTIATE_TEST_SUITE_P(Lines, LanguageStoreLookup, testing::ValuesIn(kLookupCases), RowName());

// ReadSection and ReadSectionValues use the first section that matches, so asking for "a" lists
// [A] and not the later [a]. A line without an equals sign has an empty key but keeps its full
// text among the values, and the repeated key b is listed twice.
TEST(LanguageStoreRead, ListsKeysAndSectionsInFileOrder) {
    const TbsINIFile store(u"x.lng"_s, "[A]\nb=1\nnoequals\na=2\nb=3\n[B]\n[a]\nz=9\n");
    EXPECT_EQ(store.ReadSection(u"a"_s), (QStringList{u"b"_s, u""_s, u"a"_s, u"b"_s}));
    EXPECT_EQ(store.ReadSectionValues(u"A"_s),
              (QStringList{u"b=1"_s, u"noequals"_s, u"a=2"_s, u"b=3"_s}));
    EXPECT_EQ(store.ReadSections(), (QStringList{u"A"_s, u"B"_s, u"a"_s}));
    EXPECT_TRUE(store.ReadSection(u"missing"_s).isEmpty());
}

TEST(LanguageStoreRead, TypedReadsFallBackToTheirDefault) {
    // The float reads depend on this separator: with a point, 2.5 is parsed while 1,5 is refused
    // and gives the default. For integers, the dollar prefix means hexadecimal, so $FF00 is 255 *
    // 256 = 65280, and the blank after 42 is enough to refuse it.
    SetDecimalSeparator(u'.');
    const TbsINIFile store(u"x.lng"_s, "[S]\nempty=\nhex=$FF00\nblank=42 \nf=2.5\nbad=1,5\n");
    EXPECT_EQ(store.ReadInteger(u"S"_s, u"hex"_s, -1), 65280);
    EXPECT_EQ(store.ReadInteger(u"S"_s, u"empty"_s, -1), -1);
    EXPECT_EQ(store.ReadInteger(u"S"_s, u"missing"_s, -1), -1);
    EXPECT_EQ(store.ReadInteger(u"S"_s, u"blank"_s, -1), -1);
    EXPECT_EQ(store.ReadFloat(u"S"_s, u"f"_s, -1.0), 2.5);
    EXPECT_EQ(store.ReadFloat(u"S"_s, u"empty"_s, -1.0), -1.0);
    EXPECT_EQ(store.ReadFloat(u"S"_s, u"missing"_s, -1.0), -1.0);
    EXPECT_EQ(store.ReadFloat(u"S"_s, u"bad"_s, -1.0), -1.0);
}

TEST(LanguageStoreWrite, ReplacesTheFirstMatchInPlaceAndAppendsTheRest) {
    TbsINIFile store(u"x.lng"_s, "[S]\nk=1\nj=2\nK=3\n");
    // Replacing rewrites the whole line, so the key takes the caller's spelling: k=1 becomes K=new
    // in the same place. The later K=3 is untouched, as only the first match is replaced.
    store.WriteString(u"s"_s, u"K"_s, u"new"_s);
    store.WriteString(u"S"_s, u"added"_s, u"4"_s);
    store.WriteString(u"T"_s, u"t"_s, u"5"_s);
    EXPECT_TRUE(store.Modified());
    EXPECT_EQ(store.ReadSectionValues(u"S"_s),
              (QStringList{u"K=new"_s, u"j=2"_s, u"K=3"_s, u"added=4"_s}));
    EXPECT_EQ(store.ReadSections(), (QStringList{u"S"_s, u"T"_s}));
    EXPECT_EQ(store.ReadString(u"T"_s, u"T"_s, kMissing), u"5"_s);
}

// A key is whatever precedes the first equals sign of the stored line. Writing key "a=b" with
// value "v" stores a=b=v, which reads back as key "a" with value "b=v". The second write finds no
// key "a=b" to replace and so appends another line.
TEST(LanguageStoreWrite, KeyHoldingEqualsIsFiledUnderItsLineKey) {
    TbsINIFile store(u"x.lng"_s, "[S]\n");
    store.WriteString(u"S"_s, u"a=b"_s, u"v"_s);
    store.WriteString(u"S"_s, u"a=b"_s, u"w"_s);
    EXPECT_EQ(store.ReadString(u"S"_s, u"a=b"_s, kMissing), kMissing);
    EXPECT_EQ(store.ReadString(u"S"_s, u"a"_s, kMissing), u"b=v"_s);
    EXPECT_EQ(store.ReadSectionValues(u"S"_s), (QStringList{u"a=b=v"_s, u"a=b=w"_s}));
}

// DeleteKey removes one line and EraseSection one section, the first match in both cases. With k=1
// gone, K=3 of the same section answers; k=4 in the second [S] becomes visible after the first [S]
// is erased.
TEST(LanguageStoreWrite, DeletingUncoversTheNextMatch) {
    TbsINIFile store(u"x.lng"_s, "[S]\nk=1\nj=2\nK=3\n[S]\nk=4\n");
    store.DeleteKey(u"S"_s, u"k"_s);
    EXPECT_EQ(store.ReadString(u"S"_s, u"k"_s, kMissing), u"3"_s);
    EXPECT_EQ(store.ReadString(u"S"_s, u"j"_s, kMissing), u"2"_s);
    store.EraseSection(u"s"_s);
    EXPECT_EQ(store.ReadString(u"S"_s, u"k"_s, kMissing), u"4"_s);
    EXPECT_EQ(store.ReadSections(), QStringList{u"S"_s});
}

TEST(LanguageStoreWrite, RemovingWhatIsMissingStillSetsModified) {
    for (const bool eraseSection : {false, true}) {
        SCOPED_TRACE(eraseSection ? "EraseSection" : "DeleteKey");
        TbsINIFile store(u"x.lng"_s, "[S]\nk=1\n");
        if (eraseSection)
            store.EraseSection(u"missing"_s);
        else
            store.DeleteKey(u"S"_s, u"missing"_s);
        EXPECT_TRUE(store.Modified());
        EXPECT_EQ(store.ReadSectionValues(u"S"_s), QStringList{u"k=1"_s});
    }
}

TEST(LanguageStoreLayout, WritesSectionsWithCrLfAndATrailingEmptyLine) {
    // The input mixes what the layout drops with what it keeps. The line before the first header,
    // the comment and the empty line disappear; noequals stays. The lone CR after noequals ends
    // that line, which makes the following [A] a header. The two [A] sections are not merged, and
    // the section with an empty name is written although it holds no lines.
    const TbsINIFile store(u"x.lng"_s, "junk=0\n[A]\n; comment\n\nk=1\nnoequals\r[A]\r\nk=2\n[]\n");
    EXPECT_EQ(store.ToBytes(), QByteArray("[A]\r\nk=1\r\nnoequals\r\n\r\n"
                                          "[A]\r\nk=2\r\n\r\n"
                                          "[]\r\n\r\n"));
}

class LanguageStoreFile : public testing::Test {
protected:
    TTempFolder m_folder;
};

TEST_F(LanguageStoreFile, WritesBackByteForByteInTheEncodingItWasRead) {
    const struct {
        const char* name;
        QByteArray bytes;
        TbsINIFile::TEncoding encoding;
    } cases[] = {
        {"utf8", "[S]\r\nk=\xC3\xA9\xE2\x82\xAC\r\n\r\n", TbsINIFile::TEncoding::Utf8},
        {"latin1", "[S]\r\nk=\xE9\xFF\r\n\r\n", TbsINIFile::TEncoding::Latin1},
        {"utf8_cut_short_is_latin1", "[S]\r\nk=\xC3\r\n\r\n", TbsINIFile::TEncoding::Latin1},
        {"byte_order_mark_kept", "\xEF\xBB\xBF;\r\n[S]\r\nk=v\r\n\r\n",
         TbsINIFile::TEncoding::Utf8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = m_folder.Write(u"round.lng"_s, c.bytes);
        TbsINIFile store(path);
        EXPECT_EQ(store.Encoding(), c.encoding);
        // UpdateFile writes even though nothing was modified, which is what lets an untouched
        // store show its round trip.
        store.UpdateFile();
        EXPECT_FALSE(store.Modified());
        // What the layout drops (here the commented first line) is the only difference.
        const QByteArray expected = c.bytes.startsWith("\xEF") ? c.bytes.mid(6) : c.bytes;
        // The six bytes skipped for the byte order mark row are the three of the mark, the
        // semicolon and the CR LF.
        EXPECT_EQ(ReadBytes(path), expected);
    }
}

TEST_F(LanguageStoreFile, Latin1StoreGainingWiderCharactersIsWrittenAsUtf8) {
    const QString path = m_folder.Write(u"wide.lng"_s, "[S]\nk=\xE9\n");
    TbsINIFile store(path);
    // The euro sign has no place in Latin-1, so the write has to change the encoding of the whole
    // file: the old value goes from the single byte E9 to C3 A9 along with it.
    store.WriteString(u"S"_s, u"j"_s, u"\u20AC"_s);
    store.UpdateFile();
    EXPECT_EQ(store.Encoding(), TbsINIFile::TEncoding::Utf8);
    EXPECT_EQ(ReadBytes(path), QByteArray("[S]\r\nk=\xC3\xA9\r\nj=\xE2\x82\xAC\r\n\r\n"));
    // A second store reads the bytes from disk, proving that the converted file is recognised as
    // UTF-8 and the older value survives.
    const TbsINIFile reread(path);
    EXPECT_EQ(reread.ReadString(u"S"_s, u"k"_s, kMissing), u"\u00E9"_s);
}

// A file that is absent, or a name that is empty, is not an error: the store starts empty and
// unmodified. EFOpenError is kept for files that exist but cannot be read.
TEST_F(LanguageStoreFile, MissingFileGivesAnEmptyStore) {
    for (const QString& name :
         {m_folder.FilePath(u"none.lng"_s), QString(), m_folder.FilePath(QString())}) {
        SCOPED_TRACE(name.toStdString());
        const TbsINIFile store(name);
        EXPECT_TRUE(store.ReadSections().isEmpty());
        EXPECT_FALSE(store.Modified());
    }
}

// The write-back replaces the store's own file and nothing beside it.
TEST_F(LanguageStoreFile, WriteBackLeavesTheUsersCopiesBesideTheFile) {
    const QString path = m_folder.Write(u"French.lng"_s, "[S]\r\nk=1\r\n\r\n");
    PlaceUserCopies(path);
    TbsINIFile store(path);
    store.WriteString(u"S"_s, u"k"_s, u"2"_s);
    store.UpdateFile();
    EXPECT_EQ(ReadBytes(path), "[S]\r\nk=2\r\n\r\n");
    QStringList expected = UserCopyNames(u"French.lng"_s) << u"French.lng"_s;
    // Both lists are sorted because the comparison is about which names exist, not their order. It
    // fails if a copy disappears and equally if the write leaves an extra file behind.
    expected.sort();
    QStringList names = FileNames(m_folder.Path());
    names.sort();
    EXPECT_EQ(names, expected);
}

// A FIFO in the file's place is no language file: the store reads it as none without waiting
// for a writer, never writes it, and leaves it a FIFO.
TEST_F(LanguageStoreFile, FifoIsReadAsNoFileAndNeverWritten) {
    const QString path = m_folder.FilePath(u"Pipe.lng"_s);
    ASSERT_TRUE(MakeFifo(path));
    EXPECT_TRUE(ReturnsAlone(path, [&] {
        TbsINIFile store(path);
        EXPECT_TRUE(store.ReadSections().isEmpty());
        store.WriteString(u"S"_s, u"k"_s, u"1"_s);
        // The two ways of writing differ here: UpdateFile raises, while Close gives up the pending
        // change and answers Done.
        EXPECT_THROW(store.UpdateFile(), EFCreateError);
        EXPECT_EQ(store.Close(), TbsINIFile::TCloseResult::Done);
    }));
    // Existing without being a regular file shows that the pipe was not replaced by a written
    // file.
    EXPECT_TRUE(QFileInfo(path).exists() && !QFileInfo(path).isFile());
}

// A file past the limit is not read into memory at all: it cannot be opened as a language file.
TEST_F(LanguageStoreFile, FileLargerThanTheLimitCannotBeOpened) {
    const QString path = m_folder.FilePath(u"Huge.lng"_s);
    // One byte over the limit is the smallest size that must be refused. The file is sparse, so
    // its length costs hardly any disk space.
    ASSERT_TRUE(MakeSparseFile(path, kLanguageFileLimit.Bytes + 1));
    EXPECT_THROW(TbsINIFile store(path), EFOpenError);
}

} // namespace
