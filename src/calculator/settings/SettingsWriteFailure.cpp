/*
 * Turns a failed save of the window's placement into a question and maps the pressed button to a
 * choice; retrying or closing is left to the caller.
 */
#include "calculator/settings/SettingsWriteFailure.h"

#include "toolkit/Dialogs.h"
#include "toolkit/TApplication.h"
#include "toolkit/files/QtText.h"
#include "toolkit/files/TIniFile.h"

namespace {

const QString kChoices = QStringLiteral(
    "The window's place and size were not saved. Retry to save them again, Close to quit "
    "without saving them, or Cancel to keep the window open.");

// The reason as a sentence of its own: capital first letter, closing full stop.
QString AsSentence(QString text) {
    // Empty text has no first character to replace.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return TApplication::ErrorBoxText(text);
}

} // namespace

QString FailedWriteQuestion(const EIniFileException& error) {
    QString text = TApplication::ErrorBoxText(ToQString(error.Message()));
    // The pointer cast yields null for other errors, which then show their message and the choices
    // without a reason.
    if (const auto* writeError = dynamic_cast<const EIniFileWriteError*>(&error)) {
        if (!writeError->Reason().isEmpty())
            text += u'\n' + AsSentence(writeError->Reason());
    }
    return text + QStringLiteral("\n\n") + kChoices;
}

TFailedWriteChoice AskAfterFailedWrite(const EIniFileException& error) {
    // The default title stands in while no application object exists.
    const QString caption =
        Application != nullptr ? Application->Title() : TApplication::DefaultTitle();
    switch (ShowMessageBox(FailedWriteQuestion(error), caption, TMsgDlgType::mtError,
                           {TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbClose, TMsgDlgBtn::mbCancel})) {
    case TMsgDlgBtn::mbRetry:
        return TFailedWriteChoice::Retry;
    case TMsgDlgBtn::mbClose:
        return TFailedWriteChoice::CloseWithoutSaving;
    // Cancel and any unexpected answer land here, so only an explicit Close gives up the unsaved
    // placement.
    default:
        return TFailedWriteChoice::KeepOpen;
    }
}
