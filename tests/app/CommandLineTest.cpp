/*
 * Tests the command line at two levels. The CommandLine rows call ReadCommandLine in this process
 * and look at the outcome it returns: either a start with style, language and preview, or a
 * message with an exit code. The ProgramStart rows run the built program without a display and
 * look at its exit code and both output streams.
 */
#include "app/CommandLine.h"

#include "support/QtPrinters.h"
#include "support/TableRows.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

using TableRows::PrintTo;

// Handed out in place of a real folder listing; the LanguageNotThere row expects these names, in
// this order, in its message.
const QStringList kLanguages = {"English", "French", "German"};
const QString kShippedFrench = QStringLiteral(KDL_SOURCE_DIR "/language/French.lng");

struct CommandLineRow {
    const char* name;
    QStringList arguments; // after the program's name
    int exitCode;
    bool starts;
    QString style;
    QString language;
    QString message; // a part of what is printed
    // It stands last and has a default, so that rows without a preview can leave it out of their
    // initialiser.
    QString preview = {};
};

class CommandLine : public testing::TestWithParam<CommandLineRow> {};

TEST_P(CommandLine, StartsOrPrintsAndEndsAsDesktopProgramsDo) {
    const CommandLineRow& row = GetParam();
    bool listed = false;
    // The program's name goes first, as in argv. The languages come through a callback, which lets
    // the test see whether they were asked for at all.
    const TCommandLineOutcome outcome =
        ReadCommandLine(QStringList{"kdlc"} + row.arguments, [&listed] {
            listed = true;
            return kLanguages;
        });
    EXPECT_EQ(outcome.ExitCode, row.exitCode);
    ASSERT_EQ(outcome.Start.has_value(), row.starts) << outcome.Message.toStdString();
    if (outcome.Start) {
        EXPECT_EQ(outcome.Start->Style, row.style);
        EXPECT_EQ(outcome.Start->Language, row.language);
        EXPECT_EQ(outcome.Start->Preview, row.preview);
    }
    EXPECT_TRUE(outcome.Message.contains(row.message)) << outcome.Message.toStdString();
    // Help and version print a message too but end with 0, so the exit code, not the presence of a
    // message, decides what is an error.
    EXPECT_EQ(outcome.IsError, row.exitCode != 0);
    // The folder is looked at only for a language asked for.
    if (!row.arguments.join(' ').contains("language")) {
        // The search runs over the joined arguments, so a path such as language/French.lng exempts
        // a row as well. Nothing is claimed for the exempted rows, since "--language" without a
        // name may end before any listing is needed.
        EXPECT_FALSE(listed);
    }
}

// Without a style option the style is "Fusion", and "-style Windows" replaces it. A language is
// matched without regard to case but reported as the folder spells it: "german" gives "German".
// Every refusal ends with code 2.
INSTANTIATE_TEST_SUITE_P(
    ReadCommandLine, CommandLine,
    testing::ValuesIn(std::vector<CommandLineRow>{
        {"Nothing", {}, 0, true, "Fusion", "", ""},
        {"Help", {"--help"}, 0, false, "", "", "--language <name>"},
        {"HelpShort", {"-h"}, 0, false, "", "", "--version"},
        {"HelpAll", {"--help-all"}, 0, false, "", "", "--language <name>"},
        {"Version", {"--version"}, 0, false, "", "", "kdlc "},
        {"Language", {"--language", "German"}, 0, true, "Fusion", "German", ""},
        {"LanguageSpeltAsItsFile", {"--language=german"}, 0, true, "Fusion", "German", ""},
        {"LanguageNotThere",
         {"--language", "Klingon"},
         2,
         false,
         "",
         "",
         "no language 'Klingon'; the language folder holds: English, French, German."},
        {"LanguageWithoutName", {"--language"}, 2, false, "", "", "Missing value after"},
        {"QtStyleOption", {"-style", "Windows"}, 0, true, "Windows", "", ""},
        {"QtStyleWithEquals",
         {"-style=Windows", "--language", "French"},
         0,
         true,
         "Windows",
         "French",
         ""},
        {"UnknownOption", {"--bogus"}, 2, false, "", "", "Unknown option 'bogus'."},
        {"UnknownOptionPointsAtHelp", {"-x"}, 2, false, "", "", "Try 'kdlc --help'"},
        {"StrayArgument", {"file.txt"}, 2, false, "", "", "unexpected argument 'file.txt'"},
        {"Preview", {"--preview", kShippedFrench}, 0, true, "Fusion", "", "", kShippedFrench},
        {"PreviewOfNoFile",
         {"--preview", "/nowhere/Klingon.lng"},
         2,
         false,
         "",
         "",
         "cannot preview '/nowhere/Klingon.lng': there is no such file."},
        {"PreviewOfAnotherKindOfFile",
         {"--preview", KDL_SOURCE_DIR "/CMakeLists.txt"},
         2,
         false,
         "",
         "",
         "a language file is named <language>.lng."},
        {"PreviewWithALanguage",
         {"--preview", kShippedFrench, "--language", "German"},
         2,
         false,
         "",
         "",
         "it does not go with --language."},
        {"PreviewWithoutFile", {"--preview"}, 2, false, "", "", "Missing value after '--preview'"},
    }),
    RowName());

struct ProcessRow {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* standardOutput; // a part of each, "" for none at all
    const char* standardError;
};

class ProgramStart : public testing::TestWithParam<ProcessRow> {};

// The real program, with no display at all: what the command line ends must end before Qt
// looks for one.
TEST_P(ProgramStart, EndsWithoutAWindow) {
    const ProcessRow& row = GetParam();
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes along with the displays, because it could name a platform that needs
    // none; a program that reached Qt's start-up would then not be caught.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KDL_PROGRAM), row.arguments);
    ASSERT_TRUE(program.waitForFinished(30000)) << "still running: a window was opened?";
    // The exit code means something only after a normal exit, so a crash is told apart first.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), row.exitCode);
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    // Both streams are checked in each row, so text sent to the wrong one fails twice: help must
    // leave standard error empty, and a refusal must leave standard output empty.
    for (const auto& [text, expected] :
         {std::pair{out, row.standardOutput}, {err, row.standardError}}) {
        if (*expected == '\0')
            EXPECT_EQ(text, "");
        else
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << text.toStdString();
    }
}

// The names in the UnknownLanguage row come from the language folder the program itself finds, not
// from kLanguages, so a language added there changes the expected text.
INSTANTIATE_TEST_SUITE_P(Kdlc, ProgramStart,
                         testing::ValuesIn(std::vector<ProcessRow>{
                             {"Help", {"--help"}, 0, "Usage:", ""},
                             {"Version", {"--version"}, 0, "kdlc 1.", ""},
                             {"UnknownOption", {"--bogus"}, 2, "", "Unknown option 'bogus'."},
                             {"UnknownLanguage",
                              {"--language", "Klingon"},
                              2,
                              "",
                              "the language folder holds: English, French, German."},
                         }),
                         RowName());

} // namespace
