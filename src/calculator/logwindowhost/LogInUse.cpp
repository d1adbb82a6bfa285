/*
 * Repeats a step for as long as the log is held elsewhere and the user chooses Retry, so the step
 * may run many times and must be repeatable from its start.
 */
#include "calculator/logwindowhost/LogInUse.h"

#include "calculator/logwindowhost/LogWindowTexts.h"
#include "fuellog/FuelLogError.h"
#include "toolkit/Dialogs.h"

#include <QDir>

bool RetryWhileLogInUse(const std::function<void()>& change, const QString& caption) {
    for (;;) {
        try {
            change();
            return true;
        } catch (const EFuelLogError& error) {
            // Other faults go to the caller unchanged, as retrying answers only a held log.
            if (error.Fault() != TLogFault::InUse)
                throw;
            if (!AskToRetryLogInUse(error.Path(), caption))
                return false;
        }
    }
}

bool AskToRetryLogInUse(const QString& logPath, const QString& caption) {
    const QString text = FillLogText(LogTexts().LogInUse, {QDir::toNativeSeparators(logPath)});
    return ShowMessageBox(text, caption, TMsgDlgType::mtWarning,
                          {TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbCancel}) == TMsgDlgBtn::mbRetry;
}
