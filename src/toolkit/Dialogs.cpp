#include "toolkit/Dialogs.h"

#include "runtime/LoadResString.h"
#include "runtime/ResStrings.h"
#include "toolkit/QtText.h"
#include "toolkit/TApplication.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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

// The real dialog: modal, with the captions of the request in their given order.
TMsgDlgBtn ShowModalMessageBox(const TDialogRequest& request) {
    QMessageBox box(IconOf(request.Type), request.Caption, request.Text);
    std::vector<QPushButton*> pushButtons;
    for (std::size_t i = 0; i < request.Buttons.size(); ++i)
        pushButtons.push_back(box.addButton(request.ButtonCaptions[i], QMessageBox::AcceptRole));
    box.exec();
    for (std::size_t i = 0; i < pushButtons.size(); ++i) {
        if (box.clickedButton() == pushButtons[i])
            return request.Buttons[i];
    }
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
        return Application != nullptr ? Application->Title() : TApplication::DefaultTitle();
    }
    return {};
}

} // namespace

TDialogPresenter SetDialogPresenter(TDialogPresenter presenter) {
    std::lock_guard lock(g_presenterMutex);
    std::swap(g_presenter, presenter);
    return presenter;
}

TMsgDlgBtn ShowDialog(TDialogRequest request) {
    request.ButtonCaptions.clear();
    for (const TMsgDlgBtn button : request.Buttons)
        request.ButtonCaptions.push_back(ButtonCaption(button));
    TDialogPresenter presenter;
    {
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
