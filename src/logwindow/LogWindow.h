#pragma once

#include "logwindow/UndoHistory.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QPushButton;
class QTabWidget;
class QTableView;
class TConsumptionChart;
class TFuelLog;
class TLogTableModel;
class TStatisticsPanel;

// The whole log of one vehicle in a window of its own, beside the calculator (never modal):
// the fill-ups as a table sorted by any column, whose date and note are edited in place;
// deleting fill-ups; a chart of the consumption and the cost over time, and statistics by
// month or year (StatisticsPanel.h) in a tab beside it; CSV export (in our columns or as
// another tracker's fuel records), and import through a preview (ImportPreviewDialog.h);
// entering a fill-up (FillUpEntryDialog.h). Undo takes back the last deletion or the whole
// last import. Every change is written to the log at once. An error of the log is shown in a
// message dialog (through the replaceable dialog presenter) and leaves the window usable; a
// deletion, undo or import that finds another program holding the log may be retried or
// cancelled, having changed nothing.
//
// A top-level window even when it has a parent, which it then stays above. Whoever opens
// it decides whether it is deleted on closing.
class TLogWindow : public QWidget {
    Q_OBJECT

public:
    // `log` must outlive the window. Reads the log at once.
    TLogWindow(TFuelLog& log, QString vehicle, QWidget* parent = nullptr);
    ~TLogWindow() override;

    // Fired after every change this window makes to the log (an edit, a deletion, an undo,
    // an import), so that whoever shows totals can update them. After an edit in the table
    // it comes from the event loop, once the cell's editor is closed.
    std::function<void()> OnLogChanged;
    // Told where the window was, its frame's top left and its size, when the user closes it,
    // so that it opens there the next time (PlaceAt).
    std::function<void(const QRect&)> OnClosed;
    // Moves the window to `place` (as OnClosed gave it), fitted to the screens: never larger
    // than the screen it lands on, and wholly on it.
    void PlaceAt(const QRect& place);

    // Reads the log again, for a change made elsewhere. The deletions and imports stay
    // undoable.
    void Reload();
    // Draws the chart anew from the log, and has the statistics read it again.
    void ShowChart();

    // What the buttons and keys do.
    void EnterFillUp();    // Ctrl+N: a fill-up typed in (FillUpEntryDialog.h)
    void DeleteSelected(); // Delete key
    void UndoLast();       // Ctrl+Z: the last deletion or import
    void ExportCsv();
    void ImportCsv();
    bool CanUndo() const { return !m_history.IsEmpty(); }
    const QPushButton& UndoButton() const { return *m_undo; }

    QTableView& Table() const { return *m_table; }
    const TLogTableModel& Model() const { return *m_model; }
    const TConsumptionChart& Chart() const { return *m_chart; }
    TStatisticsPanel& Statistics() const { return *m_statistics; }

    // Shows the texts in force (LogTexts()) again; done by itself when they change.
    void ShowTexts();

    // The size the window opens at on a screen of `available` size: wide enough for every
    // column with the note at its least width, so nothing scrolls sideways, but never larger
    // than the screen.
    QSize FirstSize(const QSize& available) const;
    // Every column's width, the note's at its least: the table's width without its frame and
    // scroll bar.
    int ColumnsWidth() const;
    // The note column's least width; the note stretches over whatever room is left.
    int NoteMinimumWidth() const { return m_noteMinimum; }
    // What a cell of `column` needs to show the column's widest sample whole; for the note,
    // its least width whatever its header.
    int SampleWidth(int column) const;

protected:
    // The columns are measured again for a new font.
    void changeEvent(QEvent* event) override;
    // The note follows the table's width.
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateTable();
    QTabWidget* CreateLowerTabs();
    void PlaceOnScreen(const QWidget* parent);
    void FitLeastSizeTo(const QSize& room);
    void FitColumns();
    void FitNote();
    QWidget* CreateButtons();
    void CreateShortcuts();
    void CreatePageKeys();
    void AfterChange();
    void UpdateButtons();
    void ShowUndoTip();
    QString ImportedText(const QString& path, qsizetype added, qsizetype elsewhere,
                         QStringList created) const;
    QList<qint64> SelectedIds() const;
    enum class TStep { Done, Cancelled, Failed };
    TStep Guarded(const std::function<void()>& action);
    void Report(const QString& text, bool error = true);

    TFuelLog& m_log;
    QString m_vehicle;
    TUndoHistory m_history;
    TLogTableModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    TConsumptionChart* m_chart = nullptr;
    QPushButton* m_add = nullptr;
    TStatisticsPanel* m_statistics = nullptr;
    QTabWidget* m_lowerTabs = nullptr; // the chart and the statistics
    QPushButton* m_delete = nullptr;
    QPushButton* m_undo = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_import = nullptr;
    bool m_textsPending = false;
    bool m_fitPending = false;
    int m_noteMinimum = 0;
};
