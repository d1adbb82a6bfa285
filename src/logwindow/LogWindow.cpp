#include "logwindow/LogWindow.h"

#include "calculator/logwindowhost/LogDisplay.h"
#include "calculator/logwindowhost/LogInUse.h"
#include "calculator/logwindowhost/LogWindowTexts.h"
#include "fuellog/TFuelLog.h"
#include "logwindow/ConsumptionChart.h"
#include "logwindow/LogTableModel.h"
#include "toolkit/Dialogs.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// Texts as wide as the widest a column commonly holds, for the columns' first widths.
const std::array<QString, TLogTableModel::ColumnCount> kWidestTexts = {
    QStringLiteral("2026-12-16"), QStringLiteral("1234567.8"), QStringLiteral("1234567.8"),
    QStringLiteral("12345.6"),    QStringLiteral("123.45"),    QStringLiteral("1.2345"),
    QStringLiteral("1234.56"),    QStringLiteral("yes"),       QStringLiteral("yes"),
    QStringLiteral("Note"),       QStringLiteral("12.34")};

// Room for the cell's margins and the header's sort arrow.
constexpr int kColumnPadding = 28;
// Rows a little taller than their text: a long log shows more of itself than at the style's
// height.
constexpr int kRowPadding = 8;

// The least size keeps the chart's legend and a few rows whole.
const QSize kMinimumSize(640, 480);
const QSize kFirstSize(980, 680);

// The chart's height at first, and the least that still shows its axes' titles whole.
constexpr int kChartHeight = 330;
constexpr int kChartMinimumHeight = 240;

} // namespace

TLogWindow::TLogWindow(TFuelLog& log, QString vehicle, QWidget* parent)
    : QWidget(parent, Qt::Window), m_log(log), m_vehicle(std::move(vehicle)) {
    setMinimumSize(kMinimumSize);
    // Never larger than the screen it opens on, or its frame and buttons would lie off it.
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    resize(screen != nullptr ? kFirstSize.boundedTo(screen->availableSize()) : kFirstSize);

    CreateTable();
    m_chart = new TConsumptionChart(this);
    m_chart->setMinimumHeight(kChartMinimumHeight);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_table);
    splitter->addWidget(m_chart);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({height() - kChartHeight, kChartHeight});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateButtons());
    layout->addWidget(splitter, 1);
    CreateShortcuts();
    ShowTexts();
    // A language chosen while the window is open writes its texts one by one: they are shown
    // once, after the last.
    connect(&LogTexts(), &TTextHolder::Changed, this, [this] {
        if (!m_textsPending)
            QMetaObject::invokeMethod(this, &TLogWindow::ShowTexts, Qt::QueuedConnection);
        m_textsPending = true;
    });
    // Another consumption form changes the table's last column and the chart's left axis.
    connect(&LogDisplay(), &TLogDisplay::Changed, this, &TLogWindow::Reload);
    Reload();
}

TLogWindow::~TLogWindow() = default;

void TLogWindow::CreateTable() {
    m_model = new TLogTableModel(m_log, m_vehicle, this);
    m_table = new QTableView(this);
    // The model sorts, the log sorting for it: a sorting proxy would read every row.
    m_table->setModel(m_model);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(TLogTableModel::DateColumn, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
    // Widths from sample texts, not from the rows, so a long log opens as fast as a short one.
    QHeaderView* header = m_table->horizontalHeader();
    for (int column = 0; column < TLogTableModel::ColumnCount; ++column) {
        const int sample = fontMetrics().horizontalAdvance(kWidestTexts[column]) + kColumnPadding;
        header->resizeSection(column, std::max(sample, header->sectionSizeHint(column)));
    }
    header->setSectionResizeMode(TLogTableModel::NoteColumn, QHeaderView::Stretch);

    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TLogWindow::UpdateButtons);
    // Both queued, as they come while the table's editor is committing: a modal message
    // (ours or one that OnLogChanged shows) would take the focus from the editor, which would
    // then commit again.
    connect(
        m_model, &TLogTableModel::LogChanged, this,
        [this] {
            ShowChart();
            if (OnLogChanged)
                OnLogChanged();
        },
        Qt::QueuedConnection);
    connect(
        m_model, &TLogTableModel::EditRefused, this,
        [this](const QString& message) { Report(message); }, Qt::QueuedConnection);
    // Queued for the same reason; asked again for as long as the other program holds the log.
    connect(
        m_model, &TLogTableModel::EditInUse, this,
        [this](const QString& logPath, const QPersistentModelIndex& index, const QVariant& value,
               int role) {
            if (index.isValid() && AskToRetryLogInUse(logPath, windowTitle()))
                m_model->setData(index, value, role);
        },
        Qt::QueuedConnection);
}

QWidget* TLogWindow::CreateButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_add = new QPushButton(row);
    connect(m_add, &QPushButton::clicked, this, &TLogWindow::EnterFillUp);
    m_delete = new QPushButton(row);
    connect(m_delete, &QPushButton::clicked, this, &TLogWindow::DeleteSelected);
    m_undo = new QPushButton(row);
    connect(m_undo, &QPushButton::clicked, this, &TLogWindow::UndoLast);
    m_export = new QPushButton(row);
    connect(m_export, &QPushButton::clicked, this, &TLogWindow::ExportCsv);
    m_import = new QPushButton(row);
    connect(m_import, &QPushButton::clicked, this, &TLogWindow::ImportCsv);
    for (QPushButton* button : {m_add, m_delete, m_undo, m_export, m_import})
        button->setAutoDefault(false);
    layout->addWidget(m_add);
    layout->addWidget(m_delete);
    layout->addWidget(m_undo);
    layout->addStretch(1);
    layout->addWidget(m_export);
    layout->addWidget(m_import);
    return row;
}

void TLogWindow::ShowTexts() {
    m_textsPending = false;
    const TLogWindowTexts& texts = LogTexts();
    setWindowTitle(FillLogText(texts.WindowTitle, {m_vehicle}));
    m_add->setText(texts.AddFillUp);
    m_add->setToolTip(texts.AddFillUpTip);
    m_delete->setText(texts.Delete);
    m_delete->setToolTip(texts.DeleteTip);
    m_undo->setText(texts.Undo);
    ShowUndoTip();
    m_export->setText(texts.Export);
    m_import->setText(texts.Import);
    m_model->ShowTexts();
    m_chart->ShowTexts();
}

// Delete belongs to the table, so it never takes the key from another field; an open cell
// editor keeps both keys for its own text.
void TLogWindow::CreateShortcuts() {
    auto* deleteAction = new QAction(this);
    deleteAction->setShortcut(QKeySequence::Delete);
    deleteAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(deleteAction, &QAction::triggered, this, &TLogWindow::DeleteSelected);
    m_table->addAction(deleteAction);
    auto* undoAction = new QAction(this);
    undoAction->setShortcut(QKeySequence::Undo);
    undoAction->setShortcutContext(Qt::WindowShortcut);
    connect(undoAction, &QAction::triggered, this, &TLogWindow::UndoLast);
    addAction(undoAction);
    auto* enterAction = new QAction(this);
    enterAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    enterAction->setShortcutContext(Qt::WindowShortcut);
    connect(enterAction, &QAction::triggered, this, &TLogWindow::EnterFillUp);
    addAction(enterAction);
    // Closed from the keyboard as any window is: Esc, Ctrl+W and the desktop's own close key.
    // An editor open in the table takes Esc first, to cancel the edit.
    auto* closeAction = new QAction(this);
    QList<QKeySequence> closeKeys = {QKeySequence(Qt::Key_Escape),
                                     QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence& desktops : QKeySequence::keyBindings(QKeySequence::Close)) {
        if (!closeKeys.contains(desktops))
            closeKeys.append(desktops);
    }
    closeAction->setShortcuts(closeKeys);
    closeAction->setShortcutContext(Qt::WindowShortcut);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);
}

void TLogWindow::Reload() {
    Guarded([this] { m_model->Reload(); });
    ShowChart();
    UpdateButtons();
}

void TLogWindow::ShowChart() {
    Guarded([this] {
        m_chart->Show(m_log.Chart(m_vehicle, TConsumptionChart::AverageWindow),
                      m_log.VehicleUnits(m_vehicle), LogDisplay().ConsumptionForm());
    });
}

void TLogWindow::AfterChange() {
    Reload();
    if (OnLogChanged)
        OnLogChanged();
}

void TLogWindow::UpdateButtons() {
    m_delete->setEnabled(m_table->selectionModel()->hasSelection());
    m_undo->setEnabled(CanUndo());
    ShowUndoTip();
}

// What Undo takes back.
void TLogWindow::ShowUndoTip() {
    const TLogWindowTexts& texts = LogTexts();
    const bool import = CanUndo() && m_history.LastKind() == TUndoHistory::TKind::Import;
    m_undo->setToolTip(import
                           ? FillLogText(texts.UndoImportTip, {std::int64_t(m_history.LastCount()),
                                                               m_history.LastFile()})
                           : texts.UndoTip);
}

QList<qint64> TLogWindow::SelectedIds() const {
    QList<qint64> ids;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        ids.append(m_model->FillUpAt(index.row()).Id);
    return ids;
}

void TLogWindow::DeleteSelected() {
    const QList<qint64> ids = SelectedIds();
    if (ids.isEmpty())
        return;
    // Cancelled, nothing changed: the rows stay selected for another try.
    if (Guarded([&] { m_history.Delete(m_log, ids); }) != TStep::Cancelled)
        AfterChange();
}

void TLogWindow::UndoLast() {
    if (!CanUndo())
        return;
    if (Guarded([this] { m_history.UndoLast(m_log); }) != TStep::Cancelled)
        AfterChange();
}

// Runs a step that uses the log; its error is shown instead of leaving through Qt. While
// another program holds the log, the user may try the step again or cancel it.
TLogWindow::TStep TLogWindow::Guarded(const std::function<void()>& action) {
    try {
        return RetryWhileLogInUse(action, windowTitle()) ? TStep::Done : TStep::Cancelled;
    } catch (const EFuelLogError& error) {
        Report(error.MessageText());
        return TStep::Failed;
    }
}

void TLogWindow::Report(const QString& text, bool error) {
    ShowMessageBox(text, windowTitle(), error ? TMsgDlgType::mtError : TMsgDlgType::mtInformation,
                   {TMsgDlgBtn::mbOK});
}
