#pragma once

#include "toolkit/components/Events.h"
#include "toolkit/components/TComponent.h"
#include "toolkit/controls/TForm.h"

#include <QIcon>
#include <QStringList>

#include <exception>
#include <utility>

class TApplication;

// The one application object; set while a TApplication exists.
extern TApplication* Application;

// The application: title, icon, forms, the message loop and the application-wide error box.
// Needs a QApplication, created first. It owns the forms made through CreateForm and frees
// them when it is freed.
class TApplication : public TComponent {
    Q_OBJECT

public:
    using TExceptionEvent = std::function<void(QObject* Sender, const std::exception& E)>;

    // The title starts as the executable's file name without folder and without anything
    // from its first "." on, every character after the first in lower case ("MyCalc.EXE"
    // gives "Mycalc").
    TApplication();
    ~TApplication() override;

    // Takes the decimal separator from the system's regional settings, now and again on
    // every locale change.
    void Initialize();

    QString Title() const { return m_title; }
    void SetTitle(const QString& title) { m_title = title; }
    QIcon Icon() const { return m_icon; }
    void SetIcon(const QIcon& icon);

    // Creates a form owned by the application (constructed with the application and `args`)
    // and fires its OnCreate; the first form created becomes the main form. Errors of the
    // form's constructor pass to the caller.
    template <class T, class... Args> T* CreateForm(Args&&... args) {
        T* form = new T(this, std::forward<Args>(args)...);
        if (m_mainForm == nullptr)
            m_mainForm = form;
        form->AfterConstruction();
        return form;
    }
    TForm* MainForm() const { return m_mainForm; }

    // Shows the main form and dispatches messages until Terminate(); returns at once when
    // Terminate() came first.
    void Run();
    void Terminate();
    bool Terminated() const { return m_terminated; }

    // The error that left an event handler: given to OnException when assigned, else shown
    // by ShowException. Never throws. A `note` that is not empty (what the error came from,
    // which its message cannot tell) is shown on a line of its own below the message; an
    // OnException handler receives the error alone.
    void HandleException(QObject* sender, std::exception_ptr error, const QString& note = {});
    // The error box: the message (with "." appended when it is not empty and its last
    // character's code is above that of "."), then the note if any on the next line, the
    // title as caption, an error icon, one OK button. An error that is no std::exception has
    // the empty message.
    void ShowException(const std::exception& error, const QString& note = {});

    TExceptionEvent OnException;

    // The message that ShowException shows for `message`.
    static QString ErrorBoxText(const QString& message);
    // The message `error` carries, for a report other than the error box: an Exception's own
    // text, another error's what(), or "an unknown error".
    static QString MessageOf(const std::exception_ptr& error);
    // The error box of ShowException with a caption of the caller's choosing.
    static void ShowErrorBox(const std::exception& error, const QString& caption);
    // The starting title for this executable, and the rule that makes it from a path.
    static QString DefaultTitle();
    static QString TitleFromExecutable(const QString& path);

    // The forms have fixed layouts measured in one style, kLayoutStyle; the desktop's own
    // style may draw larger frames and clip them. The style named by Qt's own option
    // ("-style NAME", "-style=NAME", also with "--") among `arguments`, else kLayoutStyle.
    static QString StyleFromArguments(const QStringList& arguments);
    // Draws every window in the style `name`, or in kLayoutStyle when no such style exists,
    // and reads the pictures the style paints with (StylePictures.h). Call before the first
    // window is created.
    static void UseStyle(const QString& name);
    static inline const QString kLayoutStyle = QStringLiteral("Fusion");

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_title;
    QIcon m_icon;
    TForm* m_mainForm = nullptr;
    bool m_terminated = false;
    bool m_running = false;
};
