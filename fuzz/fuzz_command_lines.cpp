// The command lines of both programs on any arguments: the input split at NUL bytes, each
// piece one argument as UTF-8 (an input without a NUL is one argument; the empty input none).
// kdlc's is only read (ReadCommandLine), so no window opens; kdlc-lng's is run
// (RunLanguageTool over the program's forms) in an empty working folder that is emptied again
// after each input, so the tool only reads what it made itself. A "/" in an argument becomes
// "_", so that no file name reaches outside that folder. Checks:
//  - kdlc either starts (exit code 0, no message) or prints a message and ends with 0 (help,
//    version, on standard output) or 2 (a usage error, on standard error, naming the program
//    and pointing to --help); an option the program does not know always gives the usage
//    error, wherever it stands before "--" and unless it is the value of an option;
//  - kdlc-lng ends with 0, 1 or 2 and never lets an exception out, and with 2 says why.
#include "app/CommandLine.h"
#include "lngtool/FormSet.h"
#include "lngtool/commands/ToolCommands.h"

#include "FuzzCheck.h"
#include "FuzzTool.h"

#include <QDir>
#include <QTextStream>

#include <cstddef>
#include <cstdint>
#include <exception>

namespace {

const TFormSet* g_forms = nullptr;
QString g_folder;

QStringList Arguments(QByteArrayView bytes) {
    QStringList arguments;
    if (bytes.isEmpty())
        return arguments;
    for (const QByteArray& piece : bytes.toByteArray().split('\0'))
        arguments += QString::fromUtf8(piece).replace(u'/', u'_');
    return arguments;
}

// True when kdlc's parser meets an option it does not know: Qt's single-dash words are long
// options, "--" ends the options, and --language and --style take the next argument as their
// value unless written with "=".
bool HasUnknownOption(const QStringList& arguments) {
    static const QStringList known = {QStringLiteral("h"),        QStringLiteral("help"),
                                      QStringLiteral("help-all"), QStringLiteral("v"),
                                      QStringLiteral("version"),  QStringLiteral("language"),
                                      QStringLiteral("style")};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--")
            return false;
        if (argument.size() < 2 || !argument.startsWith(u'-'))
            continue;
        const QString written = argument.mid(argument.startsWith(u"--") ? 2 : 1);
        const QString name = written.section(u'=', 0, 0);
        if (!known.contains(name))
            return true;
        if ((name == u"language" || name == u"style") && !written.contains(u'='))
            ++i;
    }
    return false;
}

void CheckProgram(const QStringList& arguments) {
    const TCommandLineOutcome outcome =
        ReadCommandLine(QStringList{QStringLiteral("kdlc")} + arguments, [] {
            return QStringList{QStringLiteral("English"), QStringLiteral("Deutsch")};
        });
    FUZZ_CHECK(outcome.ExitCode == 0 || outcome.ExitCode == 2);
    FUZZ_CHECK(outcome.IsError == (outcome.ExitCode == 2));
    if (outcome.Start) {
        FUZZ_CHECK(outcome.ExitCode == 0 && outcome.Message.isEmpty());
        FUZZ_CHECK(!HasUnknownOption(arguments));
        return;
    }
    FUZZ_CHECK(!outcome.Message.isEmpty());
    if (outcome.IsError) {
        FUZZ_CHECK(outcome.Message.startsWith(u"kdlc: "));
        FUZZ_CHECK(outcome.Message.contains(u"--help"));
    } else {
        FUZZ_CHECK(!HasUnknownOption(arguments));
    }
}

void CheckTool(const QStringList& arguments) {
    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    int code = -1;
    try {
        code = RunLanguageTool(arguments, {*g_forms, g_folder, out, err});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "exception: %s\n", error.what());
        FUZZ_CHECK(false);
    }
    err.flush();
    FUZZ_CHECK(code == 0 || code == 1 || code == 2);
    FUZZ_CHECK(code != 2 || !errText.isEmpty());
}

void EmptyWorkingFolder() {
    QDir folder(g_folder);
    FUZZ_CHECK(folder.removeRecursively());
    FUZZ_CHECK(folder.mkpath(QStringLiteral(".")));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    const TFuzzedTool tool = StartFuzzedTool(argv);
    g_forms = tool.Forms;
    g_folder = tool.Folder;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList arguments = Arguments(QByteArrayView(data, static_cast<qsizetype>(size)));
    CheckProgram(arguments);
    CheckTool(arguments);
    EmptyWorkingFolder();
    return 0;
}
