/*
 * InputQuery calls the installed presenter or, when none is set, opens a modal QInputDialog with
 * the request's texts.
 */
#include "toolkit/InputQuery.h"

#include "runtime/LoadResString.h"
#include "runtime/ResStrings.h"
#include "toolkit/files/QtText.h"

#include <QApplication>
#include <QInputDialog>

namespace {

// Created on first use, so it is ready even for a static initialiser elsewhere.
TInputPresenter& Presenter() {
    static TInputPresenter presenter;
    return presenter;
}

// The buttons say what the message dialogs' buttons say, from the string table.
std::optional<QString> AskInModalDialog(const TInputRequest& request) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(request.Caption);
    dialog.setLabelText(request.Prompt);
    dialog.setTextValue(request.Value);
    dialog.setOkButtonText(ToQString(LoadResString(ResStr::SMsgDlgOK)));
    dialog.setCancelButtonText(ToQString(LoadResString(ResStr::SMsgDlgCancel)));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // A confirmed empty field gives an empty string, which callers can tell from the nullopt of a
    // cancelled dialog.
    return dialog.textValue();
}

} // namespace

TInputPresenter SetInputPresenter(TInputPresenter presenter) {
    std::swap(Presenter(), presenter);
    return presenter;
}

std::optional<QString> InputQuery(const TInputRequest& request) {
    // A copy, so the running presenter stays alive even if it installs another one.
    const TInputPresenter presenter = Presenter();
    return presenter ? presenter(request) : AskInModalDialog(request);
}
