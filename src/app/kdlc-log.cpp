// The fuel log's tool: lists, exports and imports the fill-ups of the log the program keeps
// (or another), without a window.

#include "app/StandardOutput.h"
#include "app/ToolArguments.h"
#include "calculator/paths/ProgramFolders.h"
#include "logtool/LogToolCommands.h"
#include "runtime/ProcessHardening.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <exception>

int main(int argc, char** argv) {
    HardenProcess();
    // Qt is handed the program name alone, so it cannot take an option meant for the tool out of
    // the arguments.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    const QCoreApplication application(qtArgc, qtArgv);
    const TProgramFolders folders = ProgramFolders();
    TStandardOutput out;
    QTextStream err(stderr);
    // Stays 1 when RunLogTool throws, so an exception ends in a failing exit code.
    int result = 1;
    try {
        result = RunLogTool(ToolArguments(argc, argv),
                            {FuelLogFilePath(folders.Log), folders.MakesFolders,
                             QDir::currentPath(), out.Text(), err});
    } catch (const std::exception& error) {
        err << "kdlc-log: " << QString::fromUtf8(error.what()) << '\n';
    }
    // Runs after an exception too, so text written before it is still sent. A failed write turns 0
    // into 1, but a result of 2, say, stays 2.
    if (const QString reason = out.Finish(); !reason.isEmpty()) {
        err << StandardOutputFailure("kdlc-log", reason);
        if (result == 0)
            result = 1;
    }
    return result;
}
