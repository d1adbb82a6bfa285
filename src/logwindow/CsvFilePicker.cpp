/*
 * Asks for a CSV path and filter through one process-wide picker function, and falls back to Qt's
 * own file dialog while that function is empty.
 */
#include "logwindow/CsvFilePicker.h"

#include <QFileDialog>
#include <QFileInfo>

#include <utility>

namespace {

TCsvFilePicker g_picker;

TCsvFileChoice ShowFileDialog(const TCsvFileRequest& request) {
    QString filter = request.Filters.value(0);
    const QString filters = request.Filters.join(QStringLiteral(";;"));
    TCsvFileChoice choice;
    if (request.Action == TCsvFileAction::Export) {
        choice.Path = QFileDialog::getSaveFileName(request.Parent, request.Caption,
                                                   request.Suggested, filters, &filter);
        // Only what follows the last dot counts as a suffix: "log" becomes "log.csv", while
        // "log.2024" stays as it is.
        if (!choice.Path.isEmpty() && QFileInfo(choice.Path).suffix().isEmpty())
            choice.Path += QStringLiteral(".csv");
    } else {
        choice.Path = QFileDialog::getOpenFileName(request.Parent, request.Caption,
                                                   request.Suggested, filters, &filter);
    }
    // A filter missing from the list gives -1, which becomes 0, the first filter.
    choice.Filter = std::max(0, int(request.Filters.indexOf(filter)));
    return choice;
}

} // namespace

TCsvFilePicker SetCsvFilePicker(TCsvFilePicker picker) {
    std::swap(g_picker, picker);
    return picker;
}

TCsvFileChoice PickCsvFile(const TCsvFileRequest& request) {
    return g_picker ? g_picker(request) : ShowFileDialog(request);
}
