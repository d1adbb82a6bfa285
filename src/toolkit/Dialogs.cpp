/*
 * Turns a message into a request and gets the user's answer to it. MessageDlg and ShowMessageBox
 * both end in ShowDialog, which loads the button captions and calls the installed presenter or,
 * without one, the modal QMessageBox. CreateMessageBox adds the buttons in request order, and the
 * clicked one is translated back by its position. The presenter is the shared state, guarded by a
 * mutex.
 */
#include "toolkit/Dialogs.h"

#include "runtime/LoadResString.h"
#include "runtime/ResStrings.h"
#include "toolkit/TApplication.h"
#include "toolkit/files/QtText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <mutex>

namespace {

QString ResText(std::int32_t id) {
    return ToQString(LoadResString(id));
}

QString ButtonCaption(TMsgDlgBtn button) {
    switch (button) {
    case TMsgDlgBtn::mbYes:
        return ResText(ResStr::SMsgDlgYes);
    case TMsgDlgBtn::mbNo:
        return ResText(ResStr::SMsgDlgNo);
    case TMsgDlgBtn::mbOK:
        return ResText(ResStr::SMsgDlgOK);
    case TMsgDlgBtn::mbCancel:
        return ResText(ResStr::SMsgDlgCancel);
    case TMsgDlgBtn::mbAbort:
        return ResText(ResStr::SMsgDlgAbort);
    case TMsgDlgBtn::mbRetry:
        return ResText(ResStr::SMsgDlgRetry);
    case TMsgDlgBtn::mbIgnore:
        return ResText(ResStr::SMsgDlgIgnore);
    case TMsgDlgBtn::mbAll:
        return ResText(ResStr::SMsgDlgAll);
    case TMsgDlgBtn::mbNoToAll:
        return ResText(ResStr::SMsgDlgNoToAll);
    case TMsgDlgBtn::mbYesToAll:
        return ResText(ResStr::SMsgDlgYesToAll);
    case TMsgDlgBtn::mbHelp:
        return ResText(ResStr::SMsgDlgHelp);
    case TMsgDlgBtn::mbClose:
        return ResText(ResStr::SMsgDlgClose);
    }
    // Reached only by a value outside the enumeration, since the switch names every button.
    return {};
}

QMessageBox::Icon IconOf(TMsgDlgType type) {
    switch (type) {
    case TMsgDlgType::mtWarning:
        return QMessageBox::Warning;
    case TMsgDlgType::mtError:
        return QMessageBox::Critical;
    case TMsgDlgType::mtInformation:
        return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation:
        return QMessageBox::Question;
    case TMsgDlgType::mtCustom:
        return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

// QChar::isSpace does not count the zero-width space U+200B, yet a line may break there, so it
// ends a run too.
bool IsBreakingSpace(QChar c) {
    return c.isSpace() || c == QChar(0x200B);
}

QString ElidedInTheMiddle(const QString& text) {
    if (text.size() <= kMaxShownCharacters)
        return text;
    const qsizetype head = kMaxShownCharacters / 2;
    // One character is given up for the ellipsis: 750 at the head and 749 at the tail make exactly
    // 1500.
    const qsizetype tail = kMaxShownCharacters - head - 1;
    return text.first(head) + QChar(0x2026) + text.last(tail);
}

// The answer that Esc and the box's close button give: Cancel, else No, else the only
// button.
TMsgDlgBtn EscapeButtonOf(const std::vector<TMsgDlgBtn>& buttons) {
    // The order decides: Yes, No, Cancel gives Cancel, while Yes, No gives No.
    for (const TMsgDlgBtn answer : {TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbNo}) {
        if (std::find(buttons.begin(), buttons.end(), answer) != buttons.end())
            return answer;
    }
    // For several buttons with neither answer, mbCancel is not in the list, so CreateMessageBox
    // matches no button and sets no escape button.
    return buttons.size() == 1 ? buttons.front() : TMsgDlgBtn::mbCancel;
}

// The real dialog: modal, with the captions of the request in their given order.
TMsgDlgBtn ShowModalMessageBox(const TDialogRequest& request) {
    const std::unique_ptr<QMessageBox> box = CreateMessageBox(request);
    box->exec();
    // The buttons share one role, so this list has the order in which they were added and index i
    // is request.Buttons[i].
    const QList<QAbstractButton*> buttons = box->buttons();
    for (std::size_t i = 0; i < request.Buttons.size(); ++i) {
        if (box->clickedButton() == buttons.value(static_cast<qsizetype>(i)))
            return request.Buttons[i];
    }
    // A box without buttons gets an OK button from Qt when shown, hence mbOK for an empty request.
    return request.Buttons.empty() ? TMsgDlgBtn::mbOK : request.Buttons.back();
}

std::mutex g_presenterMutex;
TDialogPresenter g_presenter;

QString CaptionOf(TMsgDlgType type) {
    switch (type) {
    case TMsgDlgType::mtWarning:
        return ResText(ResStr::SMsgDlgWarning);
    case TMsgDlgType::mtError:
        return ResText(ResStr::SMsgDlgError);
    case TMsgDlgType::mtInformation:
        return ResText(ResStr::SMsgDlgInformation);
    case TMsgDlgType::mtConfirmation:
        return ResText(ResStr::SMsgDlgConfirm);
    case TMsgDlgType::mtCustom:
        // The application object may not exist yet when a dialog is needed, so the default title
        // stands in.
        return Application != nullptr ? Application->Title() : TApplication::DefaultTitle();
    }
    return {};
}

} // namespace

TDialogPresenter SetDialogPresenter(TDialogPresenter presenter) {
    std::lock_guard lock(g_presenterMutex);
    // After the swap the parameter holds the previous presenter, which is what gets returned.
    std::swap(g_presenter, presenter);
    return presenter;
}

TMsgDlgBtn ShowDialog(TDialogRequest request) {
    // Captions set by the caller are dropped, so that both lists match in length and order, as
    // CreateMessageBox needs.
    request.ButtonCaptions.clear();
    for (const TMsgDlgBtn button : request.Buttons)
        request.ButtonCaptions.push_back(ButtonCaption(button));
    TDialogPresenter presenter;
    {
        // The presenter is copied under the lock and called after its release: it may run as long
        // as a dialog is open, and may itself call ShowDialog or SetDialogPresenter, which would
        // lock this non-recursive mutex again.
        std::lock_guard lock(g_presenterMutex);
        presenter = g_presenter;
    }
    return presenter ? presenter(request) : ShowModalMessageBox(request);
}

TMsgDlgBtn MessageDlg(const QString& text, TMsgDlgType type, std::vector<TMsgDlgBtn> buttons) {
    return ShowDialog({CaptionOf(type), text, type, std::move(buttons), {}});
}

TMsgDlgBtn ShowMessageBox(const QString& text, const QString& caption, TMsgDlgType type,
                          std::vector<TMsgDlgBtn> buttons) {
    return ShowDialog({caption, text, type, std::move(buttons), {}});
}

QString ShownDialogText(const QString& text) {
    // Shortened before the break points go in, so these do not count towards the limit.
    const QString shown = ElidedInTheMiddle(text);
    QString out;
    out.reserve(shown.size() + shown.size() / kUnbrokenRun);
    qsizetype run = 0;
    for (const QChar c : shown) {
        run = IsBreakingSpace(c) ? 0 : run + 1;
        if (run > kUnbrokenRun) {
            out += QChar(0x200B);
            // The current character opens the new run. A run of 100 gets breaks before its 41st
            // and 81st characters, giving pieces of 40, 40 and 20.
            run = 1;
        }
        out += c;
    }
    return out;
}

std::unique_ptr<QMessageBox> CreateMessageBox(const TDialogRequest& request) {
    auto box = std::make_unique<QMessageBox>(IconOf(request.Type), request.Caption,
                                             ShownDialogText(request.Text));
    // Otherwise Qt guesses the format, and a text that looks like HTML would be shown as markup.
    box->setTextFormat(Qt::PlainText);
    for (std::size_t i = 0; i < request.Buttons.size(); ++i) {
        QPushButton* button = box->addButton(request.ButtonCaptions.at(i), QMessageBox::AcceptRole);
        // Without an escape button a box of several buttons ignores Esc and its close button.
        if (request.Buttons[i] == EscapeButtonOf(request.Buttons))
            box->setEscapeButton(button);
    }
    return box;
}
