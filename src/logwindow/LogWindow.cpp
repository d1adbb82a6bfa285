#include "logwindow/LogWindow.h"

#include "calculator/logwindowhost/LogDisplay.h"
#include "calculator/logwindowhost/LogInUse.h"
#include "calculator/logwindowhost/LogWindowTexts.h"
#include "calculator/settings/WindowPlacement.h"
#include "fuellog/TFuelLog.h"
#include "logwindow/ConsumptionChart.h"
#include "logwindow/LogTableModel.h"
#include "logwindow/StatisticsPanel.h"
#include "toolkit/Dialogs.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The note's least width, in average characters: enough to tell one note from another; the
// whole of it shows in its tool tip.
constexpr int kNoteMinimumCharacters = 20;
// Rows a little taller than their text: a long log shows more of itself than at the style's
// height.
constexpr int kRowPadding = 8;

// The least size keeps the chart's legend and a few rows whole.
const QSize kMinimumSize(640, 480);
// What a window manager's frame commonly adds: a title bar and thin borders.
const QSize kFrameRoom(16, 40);
// At least; wider where the columns need it.
const QSize kFirstSize(980, 680);

// The chart's height at first, and the least that still shows its axes' titles whole.
constexpr int kChartHeight = 330;
constexpr int kChartMinimumHeight = 240;

} // namespace

TLogWindow::TLogWindow(TFuelLog& log, QString vehicle, QWidget* parent)
    : QWidget(parent, Qt::Window), m_log(log), m_vehicle(std::move(vehicle)) {
    setMinimumSize(kMinimumSize);
    CreateTable();
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_table);
    splitter->addWidget(CreateLowerTabs());
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateButtons());
    layout->addWidget(splitter, 1);
    CreateShortcuts();
    ShowTexts();
    PlaceOnScreen(parent);
    splitter->setSizes({height() - kChartHeight, kChartHeight});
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

// Never larger than the screen it opens on, frame included, and over the window it belongs to
// as far as the screen lets it: otherwise its frame and buttons would lie off the screen.
void TLogWindow::PlaceOnScreen(const QWidget* parent) {
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        resize(FirstSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)));
        return;
    }
    const QRect free = screen->availableGeometry();
    FitLeastSizeTo(free.size() - kFrameRoom);
    resize(FirstSize(free.size() - kFrameRoom));
    const QPoint wanted = parent != nullptr ? parent->frameGeometry().center() - rect().center()
                                            : free.center() - rect().center();
    const int right = free.right() - width() - kFrameRoom.width() + 1;
    const int bottom = free.bottom() - height() - kFrameRoom.height() + 1;
    move(std::clamp(wanted.x(), free.left(), std::max(free.left(), right)),
         std::clamp(wanted.y(), free.top(), std::max(free.top(), bottom)));
}

// A small screen, or a large scale, leaves less room than the window's least size: the
// window may be made as small as the screen, the chart sharing its height with the table.
void TLogWindow::FitLeastSizeTo(const QSize& room) {
    setMinimumSize(kMinimumSize.boundedTo(room));
    m_chart->setMinimumHeight(std::min(kChartMinimumHeight, room.height() / 2));
}

void TLogWindow::PlaceAt(const QRect& place) {
    const TWindowBounds wanted{place.top(), place.left(), place.height() + kFrameRoom.height(),
                               place.width() + kFrameRoom.width()};
    const TWindowBounds fitted =
        FitWindowToScreens(wanted, minimumSize() + kFrameRoom, AvailableScreenAreas());
    resize(QSize(fitted.Width, fitted.Height) - kFrameRoom);
    move(fitted.Left, fitted.Top);
}

void TLogWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted() && OnClosed)
        OnClosed(QRect(pos(), size()));
}

// Below the table, the chart or the statistics: the statistics read the log only while their
// tab is shown, so opening the window costs what it did.
QTabWidget* TLogWindow::CreateLowerTabs() {
    m_chart = new TConsumptionChart(this);
    m_chart->setMinimumHeight(kChartMinimumHeight);
    m_statistics = new TStatisticsPanel(m_log, m_vehicle, this);
    auto* lower = new QTabWidget(this);
    m_lowerTabs = lower;
    lower->addTab(m_chart, QString());
    lower->addTab(m_statistics, QString());
    const auto nameTabs = [lower] {
        lower->setTabText(0, LogTexts().ChartTab);
        lower->setTabText(1, LogTexts().StatisticsTab);
    };
    nameTabs();
    connect(m_statistics, &TStatisticsPanel::TextsShown, lower, nameTabs);
    return lower;
}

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
    // Tab goes on to the chart and the statistics; the arrows move between cells.
    m_table->setTabKeyNavigation(false);
    m_table->verticalHeader()->hide();
    // Widths from sample texts, not from the rows, so a long log opens as fast as a short one;
    // the note takes the room left.
    m_table->horizontalHeader()->setSectionResizeMode(TLogTableModel::NoteColumn,
                                                      QHeaderView::Stretch);
    m_table->viewport()->installEventFilter(this);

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
    m_table->setAccessibleName(windowTitle()); // what a screen reader calls the fill-ups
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
    FitColumns();
}

QSize TLogWindow::FirstSize(const QSize& available) const {
    const QMargins margins = layout()->contentsMargins();
    const int table = m_table->frameWidth() * 2 +
                      m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table);
    const int columns = ColumnsWidth() + table + margins.left() + margins.right();
    return QSize(std::max(kFirstSize.width(), columns), kFirstSize.height()).boundedTo(available);
}

int TLogWindow::ColumnsWidth() const {
    int width = m_noteMinimum;
    for (int column = 0; column < TLogTableModel::ColumnCount; ++column) {
        if (column != TLogTableModel::NoteColumn)
            width += m_table->horizontalHeader()->sectionSize(column);
    }
    return width;
}

// A cell of `column` showing its widest sample: the text, a mark's check box and the margins
// the style draws them with, as the table's delegate measures a cell, and the grid line drawn
// inside the cell. The note has no widest sample: a number of characters is its least.
int TLogWindow::SampleWidth(int column) const {
    if (column == TLogTableModel::NoteColumn)
        return QFontMetrics(m_table->font()).averageCharWidth() * kNoteMinimumCharacters;
    QStyleOptionViewItem option;
    option.initFrom(m_table);
    option.font = m_table->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.text = m_model->WidestSample(column);
    option.features = QStyleOptionViewItem::HasDisplay;
    if (column == TLogTableModel::PartialColumn || column == TLogTableModel::MissedColumn)
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QSize cell =
        m_table->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), m_table);
    return cell.width() + (m_table->showGrid() ? 1 : 0);
}

// Each column as wide as the wider of its header (every line of it, and the sort arrow) and
// its widest sample, in the fonts in force; the note at least so wide.
void TLogWindow::FitColumns() {
    m_fitPending = false;
    QHeaderView* header = m_table->horizontalHeader();
    for (int column = 0; column < TLogTableModel::ColumnCount; ++column) {
        const int width = std::max(SampleWidth(column), header->sectionSizeHint(column));
        if (column == TLogTableModel::NoteColumn)
            m_noteMinimum = width;
        else
            header->resizeSection(column, width);
    }
    m_table->verticalHeader()->setDefaultSectionSize(QFontMetrics(m_table->font()).height() +
                                                     kRowPadding);
    FitNote();
}

// The note stretches over the room the other columns leave, down to its least width; below
// that the table scrolls sideways rather than squeeze it.
void TLogWindow::FitNote() {
    QHeaderView* header = m_table->horizontalHeader();
    const int others = ColumnsWidth() - m_noteMinimum;
    const bool roomy = m_table->viewport()->width() - others >= m_noteMinimum;
    header->setSectionResizeMode(TLogTableModel::NoteColumn,
                                 roomy ? QHeaderView::Stretch : QHeaderView::Interactive);
    if (!roomy)
        header->resizeSection(TLogTableModel::NoteColumn, m_noteMinimum);
}

// A new font reaches the table's children one by one: the columns are measured once, after
// the last.
void TLogWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange && event->type() != QEvent::ApplicationFontChange)
        return;
    if (!m_fitPending)
        QMetaObject::invokeMethod(this, &TLogWindow::FitColumns, Qt::QueuedConnection);
    m_fitPending = true;
}

bool TLogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table->viewport() && event->type() == QEvent::Resize)
        FitNote();
    return QWidget::eventFilter(watched, event);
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
    CreatePageKeys();
}

// The chart and the statistics turn with the keys that turn pages, wherever the focus is.
void TLogWindow::CreatePageKeys() {
    const auto turn = [this](QList<QKeySequence> keys, int step) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, step] {
            const int count = m_lowerTabs->count();
            m_lowerTabs->setCurrentIndex((m_lowerTabs->currentIndex() + step + count) % count);
        });
        addAction(action);
    };
    turn({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    turn(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
        -1);
}

void TLogWindow::Reload() {
    Guarded([this] { m_model->Reload(); });
    FitColumns(); // the vehicle's units, in the headers, may have changed
    ShowChart();
    UpdateButtons();
}

void TLogWindow::ShowChart() {
    Guarded([this] {
        m_chart->Show(m_log.Chart(m_vehicle, TConsumptionChart::AverageWindow),
                      m_log.VehicleUnits(m_vehicle), LogDisplay().ConsumptionForm());
    });
    m_statistics->Refresh();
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
