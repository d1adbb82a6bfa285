/*
 * Runs the command line tool in process, against files in a temporary folder, and checks exit
 * code, output and the bytes left on disk. ToolCommandsTest::Run passes the arguments to
 * RunLanguageTool and keeps both output streams as strings for the test to read. Many tests chain
 * commands, so that a file written by one run is the input of the next. Throughout, 0 means
 * success, 1 a problem found or a write refused, and 2 bad usage or an input that cannot be
 * opened.
 */
#include "ToolFixture.h"

#include "lngtool/commands/ToolCommands.h"
#include "support/TempFolder.h"
#include "support/UnusualFiles.h"
#include "support/WriteFaults.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <map>

namespace {

class ToolCommandsTest : public ToolTest {
protected:
    int Run(const QStringList& arguments) {
        // Both strings hold the output of the latest run only. A test that needs the output of one
        // run after the next must save it first.
        m_out.clear();
        m_err.clear();
        QTextStream out(&m_out);
        QTextStream err(&m_err);
        const int code = RunLanguageTool(arguments, {Forms(), TempPath({}), out, err});
        out.flush();
        err.flush();
        return code;
    }

    QString CopyFixture(const QString& name) {
        const QString target = TempPath(name);
        QFile::copy(QDir(QStringLiteral(KDL_LNGTOOL_FIXTURES)).filePath(name), target);
        // QFile::copy takes the permissions over from the source, so a fixture from a read-only
        // source tree would give a copy that update could not write.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }

    QString m_out;
    QString m_err;
};

TEST_F(ToolCommandsTest, ExitCodesSayCleanProblemsOrBadUsage) {
    CopyFixture(QStringLiteral("clean.lng"));
    CopyFixture(QStringLiteral("keys.lng"));
    // The rows share one folder holding clean.lng and keys.lng. An input that cannot be opened
    // outweighs the rest: missing.lng next to clean.lng gives 2, while a problem in keys.lng gives
    // 1.
    const struct {
        QStringList Arguments;
        int Code;
    } rows[] = {
        {{}, 2},
        {{"frobnicate"}, 2},
        {{"check"}, 2},
        {{"check", "clean.lng"}, 0},
        {{"check", "clean.lng", "keys.lng"}, 1},
        {{"check", "missing.lng", "clean.lng"}, 2},
        {{"stats", "clean.lng"}, 0},
        {{"update"}, 2},
        {{"update", "clean.lng", "keys.lng"}, 2},
        {{"update", "clean.lng", "--bogus"}, 2},
        {{"template", "English", "extra"}, 2},
        {{"template", "../elsewhere"}, 2},
        {{"pseudo", ""}, 2},
        {{"help"}, 0},
        {{"export"}, 2},
        {{"export", "clean.lng", "--template"}, 2},
        {{"export", "clean.lng", "-o"}, 2},
        {{"export", "--format", "doc", "clean.lng"}, 2},
        {{"export", "clean.lng", "--xliff-version", "3.0"}, 2},
        {{"import"}, 2},
        {{"import", "a.po", "b.po"}, 2},
        {{"import", "a.po", "--bogus"}, 2},
        {{"import", "missing.po"}, 2},
        {{"import", "a.po", "--into", "b.lng", "--force"}, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Arguments.join(u' ').toStdString());
        EXPECT_EQ(Run(row.Arguments), row.Code) << m_err.toStdString();
    }
    // The template row with "../elsewhere" must be refused before anything is written outside the
    // folder, not merely end with the right code.
    EXPECT_FALSE(QFile::exists(TempPath("../elsewhere.lng")));
}

TEST_F(ToolCommandsTest, CheckNamesFileAndLineOfEachProblem) {
    CopyFixture(QStringLiteral("keys.lng"));
    ASSERT_EQ(Run({"check", "keys.lng"}), 1);
    // The file is named as it was given on the command line, followed by the line number, in the
    // form that editors and compilers use for jumping to a place.
    EXPECT_TRUE(m_out.startsWith(QStringLiteral("keys.lng:2: "))) << m_out.toStdString();
}

TEST_F(ToolCommandsTest, TemplateAndPseudoNeverOverwriteAFile) {
    ASSERT_EQ(Run({"template", "Klingon"}), 0) << m_err.toStdString();
    const QByteArray written = ReadBytes(TempPath("Klingon.lng"));
    EXPECT_TRUE(written.startsWith("; Klingon language file")) << written.toStdString();
    // The name is taken by the template written above, so pseudo has to refuse it and leave those
    // bytes alone.
    EXPECT_EQ(Run({"pseudo", "Klingon"}), 1);
    EXPECT_EQ(ReadBytes(TempPath("Klingon.lng")), written);
    // Without a name the file goes to standard output, and it checks clean.
    ASSERT_EQ(Run({"pseudo"}), 0);
    // The output must be saved before the next call of Run, which clears m_out.
    WriteBytes(TempPath("Pseudo.lng"), m_out.toUtf8());
    EXPECT_EQ(Run({"check", "Pseudo.lng"}), 0) << m_out.toStdString();
}

TEST_F(ToolCommandsTest, UpdateAddsMissingTextsOnceAndKeepsTheFile) {
    // The file mixes what update has to respect: a comment of the user, CRLF line ends, one
    // translation and one key that the program does not have. The unknown key is named in the
    // output but stays in the file.
    WriteBytes(TempPath("Partial.lng"),
               "; mine\r\n[Tfixturefrm]\r\nokbtn.Caption='Los'\r\nold.Caption='gone'\r\n");
    ASSERT_EQ(Run({"update", "Partial.lng"}), 0) << m_err.toStdString();
    EXPECT_TRUE(m_out.contains(QStringLiteral("old.Caption"))) << m_out.toStdString();
    const QByteArray updated = ReadBytes(TempPath("Partial.lng"));
    EXPECT_TRUE(updated.startsWith("; mine\r\n[Tfixturefrm]\r\nokbtn.Caption='Los'\r\n"
                                   "old.Caption='gone'\r\n"))
        << updated.toStdString();
    // Added texts arrive commented out, with their English as value, and take over the CRLF line
    // ends of the file.
    EXPECT_TRUE(updated.contains(";namelbl.Caption='Name'\r\n")) << updated.toStdString();
    // A second run finds the commented texts and adds nothing.
    ASSERT_EQ(Run({"update", "Partial.lng"}), 0);
    EXPECT_EQ(ReadBytes(TempPath("Partial.lng")), updated);
}

// A file without remembered English stays without it, unless update is asked to note it.
TEST_F(ToolCommandsTest, UpdateNotesTheEnglishOfTranslationsOnlyWhenAsked) {
    WriteBytes(TempPath("German.lng"), "[Tfixturefrm]\nokbtn.Caption='Los'\n");
    // Without the option, and with no "; en:" line in the file, update adds the missing texts but
    // leaves the existing translation without a note.
    ASSERT_EQ(Run({"update", "German.lng"}), 0) << m_err.toStdString();
    EXPECT_FALSE(ReadBytes(TempPath("German.lng")).contains("; en:"));
    ASSERT_EQ(Run({"update", "German.lng", "--remember-english"}), 0) << m_err.toStdString();
    // The whole output is compared: the run before has already added the missing texts, so noting
    // one translation is all there is to report.
    EXPECT_EQ(m_out.toStdString(), "German.lng: noted the English of 1 translation\n");
    EXPECT_TRUE(ReadBytes(TempPath("German.lng"))
                    .startsWith("[Tfixturefrm]\n; en: 'OK'\nokbtn.Caption='Los'\n"));
}

// A write cut short must be reported as a failure, with the file as it was.
TEST_F(ToolCommandsTest, UpdateThatCannotWriteSaysSoAndKeepsTheFile) {
    const QByteArray before = "[Tfixturefrm]\nokbtn.Caption='Los'\n";
    WriteBytes(TempPath("Partial.lng"), before);
    int code = 0;
    {
        // The limit equals the size of the old file. The updated text is longer, since entries are
        // added, so writing it has to fail part of the way. The block keeps the limit to this one
        // run, and code is declared outside it to be checked afterwards.
        TFileSizeLimit limit(static_cast<rlim_t>(before.size()));
        ASSERT_TRUE(limit.Active());
        code = Run({"update", "Partial.lng"});
    }
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(m_err.contains(QStringLiteral("cannot write Partial.lng"))) << m_err.toStdString();
    EXPECT_FALSE(m_out.contains(QStringLiteral("added"))) << m_out.toStdString();
    EXPECT_EQ(ReadBytes(TempPath("Partial.lng")), before);
    // The folder lists nothing but the language file, so the failed write left no partial or
    // temporary file behind.
    EXPECT_EQ(QDir(TempPath({})).entryList(QDir::Files), QStringList{"Partial.lng"});
}

TEST_F(ToolCommandsTest, UpdateSaysHowManyInSingularOrPlural) {
    ASSERT_EQ(Run({"template"}), 0);
    // Starts from a complete template, which the run above put into m_out, and takes out one line.
    // Exactly one text is then missing, which calls for the singular "entry".
    WriteBytes(TempPath("One.lng"), m_out.remove(QStringLiteral("okbtn.Caption='OK'\n")).toUtf8());
    ASSERT_EQ(Run({"update", "One.lng"}), 0) << m_err.toStdString();
    EXPECT_TRUE(m_out.contains(QStringLiteral("added 1 commented entry\n"))) << m_out.toStdString();
}

// A file with no section the program translates, such as the settings file given by
// mistake, is no language file of the program: update leaves it alone unless told.
TEST_F(ToolCommandsTest, UpdateLeavesAFileWithoutATranslatedSectionUnlessForced) {
    const QByteArray settings = "; mine\n[Position]\nTop=1\n[Settings]\nDecimal=2\n";
    WriteBytes(TempPath("kdlc.ini"), settings);
    EXPECT_EQ(Run({"update", "kdlc.ini"}), 1);
    // The message is compared in full because it has to tell the user three things: which sections
    // were looked for, that the file was left alone, and how to update it anyway.
    EXPECT_EQ(m_err.toStdString(),
              "kdlc-lng: kdlc.ini holds no section the program translates ([Tfixturefrm], "
              "[ResourceStrings]); it seems to be no language file and is left as it is "
              "(--force updates it all the same)\n");
    EXPECT_EQ(ReadBytes(TempPath("kdlc.ini")), settings);

    ASSERT_EQ(Run({"update", "--force", "kdlc.ini"}), 0) << m_err.toStdString();
    const QByteArray updated = ReadBytes(TempPath("kdlc.ini"));
    // Even when forced, update keeps the foreign sections byte for byte at the top and puts its
    // own text after them.
    EXPECT_TRUE(updated.startsWith(settings)) << updated.toStdString();
    EXPECT_TRUE(updated.contains(";okbtn.Caption='OK'")) << updated.toStdString();
}

// Every command that writes replaces its own file and nothing beside it.
TEST_F(ToolCommandsTest, EveryWriterLeavesTheUsersCopiesBesideItsFile) {
    WriteBytes(TempPath("German.lng"), "[Tfixturefrm]\nokbtn.Caption='Los'\n");
    WriteBytes(TempPath("Old.po"), "old");
    // The order of the rows matters: the first one writes German.po, which both import rows read.
    // Old.po exists beforehand and therefore needs --force, while German.lng is rewritten in place
    // twice.
    const struct {
        const char* File;
        QStringList Arguments;
    } rows[] = {
        {"German.po", {"export", "German.lng", "-o", "German.po"}},
        {"Old.po", {"export", "German.lng", "-o", "Old.po", "--force"}},
        {"Back.lng", {"import", "German.po", "-o", "Back.lng"}},
        {"German.lng", {"import", "German.po", "--into", "German.lng"}},
        {"German.lng", {"update", "German.lng"}},
        {"Klingon.lng", {"template", "Klingon"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Arguments.join(u' ').toStdString());
        // The copies are placed before each run, beside the very file that the run will write, and
        // looked for right after it.
        PlaceUserCopies(TempPath(row.File));
        EXPECT_EQ(Run(row.Arguments), 0) << m_err.toStdString();
        for (const QString& name : UserCopyNames(row.File))
            EXPECT_TRUE(QFile::exists(TempPath(name))) << name.toStdString();
    }
}

// Nothing but a regular file is read or written: a FIFO or a device in a file's place is
// refused by name before it is opened to write (or waited on), and stays what it is.
TEST_F(ToolCommandsTest, WhatIsNoFileIsRefusedAndStaysWhatItIs) {
    WriteBytes(TempPath("German.lng"), "[Tfixturefrm]\nokbtn.Caption='Los'\n");
    ASSERT_EQ(Run({"export", "German.lng", "-o", "German.po"}), 0) << m_err.toStdString();
    ASSERT_TRUE(MakeFifo(TempPath("Pipe")));
    // Making a device usually takes privileges that a test run does not have. The result is kept
    // so that the rows and checks for "Null" can be left out instead of failing.
    const bool device = MakeCharDevice(TempPath("Null"));
    // The code depends on the role of the name: as input it cannot be opened, which gives 2; as
    // output it cannot be written, which gives 1. The rows that write pass --force, so the refusal
    // comes from the kind of file and not from its being there already.
    const struct {
        QStringList Arguments;
        int Code;
        const char* Error;
    } rows[] = {
        {{"update", "Pipe"}, 2, "kdlc-lng: cannot open Pipe: it is a FIFO, not a file\n"},
        {{"import", "Pipe"}, 2, "kdlc-lng: cannot open Pipe: it is a FIFO, not a file\n"},
        {{"export", "German.lng", "-o", "Pipe", "--force"},
         1,
         "kdlc-lng: cannot write Pipe: it is a FIFO, not a file\n"},
        {{"import", "German.po", "-o", "Pipe", "--force"},
         1,
         "kdlc-lng: cannot write Pipe: it is a FIFO, not a file\n"},
        {{"update", "Null"}, 2, "kdlc-lng: cannot open Null: it is a device, not a file\n"},
        {{"export", "German.lng", "-o", "Null", "--force"},
         1,
         "kdlc-lng: cannot write Null: it is a device, not a file\n"},
        {{"import", "German.po", "-o", "Null", "--force"},
         1,
         "kdlc-lng: cannot write Null: it is a device, not a file\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Arguments.join(u' ').toStdString());
        if (row.Arguments.contains("Null") && !device)
            continue; // this process may not make a device
        // No row expects 0, so a run that never set the code cannot pass by accident.
        int code = 0;
        // Opening a FIFO normally waits until another process opens its other end. The run is
        // wrapped so that a command that waits on the pipe is noticed as a failure.
        EXPECT_TRUE(ReturnsAlone(TempPath("Pipe"), [&] { code = Run(row.Arguments); }));
        EXPECT_EQ(code, row.Code);
        EXPECT_TRUE(m_err.contains(QString::fromUtf8(row.Error))) << m_err.toStdString();
    }
    // The word struct is needed here because stat is also the name of a function. lstat does not
    // follow links, so a symbolic link put in the place of the pipe or device would be noticed as
    // well.
    struct stat info {};
    ASSERT_EQ(lstat(QFile::encodeName(TempPath("Pipe")).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    if (device) {
        ASSERT_EQ(lstat(QFile::encodeName(TempPath("Null")).constData(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode));
    }
}

// A file that cannot be read is named with the reason a translator can act on.
TEST_F(ToolCommandsTest, CannotOpenSaysWhy) {
    QDir(TempPath({})).mkdir(QStringLiteral("Folder.lng"));
    WriteBytes(TempPath("Locked.lng"), "[Tfixturefrm]\n");
    // An empty permission set takes away every right, including that of the owner who runs the
    // test.
    QFile::setPermissions(TempPath("Locked.lng"), QFileDevice::Permissions());
    // Tries the file directly instead of asking for the user's identity: where opening it works in
    // spite of the missing rights, the "Locked.lng" row has nothing to show and is skipped.
    const bool mayReadAnyway = QFile(TempPath("Locked.lng")).open(QIODevice::ReadOnly);
    const struct {
        const char* File;
        const char* Reason;
    } rows[] = {
        {"Missing.lng", "Missing.lng: it does not exist"},
        {"Folder.lng", "Folder.lng: it is a folder"},
        {"Locked.lng", "Locked.lng: this user may not read it"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.File);
        if (mayReadAnyway && QByteArray(row.File) == "Locked.lng")
            continue; // a privileged user reads every file
        // Five commands read the name as their input, and each has to give the same code and the
        // same reason, whatever it would have done with the content.
        for (const char* command : {"check", "stats", "update", "export", "import"}) {
            EXPECT_EQ(Run({command, row.File}), 2);
            EXPECT_TRUE(m_err.contains(QString::fromUtf8(row.Reason))) << m_err.toStdString();
        }
    }
}

TEST_F(ToolCommandsTest, ExportAndImportMakeTheSameFileAndNeverOverwriteUnasked) {
    // The values are chosen for what is easily lost on the way: a tab written as #9 between two
    // quoted parts, which becomes \t in the PO file, and an empty line in the middle of a list.
    WriteBytes(TempPath("German.lng"), "[Tfixturefrm]\nokbtn.Caption='Los'#9'!'\n"
                                       "notes.Lines.Strings='Eins','','Drei'\n");
    ASSERT_EQ(Run({"export", "German.lng", "-o", "German.po"}), 0) << m_err.toStdString();
    const QByteArray po = ReadBytes(TempPath("German.po"));
    // The language code is derived from the name of the file, German.lng, as the file itself holds
    // no language.
    EXPECT_TRUE(po.contains("\"Language: de\\n\"")) << po.toStdString();
    EXPECT_TRUE(po.contains("msgstr \"Los\\t!\"")) << po.toStdString();
    // The target now exists, so the same command is refused, and the message has to name the
    // option that allows overwriting.
    EXPECT_EQ(Run({"export", "German.lng", "-o", "German.po"}), 1);
    EXPECT_TRUE(m_err.contains(QStringLiteral("--force"))) << m_err.toStdString();

    ASSERT_EQ(Run({"import", "German.po", "-o", "Back.lng"}), 0) << m_err.toStdString();
    EXPECT_TRUE(m_out.contains(QStringLiteral("Back.lng: 2 translated"))) << m_out.toStdString();
    EXPECT_EQ(Run({"check", "Back.lng"}), 0) << m_out.toStdString();
    ASSERT_EQ(Run({"export", "Back.lng", "-o", "Back.po"}), 0);
    // Only the header's language (named after the file) and date may differ.
    const auto entries = [](const QByteArray& bytes) { return bytes.mid(bytes.indexOf("\n\n")); };
    // Comparing from the first blank line on leaves the PO header out. The entries must match
    // exactly, so nothing was lost from .lng to .po and back.
    EXPECT_EQ(entries(ReadBytes(TempPath("Back.po"))), entries(po));

    const QByteArray back = ReadBytes(TempPath("Back.lng"));
    EXPECT_EQ(Run({"import", "German.po", "-o", "Back.lng"}), 1);
    EXPECT_EQ(ReadBytes(TempPath("Back.lng")), back);
    // The same import that was just refused goes through with --force.
    EXPECT_EQ(Run({"import", "German.po", "-o", "Back.lng", "--force"}), 0) << m_err.toStdString();
}

// Given the template of the version a translation was made for, export marks fuzzy what has
// changed since, and import leaves it out.
TEST_F(ToolCommandsTest, ExportMarksTextsWhoseEnglishChangedSinceAGivenTemplateFuzzy) {
    ASSERT_EQ(Run({"export", "--template", "-o", "Old.pot"}), 0) << m_err.toStdString();
    QByteArray old = ReadBytes(TempPath("Old.pot"));
    // Makes an older template out of the current one by giving a single text another English.
    // Compared with it, "Details" looks changed while "OK" looks the same.
    old.replace("msgid \"Details\"", "msgid \"Particulars\"");
    WriteBytes(TempPath("Old.pot"), old);
    WriteBytes(TempPath("German.lng"),
               "[Tfixturefrm]\nbox.Caption='Angaben'\nokbtn.Caption='Los'\n");
    ASSERT_EQ(Run({"export", "German.lng", "--previous", "Old.pot", "-o", "German.po"}), 0)
        << m_err.toStdString();
    const QByteArray po = ReadBytes(TempPath("German.po"));
    EXPECT_TRUE(
        po.contains("#, fuzzy\n#| msgid \"Particulars\"\nmsgctxt \"Tfixturefrm|box.Caption\"\n"))
        << po.toStdString();
    EXPECT_TRUE(po.contains("msgctxt \"Tfixturefrm|okbtn.Caption\"\nmsgid \"OK\"\nmsgstr \"Los\""))
        << po.toStdString();
    ASSERT_EQ(Run({"import", "German.po", "-o", "Back.lng"}), 0) << m_err.toStdString();
    const QByteArray back = ReadBytes(TempPath("Back.lng"));
    // The fuzzy translation "Angaben" is not taken over. The entry comes back as a commented line
    // with the current English, as for a text never translated.
    EXPECT_TRUE(back.contains("\n;box.Caption='Details'\n")) << back.toStdString();
    EXPECT_TRUE(back.contains("\nokbtn.Caption='Los'\n")) << back.toStdString();
}

// The template as a PO file with the given contexts translated.
QByteArray TranslatedTemplate(const QByteArray& pot, const std::map<QString, QString>& texts) {
    QString po = QString::fromUtf8(pot);
    for (const auto& [context, text] : texts) {
        // Matches the entry of one context whose msgstr is still empty and captures what stands
        // before the empty quotes. The context is escaped because its "|" and dots have a meaning
        // in a pattern. The msgid must stand on one line and hold no quote, which is as far as
        // this helper goes.
        const QRegularExpression entry(
            QStringLiteral("(msgctxt \"%1\"\nmsgid \"[^\"]*\"\nmsgstr )\"\"")
                .arg(QRegularExpression::escape(context)));
        // Without this check a misspelt context would go unnoticed, as replace does nothing when
        // the pattern is not found.
        EXPECT_TRUE(po.contains(entry)) << context.toStdString();
        // Puts the captured part back and sets the text between the quotes: msgstr "" becomes
        // msgstr "Los". The text goes in unescaped, so it must already be valid inside a PO
        // string.
        po.replace(entry, QStringLiteral("\\1\"%1\"").arg(text));
    }
    return po.toUtf8();
}

// A merge keeps the file's comments, order, key spellings and line ends; it replaces what the
// PO file translates, uncomments what update left commented and adds the rest to the sections.
TEST_F(ToolCommandsTest, ImportIntoAnExistingFileMergesLikeUpdate) {
    ASSERT_EQ(Run({"export", "--template", "-o", "Test.pot"}), 0) << m_err.toStdString();
    WriteBytes(TempPath("German.po"), TranslatedTemplate(ReadBytes(TempPath("Test.pot")),
                                                         {{"Tfixturefrm|namelbl.Caption", "Name2"},
                                                          {"Tfixturefrm|okbtn.Caption", "Los"},
                                                          {"Tfixturefrm|box.Caption", "Angaben"},
                                                          {"ResourceStrings|65363", "&Nein"}}));
    // Each line stands for one case of the merge: a longer spelling of the namelbl key with an old
    // translation, a commented entry, and two translations that the PO file leaves empty.
    // box.Caption and 65363 are missing and have to be added to their sections.
    WriteBytes(TempPath("German.lng"), "; mine\r\n[Tfixturefrm]\r\nbox.namelbl.Caption='Alt'\r\n"
                                       ";okbtn.Caption='OK'\r\nnotes.Lines.Strings='keep'\r\n\r\n"
                                       "; messages\r\n[ResourceStrings]\r\n65362_Yes='J'\r\n");
    ASSERT_EQ(Run({"import", "German.po", "--into", "German.lng"}), 0) << m_err.toStdString();
    // Each translation merged remembers the English it stands for.
    EXPECT_EQ(ReadBytes(TempPath("German.lng")),
              "; mine\r\n[Tfixturefrm]\r\n; en: 'Name'\r\nbox.namelbl.Caption='Name2'\r\n"
              "; en: 'OK'\r\nokbtn.Caption='Los'\r\nnotes.Lines.Strings='keep'\r\n"
              "; en: 'Details'\r\nbox.Caption='Angaben'\r\n\r\n; messages\r\n"
              "[ResourceStrings]\r\n65362_Yes='J'\r\n; en: '&No'\r\n65363_No='&Nein'\r\n");
    EXPECT_EQ(Run({"check", "German.lng"}), 0) << m_out.toStdString();

    // A faulty PO file leaves the file as it was.
    const QByteArray merged = ReadBytes(TempPath("German.lng"));
    WriteBytes(TempPath("Wrong.po"), TranslatedTemplate(ReadBytes(TempPath("Test.pot")),
                                                        {{"ResourceStrings|65439", "kein Platz"}}));
    // The English of this text has placeholders that "kein Platz" lacks. One such entry stops the
    // whole import, so the other translations are not merged either.
    EXPECT_EQ(Run({"import", "Wrong.po", "--into", "German.lng"}), 1);
    EXPECT_TRUE(m_err.contains(QStringLiteral("placeholders"))) << m_err.toStdString();
    EXPECT_EQ(ReadBytes(TempPath("German.lng")), merged);
}

TEST_F(ToolCommandsTest, ABrokenPoFileLeavesNoFileBehind) {
    ASSERT_EQ(Run({"export", "--template", "-o", "Test.pot"}), 0) << m_err.toStdString();
    QByteArray po = ReadBytes(TempPath("Test.pot"));
    // Leaves out the closing quote, so the string is still open at the end of its line.
    po.replace("msgid \"OK\"\nmsgstr \"\"", "msgid \"OK\"\nmsgstr \"Gut");
    WriteBytes(TempPath("Broken.po"), po);
    // The code is 1 and not 2: the file could be opened, but its content is faulty.
    EXPECT_EQ(Run({"import", "Broken.po"}), 1);
    EXPECT_TRUE(m_err.contains(QRegularExpression(QStringLiteral("^Broken.po:\\d+: the string is "
                                                                 "never closed"))))
        << m_err.toStdString();
    EXPECT_FALSE(QFile::exists(TempPath("Broken.lng")));
    // The complete listing also rules out leftovers under other names, such as a temporary file.
    EXPECT_EQ(FileNames(TempPath({})), (QStringList{"Broken.po", "Test.pot"}));
}

} // namespace
