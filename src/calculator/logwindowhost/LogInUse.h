#pragma once

#include <QString>

#include <functional>

// Runs `change`, a step that uses the fuel log. While it fails because another program holds
// the log (TLogFault::InUse), asks "The fuel log <path> is in use by another program." with
// Retry and Cancel under `caption`, and runs the same step again on Retry. True once the step
// has run; false when the user cancelled, the step having changed nothing. Any other
// EFuelLogError passes on.
bool RetryWhileLogInUse(const std::function<void()>& change, const QString& caption);

// Asks "The fuel log <logPath> is in use by another program." with Retry and Cancel under
// `caption`; true for Retry.
bool AskToRetryLogInUse(const QString& logPath, const QString& caption);
