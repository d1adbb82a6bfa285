#pragma once

#include "fuellog/import/ImportPreview.h"

#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// What importing a file would add to the log, shown before anything is written: the kind of
// file it was taken for, the column each field comes from (each may be changed), the order
// of day and month where the file cannot tell it, the vehicles it names, its first rows as
// they will be stored, the rows refused and why (the first thousand, and how many), and the
// rows skipped. Every change of a
// choice works the preview out again. "Import" (the default button) is enabled once there
// is something to add and nothing left to choose; Esc cancels.
class TImportPreviewDialog : public QDialog {
    Q_OBJECT

public:
    // Rows the table shows at most: enough to see how the file was read.
    static constexpr int kRowsShown = 20;

    // Works out the first preview at once; `fileName` is shown in the caption.
    TImportPreviewDialog(const QString& fileName, TImportSource source, TImportTarget target,
                         TImportOptions options, QWidget* parent = nullptr);
    ~TImportPreviewDialog() override;

    // The preview as the user's choices leave it, for ApplyImport once accepted.
    const TImportPreview& Preview() const { return m_preview; }

    // The controls, for driving the dialog as a user would.
    QComboBox& ColumnBox(TImportField field) const { return *m_columns[std::size_t(field)]; }
    QComboBox& DateOrderBox() const { return *m_dateOrder; }
    QPushButton& ImportButton() const { return *m_import; }
    QPushButton& CancelButton() const { return *m_cancel; }
    // What it shows.
    const QLabel& KindLabel() const { return *m_kind; }
    const QLabel& RefusalLabel() const { return *m_refusal; }
    const QListWidget& VehicleList() const { return *m_vehicles; }
    const QTableWidget& RowTable() const { return *m_rows; }
    const QListWidget& RefusedList() const { return *m_refused; }
    const QLabel& DuplicatesLabel() const { return *m_duplicates; }
    const QLabel& SkippedLabel() const { return *m_skipped; }

private:
    QWidget* CreateColumnBoxes();
    QWidget* CreateDateOrder();
    QWidget* CreateLists();
    void CreateButtons();
    void SetTabOrder();
    void ChooseColumn(TImportField field);
    void ChooseDateOrder();
    void Refresh();
    void ShowPreview();
    void ShowColumns();
    void ShowDateOrder();
    void ShowVehicles();
    void ShowRows();
    void ShowRefused();
    void ShowCounts();

    TImportSource m_source;
    TImportTarget m_target;
    TImportOptions m_options;
    TImportPreview m_preview;
    QStringList m_header; // of the first preview, which the column boxes offer

    QLabel* m_kind = nullptr;
    QLabel* m_refusal = nullptr;
    std::array<QComboBox*, kImportFieldCount> m_columns{};
    QWidget* m_dateOrderRow = nullptr;
    QComboBox* m_dateOrder = nullptr;
    QListWidget* m_vehicles = nullptr;
    QLabel* m_rowsLabel = nullptr;
    QTableWidget* m_rows = nullptr;
    QLabel* m_refusedLabel = nullptr;
    QListWidget* m_refused = nullptr;
    QLabel* m_duplicates = nullptr;
    QLabel* m_skipped = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_cancel = nullptr;
};

// `problem` as a line of a message: "Line 3: the date "2026-13-01" is not a date.", or for
// the file as a whole (line 0) "The file: ...".
QString ImportProblemText(const TCsvProblem& problem);

// How the log window shows the dialog: modal by default. One replaceable runner, as the file
// picker is, so that tests drive the dialog themselves and no test blocks on a modal loop.
// True when the user chose to import.
using TImportPreviewRunner = std::function<bool(TImportPreviewDialog&)>;

// Replaces the runner; an empty one restores the modal dialog. Returns the previous.
TImportPreviewRunner SetImportPreviewRunner(TImportPreviewRunner runner);

bool RunImportPreview(TImportPreviewDialog& dialog);
