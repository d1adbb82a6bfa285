/*
 * Connects a QApplication to the program's forms: chooses the style, runs and ends the event loop,
 * follows the system's decimal separator and turns exceptions into message boxes. The QApplication
 * must exist first, since the title comes from its file path and the event filter sits on qApp. An
 * error passes from HandleException to OnException or, without one, to ShowException.
 */
#include "toolkit/TApplication.h"

#include "common/DecimalSeparator.h"
#include "runtime/Exceptions.h"
#include "toolkit/Dialogs.h"
#include "toolkit/StylePictures.h"
#include "toolkit/files/QtText.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>

TApplication* Application = nullptr;

namespace {

void TakeDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    // An empty decimal point leaves the separator as it was.
    if (!point.isEmpty())
        SetDecimalSeparator(point.at(0).unicode());
}

QString TextOf(const std::exception& error) {
    if (const auto* exception = dynamic_cast<const Exception*>(&error))
        return ToQString(exception->Message());
    return QString::fromUtf8(error.what());
}

} // namespace

TApplication::TApplication() : TComponent(nullptr), m_title(DefaultTitle()) {
    Application = this;
    // Closing the last window does not end the loop in Run; Terminate does.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication() {
    // Frees the forms while this is still a whole TApplication and Application still points to it;
    // the base destructor would run too late for both.
    DestroyComponents();
    if (Application == this)
        Application = nullptr;
}

QString TApplication::DefaultTitle() {
    return TitleFromExecutable(QCoreApplication::applicationFilePath());
}

QString TApplication::TitleFromExecutable(const QString& path) {
    QString name = QFileInfo(path).fileName();
    // Cuts at the first dot, not the last: "MyCalc.v2.EXE" becomes "MyCalc" and then "Mycalc".
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

void TApplication::Initialize() {
    TakeDecimalSeparator();
    qApp->installEventFilter(this);
}

bool TApplication::eventFilter(QObject* watched, QEvent* event) {
    // A filter on qApp also sees events meant for other objects; the watched test leaves those
    // out.
    if (event->type() == QEvent::LocaleChange && watched == qApp)
        TakeDecimalSeparator();
    return TComponent::eventFilter(watched, event);
}

void TApplication::SetIcon(const QIcon& icon) {
    m_icon = icon;
    QApplication::setWindowIcon(icon);
}

void TApplication::Run() {
    // m_terminated is never reset, so a Run after Terminate does nothing.
    if (m_terminated)
        return;
    if (m_mainForm != nullptr)
        m_mainForm->Show();
    m_running = true;
    QApplication::exec();
    m_running = false;
}

void TApplication::Terminate() {
    m_terminated = true;
    if (m_running)
        QCoreApplication::exit(0);
}

QString TApplication::MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return TextOf(e);
    } catch (...) {
        return QStringLiteral("an unknown error");
    }
}

void TApplication::HandleException(QObject* sender, std::exception_ptr error, const QString& note) {
    // The inner try sorts the error by type; the outer one catches what OnException or
    // ShowException throws meanwhile.
    try {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            if (OnException)
                OnException(sender, e);
            else
                ShowException(e, note);
        } catch (...) {
            // OnException takes a std::exception, so an error of another type is passed on as an
            // Exception with an empty message.
            const Exception unknown(std::u16string{});
            if (OnException)
                OnException(sender, unknown);
            else
                ShowException(unknown, note);
        }
    } catch (const std::exception& e) {
        // The handler itself failed: show that error, and go no further.
        ShowException(e);
    } catch (...) {
    }
}

QString TApplication::ErrorBoxText(const QString& message) {
    // Compares character codes: "Disk full" gains a dot, "Failed!" does not ('!' is 0x21, '.' is
    // 0x2E), and "Why?" becomes "Why?." because '?' is 0x3F.
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void TApplication::ShowException(const std::exception& error, const QString& note) {
    QString text = ErrorBoxText(TextOf(error));
    if (!note.isEmpty())
        text += u'\n' + note;
    ShowMessageBox(text, m_title, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
}

void TApplication::ShowErrorBox(const std::exception& error, const QString& caption) {
    ShowMessageBox(ErrorBoxText(TextOf(error)), caption, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
}

QString TApplication::StyleFromArguments(const QStringList& arguments) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString argument = arguments[i];
        // "--style=Windows" is cut to "-style=Windows"; skipping the 7 characters of "-style="
        // then gives "Windows". The first match wins, and a last "-style" with no name after it
        // falls through to the default.
        if (argument.startsWith(QStringLiteral("--")))
            argument.remove(0, 1);
        if (argument == QStringLiteral("-style") && i + 1 < arguments.size())
            return arguments[i + 1];
        if (argument.startsWith(QStringLiteral("-style=")))
            return argument.mid(7);
    }
    return kLayoutStyle;
}

void TApplication::UseStyle(const QString& name) {
    QStyle* style = QStyleFactory::create(name);
    if (style == nullptr)
        style = QStyleFactory::create(kLayoutStyle);
    if (style != nullptr)
        QApplication::setStyle(style);
    PreloadStylePictures();
}
