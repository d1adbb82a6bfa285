// The translators' tool: writes, checks, completes and measures language files against the
// program's own forms. It builds the forms as the program does, without showing them.

#include "app/ProgramShots.h"
#include "app/StandardOutput.h"
#include "app/ToolArguments.h"
#include "app/Unit2.h"
#include "calculator/Unit1.h"
#include "calculator/logwindowhost/LogWindowTexts.h"
#include "lngtool/FormSet.h"
#include "lngtool/commands/ToolCommands.h"
#include "localisation/TbsCorePolyglot.h"
#include "logwindow/LogWindowFit.h"
#include "runtime/ProcessHardening.h"
#include "toolkit/TApplication.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <exception>

namespace {

std::vector<TFormFactory> ProgramForms() {
    return {
        [] { return std::make_unique<Tmainfrm>(nullptr); },
        [] { return std::make_unique<Tsplashfrm>(nullptr); },
    };
}

// The screen most users have at least, which the log window's columns must fit.
const QSize kTypicalScreen(1280, 1024);

// The log window shows the texts the main form holds for it.
std::vector<TFitProblem> LogWindowClips(const TForm& form) {
    const auto* texts = form.findChild<const TLogWindowTexts*>();
    if (texts == nullptr)
        return {};
    std::vector<TFitProblem> problems;
    for (const TLogTextClip& clip : FindClippedLogTexts(*texts, kTypicalScreen))
        problems.push_back({texts, clip.Property, clip.Message});
    return problems;
}

} // namespace

int main(int argc, char** argv) {
    HardenProcess();
    // Texts are measured with the fonts the program uses, which needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees the program name only: every argument is the tool's.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication qtApplication(qtArgc, qtArgv);
    // Measured in the style the program draws its forms in.
    TApplication::UseStyle(TApplication::kLayoutStyle);
    // What "shots" pictures: the program's windows and boxes.
    SetShotStage(ProgramShotStage());

    const QString workingFolder = QDir::currentPath();
    // The forms point the localisation core at "./Language/"; in an empty base folder that
    // names nothing, so they keep their built-in texts whatever lies where the tool was started.
    QTemporaryDir emptyFolder;
    if (!emptyFolder.isValid()) {
        std::fputs("kdlc-lng: cannot create a temporary folder\n", stderr);
        return 1;
    }
    int result = 1;
    {
        TbsCorePolyglot core(emptyFolder.path());
        const TFormSet forms(ProgramForms(), {&LogWindowClips});
        TStandardOutput out;
        QTextStream err(stderr);
        try {
            result =
                RunLanguageTool(ToolArguments(argc, argv), {forms, workingFolder, out.Text(), err});
        } catch (const std::exception& error) {
            // Nothing the tool does may end in a crash, not even running out of memory.
            err << "kdlc-lng: " << QString::fromUtf8(error.what()) << '\n';
        }
        // Reports and written files are the tool's output alike: output that did not arrive
        // is a write failure (exit 1), unless the run had already failed for another reason.
        if (const QString reason = out.Finish(); !reason.isEmpty()) {
            err << StandardOutputFailure("kdlc-lng", reason);
            if (result == 0)
                result = 1;
        }
    }
    return result;
}
