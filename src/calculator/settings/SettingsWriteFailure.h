#pragma once

#include "runtime/Exceptions.h"

#include <QString>

// What the user decides when the window's place and size could not be written on closing.
// Closing must never depend on the settings file: a program installed in a folder its
// user may not write would otherwise never quit.
enum class TFailedWriteChoice {
    Retry,              // write again now (after making the file writable, freeing space)
    CloseWithoutSaving, // close; the file keeps what it held
    KeepOpen,           // cancel the close
};

// The text of the question: the error's message as the error box shows it, on the next
// line why the write failed when the error can tell (EIniFileWriteError), then the choices.
QString FailedWriteQuestion(const EIniFileException& error);

// Asks with FailedWriteQuestion in a box with the application title as caption, an error
// icon and the buttons Retry, Close and Cancel. A box closed without a button (or answered
// with any other) keeps the window open.
TFailedWriteChoice AskAfterFailedWrite(const EIniFileException& error);
