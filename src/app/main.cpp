// The program entry: application object, splash window while the main form is created,
// then the message loop until the main form closes.

#include "app/CommandLine.h"
#include "app/ProgramTitle.h"
#include "app/StandardOutput.h"
#include "app/Unit2.h"
#include "app/preview/PreviewFolders.h"
#include "app/preview/PreviewSession.h"
#include "calculator/Unit1.h"
#include "calculator/paths/ProgramFolders.h"
#include "calculator/settings/StartLanguage.h"
#include "localisation/TbsCorePolyglot.h"
#include "localisation/TbsPolyglotModule.h"
#include "runtime/Exceptions.h"
#include "runtime/Format.h"
#include "runtime/LoadResString.h"
#include "runtime/ProcessHardening.h"
#include "runtime/ResStrings.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Graphics.h"
#include "toolkit/TApplication.h"
#include "toolkit/files/QtText.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <variant>

namespace {

// Before anything else of the program, main() included: the localisation module below is
// created before main() runs, and it already uses Qt.
[[maybe_unused]] const bool processHardened = (HardenProcess(), true);

// The localisation module: creates the core before main() runs and destroys it after every
// form. An error creating it cannot leave a static initialiser; it is kept for main() to
// report instead.
class TLocalisationModule {
public:
    TLocalisationModule() {
        try {
            m_module.emplace();
        } catch (...) {
            m_error = std::current_exception();
        }
    }
    std::exception_ptr Error() const { return m_error; }

private:
    std::optional<TbsPolyglotModule> m_module;
    std::exception_ptr m_error;
};

TLocalisationModule localisationModule;

// The error box of an error that ended the start-up: "Exception <class>: <message>".
void ShowStartupError(const std::exception& error) {
    std::u16string className = u"Exception";
    std::u16string message;
    if (const auto* exception = dynamic_cast<const Exception*>(&error)) {
        className = QString::fromLatin1(exception->ClassName()).toStdU16String();
        message = exception->Message();
    } else if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
        className = u"EOutOfMemory";
        message = LoadResString(ResStr::SOutOfMemory);
    } else {
        message = QString::fromUtf8(error.what()).toStdU16String();
    }
    const std::u16string text =
        Format(LoadResString(ResStr::SApplicationErrorText), {className, message});
    ShowMessageBox(TApplication::ErrorBoxText(ToQString(text)),
                   ToQString(LoadResString(ResStr::SApplicationError)), TMsgDlgType::mtError,
                   {TMsgDlgBtn::mbOK});
}

// Shows the splash window and draws it once. The message loop is not running yet: only the
// window system's notice that the window is on screen is awaited (briefly), then the
// window is painted; no input is processed.
void ShowSplash(Tsplashfrm& splash) {
    splash.Show();
    QWindow* window = splash.Widget()->windowHandle();
    QElapsedTimer waited;
    waited.start();
    while (window != nullptr && !window->isExposed() && waited.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    splash.Repaint();
}

// The splash window is up exactly while the main form is created, and is freed whatever
// happens.
Tmainfrm* CreateMainForm(const TStartOptions& options, const TProgramFolders& folders) {
    const auto splash = std::make_unique<Tsplashfrm>(nullptr);
    ShowSplash(*splash);
    const QString language =
        options.Preview.isEmpty() ? options.Language : PreviewLanguage(options.Preview);
    return Application->CreateForm<Tmainfrm>(
        folders, TStartLanguageWishes{
                     .CommandLine = language, .Remembered = {}, .System = QLocale::system()});
}

// What a preview of a language file needs beside the main form: the folder its copy of the
// settings lies in, removed at the end so no setting of the preview is kept, and the session
// that follows the file.
struct TPreviewStart {
    std::unique_ptr<QTemporaryDir> Scratch;
    std::unique_ptr<TPreviewSession> Session;
};

TProgramFolders PreviewStartFolders(const QString& file, TPreviewStart& preview) {
    preview.Scratch = std::make_unique<QTemporaryDir>();
    if (!preview.Scratch->isValid())
        throw Exception(u"No folder for the preview's copy of the settings could be made.");
    return PreviewFolders(ProgramFolders(), file, preview.Scratch->path());
}

// The main form of a preview: a file that fails at start is reported on the panel, where
// every later failure is, rather than in a box that would wait to be closed first.
void CreatePreviewForm(const TStartOptions& options, TPreviewStart& preview) {
    const TProgramFolders folders = PreviewStartFolders(options.Preview, preview);
    Application->OnException = [](QObject*, const std::exception&) {};
    Tmainfrm* form = nullptr;
    try {
        form = CreateMainForm(options, folders);
    } catch (...) {
        Application->OnException = nullptr;
        throw;
    }
    Application->OnException = nullptr;
    preview.Session = std::make_unique<TPreviewSession>(*form, *form->lngmanager, options.Preview);
    preview.Session->Start();
}

// The application icon from the bitmaps drawn at build time at the sizes the window system is
// handed (the list the build renders), so a start reads no SVG for it. They are read as PNG:
// an icon given a file name lets every image format plugin sniff it, which loads them all.
QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 32, 64, 128})
        icon.addPixmap(
            QPixmap::fromImage(ReadPng(QStringLiteral(":/kdlc/kdlc-%1x%1.png").arg(size))));
    return icon;
}

// The options of this start, or the exit code when the command line asked for help or the
// version, or could not be used: then the text has been printed and no window opens. A
// window-less application object reads it, so that works without a display; a plain start
// needs none.
std::variant<TStartOptions, int> ReadStartOptions(int argc, char** argv) {
    if (argc <= 1)
        return TStartOptions{.Style = TApplication::kLayoutStyle, .Language = {}, .Preview = {}};
    int readingArgc = argc;
    const QCoreApplication reading(readingArgc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(KDL_VERSION));
    const TCommandLineOutcome outcome = ReadCommandLine(QCoreApplication::arguments(), [] {
        const TProgramFolders folders = ProgramFolders();
        return TbsCorePolyglot::LanguagesIn(folders.Languages, folders.UserLanguages);
    });
    if (outcome.Start)
        return *outcome.Start;
    if (outcome.IsError) {
        std::fputs(outcome.Message.toLocal8Bit().constData(), stderr);
        return outcome.ExitCode;
    }
    // The help and the version are the program's output, as checked as any file it writes.
    TStandardOutput out;
    out.Text() << outcome.Message;
    if (const QString reason = out.Finish(); !reason.isEmpty()) {
        std::fputs(StandardOutputFailure("kdlc", reason).toLocal8Bit().constData(), stderr);
        return 1;
    }
    return outcome.ExitCode;
}

} // namespace

int main(int argc, char** argv) {
    const std::variant<TStartOptions, int> read = ReadStartOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&read))
        return *exitCode;
    const TStartOptions& options = std::get<TStartOptions>(read);
    // The command line has been read: Qt sees the program name only, and the style is
    // chosen here.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication qtApplication(qtArgc, qtArgv);
    // Ties the windows to the menu entry where the window system goes by the entry's name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kdlcalculator.KDLCalculator"));
    TApplication::UseStyle(options.Style);
    TApplication application;

    Application->Initialize();
    Application->SetIcon(ApplicationIcon());
    TPreviewStart preview;
    try {
        if (localisationModule.Error())
            std::rethrow_exception(localisationModule.Error());
        if (options.Preview.isEmpty())
            CreateMainForm(options, ProgramFolders());
        else
            CreatePreviewForm(options, preview);
    } catch (const std::exception& error) {
        ShowStartupError(error);
        return 1;
    } catch (...) {
        ShowStartupError(Exception(std::u16string{}));
        return 1;
    }
    Application->SetTitle(kProgramTitle);
    Application->Run();
    return 0;
}
