#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The file dialogs of the log window's CSV export and import. They go through one
// replaceable picker, as message dialogs go through theirs, so that tests choose the file
// and no test ever blocks on a modal dialog.

enum class TCsvFileAction { Export, Import };

struct TCsvFileRequest {
    TCsvFileAction Action = TCsvFileAction::Export;
    QString Caption;
    QString Suggested;   // a folder, or a file name in one
    QStringList Filters; // "Comma-separated (*.csv)"; the first is chosen at first
    QWidget* Parent = nullptr;
};

struct TCsvFileChoice {
    QString Path;   // empty when the user cancelled
    int Filter = 0; // the index in the request's filters of the one chosen
};

using TCsvFilePicker = std::function<TCsvFileChoice(const TCsvFileRequest&)>;

// Replaces the picker; an empty one restores the real file dialog. Returns the previous.
TCsvFilePicker SetCsvFilePicker(TCsvFilePicker picker);

// Asks the picker. The real dialog of an export adds ".csv" to a name without an extension.
TCsvFileChoice PickCsvFile(const TCsvFileRequest& request);
