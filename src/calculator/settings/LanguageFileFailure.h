#pragma once

#include <QObject>
#include <QString>

#include <exception>

// An error raised while a form was translated, kept with the language file it came from:
// the library's messages name a value ("Invalid property element: taBogus") but not where
// it was written, and the language may change before the error is shown.
struct TLanguageFileFailure {
    std::exception_ptr Error;
    // The full path of the language file open when it was raised; empty when none was.
    QString FileName;
};

// The full path of the language file the localisation core has open now; empty when no
// language is selected or no core exists.
QString CurrentLanguageFile();

// The error being handled now (call it in a catch block) with CurrentLanguageFile().
TLanguageFileFailure CaptureLanguageFileFailure();

// The line the error box adds below the message: "Language file: <path>"; empty for an
// empty path.
QString LanguageFileNote(const QString& fileName);

// Shows the failure in the application's error box: the error's message as for any error,
// and below it the note naming the language file.
void ReportLanguageFileFailure(QObject* sender, const TLanguageFileFailure& failure);
