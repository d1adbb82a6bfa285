// The file dialogs of the log window's CSV export and import, built as the program builds
// them, map no memory that is both writable and executable. Their name filters are matched
// with regular expressions, which Qt would otherwise compile to machine code in such memory.
// A process of its own, so that only what the window and its dialogs map shows up.

#include "fuellog/TFuelLog.h"
#include "logwindow/CsvFilePicker.h"
#include "logwindow/LogWindow.h"

#include "support/MemoryMaps.h"
#include "support/QtPrinters.h"
#include "support/TempFolder.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The dialog of QFileDialog::getSaveFileName or getOpenFileName, which the real picker calls,
// built from the window's request and shown without a modal loop while the directory's files
// are read and filtered; what it mapped meanwhile is kept in `mappings`.
TCsvFileChoice ShowDialogAndReadMaps(const TCsvFileRequest& request, QStringList& filters,
                                     QStringList& mappings) {
    const bool exporting = request.Action == TCsvFileAction::Export;
    QFileDialog dialog(request.Parent, request.Caption, request.Suggested,
                       request.Filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(exporting ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(exporting ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.selectNameFilter(request.Filters.value(0));
    auto* files = dialog.findChild<QFileSystemModel*>();
    QSignalSpy loaded(files, &QFileSystemModel::directoryLoaded);
    dialog.show();
    EXPECT_TRUE(loaded.wait(10000)) << "the dialog read no folder";
    filters += dialog.nameFilters();
    mappings += WritableExecutableMappings();
    return {};
}

TEST(CsvFileDialog, MapsNoWritableExecutableMemory) {
    ASSERT_EQ(WritableExecutableMappings(), QStringList());
    TTempFolder folder;
    ASSERT_TRUE(folder.IsValid());
    folder.Write(QStringLiteral("car.csv"), "vehicle,date\n");
    folder.Write(QStringLiteral("notes.txt"), "-\n");
    TFuelLog log(folder.FilePath(QStringLiteral("kdlc.sqlite")));
    TLogWindow window(log, QStringLiteral("car"));
    QStringList filters;
    QStringList mappings;
    const TCsvFilePicker previous = SetCsvFilePicker([&](TCsvFileRequest request) {
        request.Suggested = folder.Path(); // a folder with files to filter, for both dialogs
        return ShowDialogAndReadMaps(request, filters, mappings);
    });
    window.ExportCsv();
    window.ImportCsv();
    SetCsvFilePicker(previous);
    EXPECT_EQ(filters.size(), 5) << filters.join(u'|').toStdString();
    EXPECT_EQ(mappings, QStringList());
}

} // namespace
