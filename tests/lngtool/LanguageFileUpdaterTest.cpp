/*
 * Checks that updating a language file adds the texts it lacks as commented entries and otherwise
 * leaves the file alone. Chunks, ExpectKeepsOriginal and ExpectReadsTheSame compare the file
 * before and after, first as bytes and then as the program's store reads it. Further tests fix
 * where the additions go, which keys are listed as unreached and when a file is refused. The last
 * ones cover the encoding used for writing and the sections that count as translated.
 */
#include "ToolFixture.h"

#include "lngtool/DesktopEntryTexts.h"
#include "lngtool/TemplateEntries.h"
#include "lngtool/ValueEncoding.h"
#include "lngtool/template/LanguageFileUpdater.h"
#include "lngtool/template/TemplateWriter.h"
#include "localisation/store/bsINIFile.h"
#include "runtime/Exceptions.h"
#include "toolkit/files/QtText.h"

namespace {

using UpdaterTest = ToolTest;

QString Identity(const QString& text) {
    return text;
}

// A complete desktop-entry section, then a complete resource-strings section, each line
// ending in "\n".
QString ResourceSection() {
    // With nothing missing in these two sections, an update has no reason to add to them, so a
    // test that includes them sees only the additions made to the form.
    QString section = u'[' + DesktopEntrySection() + QStringLiteral("]\n");
    for (const TDesktopEntryText& text : DesktopEntryTexts())
        section += text.Key + u'=' + EncodeQuotedLiteral(text.Text) + u'\n';
    section += QStringLiteral("[ResourceStrings]\n");
    for (const TResourceEntry& entry : ResourceEntries())
        section += entry.Key + u'=' + EncodeQuotedLiteral(entry.Text) + u'\n';
    return section;
}

// The bytes of a file cut after each line end (CR LF, CR or LF), line ends kept.
std::vector<QByteArray> Chunks(const QByteArray& bytes) {
    std::vector<QByteArray> chunks;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Steps onto the LF of a CR LF pair so that the pair ends one chunk. For "a\r\nb" the
        // index moves from 1 to 2, the chunk is the three bytes "a\r\n", and "b" is left for the
        // end.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            chunks.push_back(bytes.mid(start, i + 1 - start));
            start = i + 1;
        }
    }
    // Keeps a last line that has no line end. Empty input gives no chunks at all.
    if (start < bytes.size())
        chunks.push_back(bytes.mid(start));
    return chunks;
}

// Every line of `original` is in `updated`, in order, byte for byte with its line end (a last
// line without one may have gained `lineBreak`); every other line is an added comment,
// section header or blank line with a line end.
void ExpectKeepsOriginal(const QByteArray& original, const QByteArray& updated,
                         const QByteArray& lineBreak) {
    // Walks through the updated file once, with kept as the index of the original line expected
    // next. A line that does not match it must be an addition. If an original line were lost or
    // moved, kept would stop there and the count at the end would fall short.
    const std::vector<QByteArray> before = Chunks(original);
    std::size_t kept = 0;
    for (const QByteArray& chunk : Chunks(updated)) {
        if (kept < before.size() &&
            (chunk == before[kept] ||
             (kept + 1 == before.size() && chunk == before[kept] + lineBreak))) {
            ++kept;
            continue;
        }
        SCOPED_TRACE("added: " + chunk.toStdString());
        // An added line without its line end would run into the line after it.
        EXPECT_TRUE(chunk.endsWith('\r') || chunk.endsWith('\n'));
        EXPECT_TRUE(chunk.startsWith(';') || chunk.startsWith('[') || chunk == "\r" ||
                    chunk == "\n" || chunk == "\r\n");
    }
    EXPECT_EQ(kept, before.size()) << "original lines lost or reordered";
}

// The program reads the same lines from both: a section that only the update has holds
// nothing it would read.
void ExpectReadsTheSame(const QByteArray& original, const QByteArray& updated) {
    const TbsINIFile before(QStringLiteral("before.lng"), original);
    const TbsINIFile after(QStringLiteral("after.lng"), updated);
    const QStringList sectionsBefore = before.ReadSections();
    // Sections are matched without regard to letter case, as the store does. A section that only
    // the updated file has must read as empty, because all its entries are commented out.
    for (const QString& section : after.ReadSections()) {
        SCOPED_TRACE(section.toStdString());
        if (sectionsBefore.contains(section, Qt::CaseInsensitive))
            EXPECT_EQ(after.ReadSectionValues(section), before.ReadSectionValues(section));
        else
            EXPECT_TRUE(after.ReadSectionValues(section).isEmpty());
    }
    // The loop above would not notice a section that vanished, so each original name is looked up
    // here, in its own spelling.
    for (const QString& section : sectionsBefore)
        EXPECT_TRUE(after.ReadSections().contains(section)) << section.toStdString();
}

struct KeepCase {
    const char* Name;
    QByteArray Bytes;
    // Matters only where Bytes has no final line end. In NoFinalLineBreak the last line,
    // Caption='F', may come back as Caption='F' followed by CR LF, the file's first line end.
    QByteArray LineBreak;
};

TEST_F(UpdaterTest, KeepsEveryOriginalByteAndAddsOnlyComments) {
    const KeepCase cases[] = {
        {"CrLf",
         "; heading\r\n[Tfixturefrm]\r\nbox.namelbl.Caption='N\xC3\xA4me'\r\n\r\n"
         "[ResourceStrings]\r\n65362_Yes='&Ja'\r\n",
         "\r\n"},
        {"Lf", "[Tfixturefrm]\nCaption='F'\n\n\n[ResourceStrings]\n65362_Yes='&Ja'\n", "\n"},
        {"LoneCr", "[Tfixturefrm]\rCaption='F'\r", "\r"},
        {"Latin1", "[Tfixturefrm]\nCaption='Fen\xEAtre'\n[ResourceStrings]\n65363_No='N\xE9'\n",
         "\n"},
        {"NoFinalLineBreak", "[Tfixturefrm]\r\nCaption='F'", "\r\n"},
        {"MixedLineEnds", "[Tfixturefrm]\nCaption='F'\r\nokbtn.Caption='K'\r\n", "\n"},
        // The first line break is CR: an added line ending in CR before the LF of a blank
        // line would have merged with it.
        {"CrThenLf", "[Tfixturefrm]\rCaption='K'\n\n", "\r"},
        {"ByteOrderMark", "\xEF\xBB\xBF[Tfixturefrm]\nCaption='F'\n", "\n"},
        {"Empty", "", "\r\n"},
    };
    for (const KeepCase& row : cases) {
        SCOPED_TRACE(row.Name);
        const TLanguageFileText file = File(row.Bytes);
        const TUpdateResult result = UpdateLanguageFile(file, Forms());
        // Encoding the result as the file was encoded lets the comparison run on bytes; the
        // Latin-1 row would otherwise differ at every accented letter.
        const QByteArray updated = EncodeForFile(result.Text, file.Encoding());
        // Makes sure that each row really had something inserted; an update that did nothing would
        // pass the two checks below.
        EXPECT_GT(result.Added, 0);
        ExpectKeepsOriginal(row.Bytes, updated, row.LineBreak);
        ExpectReadsTheSame(row.Bytes, updated);
    }
}

struct PlaceCase {
    const char* Name;
    QString Before;
    QString After;
};

TEST_F(UpdaterTest, AddsCommentedEntriesWhereTheirSectionEnds) {
    // "{R}" stands for complete desktop-entry and resource sections, "{R-65363}" for those
    // without 65363.
    const QString all = QStringLiteral(";Caption='Fixture'\n;box.Caption='Details'\n"
                                       ";namelbl.Caption='Name'\n;okbtn.Caption='OK'\n"
                                       ";notes.Lines.Strings='First line','That''s the second'\n");
    // Every text of the form is present here, so the only addition left for the row that uses it
    // is the missing resource string.
    const QString completeForm =
        QStringLiteral("[Tfixturefrm]\nCaption='F'\nbox.Caption='D'\nnamelbl.Caption='N'\n"
                       "okbtn.Caption='K'\nnotes.Lines.Strings='a'\n");
    // In the first row box.namelbl.Caption counts as namelbl.Caption, so only three of the five
    // texts are added. A section's additions go after its last entry or commented entry, which
    // keeps blank lines and the next section's heading below them.
    const PlaceCase cases[] = {
        {"AfterTheLastEntryNotUnderTheNextSectionsHeading",
         "[Tfixturefrm]\nbox.namelbl.Caption='N'\nokbtn.Caption='K'\n\n; Resources\n{R}",
         "[Tfixturefrm]\nbox.namelbl.Caption='N'\nokbtn.Caption='K'\n;Caption='Fixture'\n"
         ";box.Caption='Details'\n;notes.Lines.Strings='First line','That''s the second'\n"
         "\n; Resources\n{R}"},
        // A text already waiting as a commented entry is not added a second time.
        {"AfterACommentedEntry", "[Tfixturefrm]\nCaption='F'\n;box.Caption='D'\n\n{R}",
         "[Tfixturefrm]\nCaption='F'\n;box.Caption='D'\n"
         ";namelbl.Caption='Name'\n;okbtn.Caption='OK'\n"
         ";notes.Lines.Strings='First line','That''s the second'\n\n{R}"},
        {"UnderAHeaderAlone", "[Tfixturefrm]\n\n\n{R}", "[Tfixturefrm]\n" + all + "\n\n{R}"},
        {"IntoTheFirstOfRepeatedSections",
         "[Tfixturefrm]\nCaption='F'\nbox.Caption='D'\nnamelbl.Caption='N'\n{R}"
         "[Tfixturefrm]\nokbtn.Caption='K'\n",
         "[Tfixturefrm]\nCaption='F'\nbox.Caption='D'\nnamelbl.Caption='N'\n;okbtn.Caption='OK'\n"
         ";notes.Lines.Strings='First line','That''s the second'\n{R}"
         "[Tfixturefrm]\nokbtn.Caption='K'\n"},
        {"AfterALastLineWithoutBreak", "{R}[Tfixturefrm]\nCaption='F'\nbox.Caption='D'",
         "{R}[Tfixturefrm]\nCaption='F'\nbox.Caption='D'\n;namelbl.Caption='Name'\n"
         ";okbtn.Caption='OK'\n;notes.Lines.Strings='First line','That''s the second'\n"},
        {"NewSectionSetOffByABlankLine", "{R}", "{R}\n[Tfixturefrm]\n" + all},
        {"NewSectionAfterAFileWithoutFinalBreak", "{R}X", "{R}X\n\n[Tfixturefrm]\n" + all},
        {"NewSectionWithoutExtraBlankLine", "{R}\n", "{R}\n[Tfixturefrm]\n" + all},
        {"ResourceStringAtTheEndOfItsSection", completeForm + "\n{R-65363}\n\n",
         completeForm + "\n{R-65363};65363_No='&No'\n\n\n"},
    };
    const QString resources = ResourceSection();
    QString withoutNo = resources;
    withoutNo.remove(QStringLiteral("65363_No='&No'\n"));
    // If the encoded text of 65363 ever changes, the removal above finds nothing. This check then
    // says so directly, instead of letting the last row fail with a confusing difference.
    ASSERT_NE(withoutNo, resources);
    // Takes the text by value because replace edits it in place, and the table's strings are
    // const.
    auto expand = [&](QString text) {
        return text.replace(QStringLiteral("{R-65363}"), withoutNo)
            .replace(QStringLiteral("{R}"), resources);
    };
    for (const PlaceCase& row : cases) {
        SCOPED_TRACE(row.Name);
        const TUpdateResult result = UpdateLanguageFile(File(expand(row.Before).toUtf8()), Forms());
        EXPECT_EQ(result.Text, expand(row.After));
    }
}

// A finished file must come back unchanged with either line end. The generated text has all
// entries live, so nothing counts as missing, unreached or in need of a new line.
TEST_F(UpdaterTest, LeavesACompleteFileAsItIs) {
    const QString text = BuildLanguageFile(Forms(), QStringLiteral("Test"), Identity);
    QString crlf = text;
    crlf.replace(u'\n', QStringLiteral("\r\n"));
    for (const QString& complete : {text, crlf}) {
        const TUpdateResult result = UpdateLanguageFile(File(complete.toUtf8()), Forms());
        EXPECT_EQ(result.Added, 0);
        EXPECT_EQ(result.Text, complete);
        EXPECT_TRUE(result.Unreached.isEmpty());
    }
}

TEST_F(UpdaterTest, ListsKeysThatLeadNowhereAndKeepsThem) {
    const QByteArray text = "[Tfixturefrm]\n"      // 1
                            "Caption='F'\n"        // 2
                            "nosuch.Caption='x'\n" // 3
                            "okbtn.Nothing='y'\n"  // 4
                            "okbtn.Width=10\n"     // 5: a number, but it is reached
                            "[Tplainfrm]\n"        // 6: never translated, not ours
                            "ghost.Caption='z'\n"  // 7
                            "[ResourceStrings]\n"  // 8
                            "99999_Gone='x'\n"     // 9
                            "65362_Yes='J'\n"      // 10
                            "Yes='J'\n"            // 11: no number at all
                            "[Tfixturefrm]\n"      // 12: never read
                            "other='q'\n";         // 13
    const TUpdateResult result = UpdateLanguageFile(File(text), Forms());
    EXPECT_EQ(result.Unreached, (QStringList{"line 3: nosuch.Caption", "line 4: okbtn.Nothing",
                                             "line 9: 99999_Gone", "line 11: Yes"}));
    // Listing a key does not remove it: all thirteen lines must still be there, in order.
    ExpectKeepsOriginal(text, result.Text.toUtf8(), "\n");
}

TEST_F(UpdaterTest, RefusesAFileWhoseTextEndsAtANul) {
    const char raw[] = "[Tfixturefrm]\nCaption='F'\0after\n";
    // The length is given so that the NUL inside the array is kept, less one for the terminator
    // the compiler adds.
    const QByteArray text(raw, sizeof raw - 1);
    try {
        UpdateLanguageFile(File(text), Forms());
        FAIL() << "no exception";
    } catch (const Exception& error) {
        // The message has to lead the user to the spot, so it names both the file and the line
        // that holds the NUL, here the Caption line.
        const QString message = ToQString(error.Message());
        EXPECT_TRUE(message.contains(QStringLiteral("test.lng"))) << error.what();
        EXPECT_TRUE(message.contains(QStringLiteral("line 2"))) << error.what();
    }
}

// Updated files are written by the rule the program's store writes with.
TEST(EncodeText, KeepsTheEncodingUnlessLatin1WouldLoseOrChangeACharacter) {
    struct Row {
        const char* Name;
        TTextEncoding Encoding;
        QString Text;
        QByteArray Bytes;
        TTextEncoding Used;
    };
    const Row rows[] = {
        {"Latin1StaysLatin1", TTextEncoding::Latin1, QStringLiteral("F\u00EAte"), "F\xEAte",
         TTextEncoding::Latin1},
        {"Latin1BecomesUtf8", TTextEncoding::Latin1, QStringLiteral("\u00EA\u20AC"),
         "\xC3\xAA\xE2\x82\xAC", TTextEncoding::Utf8},
        {"Latin1ThatWouldReadAsUtf8BecomesUtf8", TTextEncoding::Latin1,
         QStringLiteral("D\u00C3\u00A9part"), "D\xC3\x83\xC2\xA9part", TTextEncoding::Utf8},
        {"Utf8StaysUtf8", TTextEncoding::Utf8, QStringLiteral("\u00EA"), "\xC3\xAA",
         TTextEncoding::Utf8},
        {"ByteOrderMarkKept", TTextEncoding::Utf8, QStringLiteral("\uFEFF["), "\xEF\xBB\xBF[",
         TTextEncoding::Utf8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // EncodeText changes its argument to the encoding it really used, so it gets a copy and
        // the row keeps the one it started with.
        TTextEncoding encoding = row.Encoding;
        EXPECT_EQ(EncodeText(row.Text, encoding), row.Bytes);
        EXPECT_EQ(encoding, row.Used);
        // EncodeForFile must give the same bytes but does not report a change of encoding.
        EXPECT_EQ(EncodeForFile(row.Text, row.Encoding), row.Bytes);
    }
}

// What `update` answers for: the sections of translated forms and the resource strings,
// named in any letter case; a form without a translator, or any other section, is not one.
TEST_F(UpdaterTest, KnowsWhichSectionsTheProgramTranslates) {
    // The desktop entry's section is not in this list, nor is Tplainfrm, the form without a
    // translator.
    EXPECT_EQ(TranslatedSections(Forms()), (QStringList{"Tfixturefrm", "ResourceStrings"}));
    const struct {
        const char* Text;
        bool Holds;
    } rows[] = {
        {"[Tfixturefrm]\n", true},
        {"; notes\n[Position]\nTop=1\n[RESOURCESTRINGS]\n", true},
        {"[Tplainfrm]\ntitle.Caption='x'\n", false},
        {";[Tfixturefrm]\nTfixturefrm=1\n[Settings]\nDecimal=2\n", false},
        {"", false},
    };
    // One matching header anywhere in the file is enough. In the fourth row the name appears only
    // in a comment and as a key, and neither opens a section.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Text);
        EXPECT_EQ(HoldsTranslatedSection(File(row.Text), Forms()), row.Holds);
    }
}

} // namespace
