/*
 * Shows what an import would add and lets the user change the column and date order choices before
 * accepting it. The constructor works out a first preview, builds the controls from it and fills
 * them through ShowPreview. Each later choice goes into m_options, and Refresh then works the
 * preview out again from the same source and target and refills the same controls. The boxes
 * listen to a signal that only the user's own picks send, so refilling them starts no further
 * round. RunImportPreview shows the dialog through a runner shared by the whole program.
 */
#include "logwindow/ImportPreviewDialog.h"

#include "calculator/logwindowhost/LogWindowTexts.h"
#include "runtime/LoadResString.h"
#include "runtime/ResStrings.h"
#include "toolkit/files/QtText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

using F = TImportField;

// The label of each field's column box, in the order of the fields.
constexpr std::array<QString TLogWindowTexts::*, kImportFieldCount> kFieldLabels = {
    &TLogWindowTexts::FieldVehicle,      &TLogWindowTexts::FieldDate,
    &TLogWindowTexts::FieldOdometer,     &TLogWindowTexts::FieldBeginOdometer,
    &TLogWindowTexts::FieldEndOdometer,  &TLogWindowTexts::FieldFuel,
    &TLogWindowTexts::FieldPricePerUnit, &TLogWindowTexts::FieldTotal,
    &TLogWindowTexts::FieldPartial,      &TLogWindowTexts::FieldFull,
    &TLogWindowTexts::FieldMissed,       &TLogWindowTexts::FieldNote,
    &TLogWindowTexts::FieldTags};

// The rows' columns, and their headers.
enum TRowColumn { Date, Vehicle, Begin, End, Fuel, Price, Total, Partial, Missed, Note, Count };
// Must follow the order of TRowColumn, since RowCell fills the cells by those numbers and the
// headers are taken from here in turn.
constexpr std::array<QString TLogWindowTexts::*, Count> kRowHeaders = {
    &TLogWindowTexts::Date,        &TLogWindowTexts::Vehicle, &TLogWindowTexts::BeginOdometer,
    &TLogWindowTexts::EndOdometer, &TLogWindowTexts::Fuel,    &TLogWindowTexts::PricePerUnit,
    &TLogWindowTexts::Total,       &TLogWindowTexts::Partial, &TLogWindowTexts::Missed,
    &TLogWindowTexts::Note};

// The field boxes stand in this many columns, read across.
constexpr int kBoxColumns = 2;
// Lists that hold a few lines at most stay this many lines high.
constexpr int kShortListLines = 4;

const QSize kFirstSize(900, 720);

// Empty at first, which RunImportPreview takes to mean the modal dialog.
TImportPreviewRunner g_runner;

// The buddy is what gets the focus when the label's shortcut key is pressed.
QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// A cap, not a fixed height: four lines and one more line's height to spare, so a font 16 pixels
// high gives at most 80.
void KeepShort(QListWidget& list) {
    list.setMaximumHeight(list.fontMetrics().height() * (kShortListLines + 1));
}

// Figures are shown by their Text, not formatted again from a number. A mark that is not set gives
// an empty cell instead of a "no".
QString RowCell(const TFillUp& fillUp, int column) {
    const QString& yes = LogTexts().Yes;
    switch (column) {
    case Date:
        return fillUp.Date.toString(Qt::ISODate);
    case Vehicle:
        return fillUp.Vehicle;
    case Begin:
        return fillUp.BeginOdometer.Text;
    case End:
        return fillUp.EndOdometer.Text;
    case Fuel:
        return fillUp.Fuel.Text;
    case Price:
        return fillUp.PricePerUnit.Text;
    case Total:
        return fillUp.Total.Text;
    case Partial:
        return fillUp.Partial ? yes : QString();
    case Missed:
        return fillUp.Missed ? yes : QString();
    default:
        return fillUp.Note;
    }
}

} // namespace

QString ImportProblemText(const TCsvProblem& problem) {
    const TLogWindowTexts& texts = LogTexts();
    return problem.Line == 0
               ? FillLogText(texts.ImportFileProblem, {problem.Reason})
               : FillLogText(texts.ImportLineProblem, {std::int64_t(problem.Line), problem.Reason});
}

TImportPreviewDialog::TImportPreviewDialog(const QString& fileName, TImportSource source,
                                           TImportTarget target, TImportOptions options,
                                           QWidget* parent)
    : QDialog(parent), m_source(std::move(source)), m_target(std::move(target)),
      m_options(std::move(options)) {
    const TLogWindowTexts& texts = LogTexts();
    setWindowTitle(FillLogText(texts.PreviewCaption, {fileName}));
    // Before any control is built: the column boxes are made from the header, and ShowPreview
    // reads the rest.
    m_preview = PreviewImport(m_source, m_target, m_options);
    m_header = m_preview.Header;

    m_kind = new QLabel(this);
    m_refusal = new QLabel(this);
    m_refusal->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_kind);
    layout->addWidget(m_refusal);
    layout->addWidget(CreateColumnBoxes());
    layout->addWidget(CreateDateOrder());
    // The only part with a stretch factor, so the lists take the height gained when the dialog
    // grows.
    layout->addWidget(CreateLists(), 1);
    // Makes both buttons, which must exist before the button box takes them. Their clicks are
    // connected there, so the box's own accepted and rejected signals are left unconnected.
    CreateButtons();
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_import, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    // Needs every control built, as does ShowPreview below; a pointer not yet set would be null
    // there.
    SetTabOrder();
    resize(kFirstSize);
    ShowPreview();
}

TImportPreviewDialog::~TImportPreviewDialog() = default;

// Each entry carries its column number as data, and code reads that data rather than the entry's
// place in the box. The entries are made once, from m_header, and later previews only move the
// selection.
QWidget* TImportPreviewDialog::CreateColumnBoxes() {
    const TLogWindowTexts& texts = LogTexts();
    auto* group = new QGroupBox(texts.PreviewColumns, this);
    auto* grid = new QGridLayout(group);
    for (int field = 0; field < kImportFieldCount; ++field) {
        auto* box = new QComboBox(group);
        // Has to be the first entry: ShowColumns falls back to index 0 when it finds no match.
        box->addItem(texts.PreviewNoColumn, -1);
        // Columns count from 0 in the data and from 1 on screen, so the file's first column reads
        // as 1 and is stored as 0.
        for (int column = 0; column < m_header.size(); ++column)
            box->addItem(FillLogText(texts.PreviewColumnChoice,
                                     {std::int64_t(column + 1), m_header[column]}),
                         column);
        // The signal activated comes only from the user's picks, not from setCurrentIndex; with
        // currentIndexChanged, ShowColumns would set off Refresh while a preview is being shown.
        connect(box, &QComboBox::activated, this, [this, field] { ChooseColumn(F(field)); });
        m_columns[std::size_t(field)] = box;
        const int row = field / kBoxColumns;
        // Each field takes two grid columns, label then box. Field 5 goes to row 2, with its label
        // in grid column 2 and its box in 3.
        const int column = field % kBoxColumns * 2;
        grid->addWidget(BuddyLabel(texts.*kFieldLabels[std::size_t(field)], box, group), row,
                        column);
        grid->addWidget(box, row, column + 1);
    }
    // Grid columns 1 and 3 hold the boxes; they share the spare width and the labels keep theirs.
    for (int column = 1; column < kBoxColumns * 2; column += 2)
        grid->setColumnStretch(column, 1);
    return group;
}

// Label, box and hint share one parent widget, so ShowDateOrder hides or shows them together.
QWidget* TImportPreviewDialog::CreateDateOrder() {
    const TLogWindowTexts& texts = LogTexts();
    m_dateOrderRow = new QWidget(this);
    auto* row = new QHBoxLayout(m_dateOrderRow);
    row->setContentsMargins(0, 0, 0, 0);
    m_dateOrder = new QComboBox(m_dateOrderRow);
    // Stands for no choice made; ChooseDateOrder turns the -1 back into an empty option.
    m_dateOrder->addItem(texts.PreviewChooseOrder, -1);
    m_dateOrder->addItem(texts.PreviewDayFirst, int(TDateOrder::DayFirst));
    m_dateOrder->addItem(texts.PreviewMonthFirst, int(TDateOrder::MonthFirst));
    connect(m_dateOrder, &QComboBox::activated, this, &TImportPreviewDialog::ChooseDateOrder);
    row->addWidget(BuddyLabel(texts.PreviewDateOrder, m_dateOrder, m_dateOrderRow));
    row->addWidget(m_dateOrder);
    auto* hint = new QLabel(texts.PreviewDateOrderNeeded, m_dateOrderRow);
    hint->setWordWrap(true);
    row->addWidget(hint, 1);
    return m_dateOrderRow;
}

QWidget* TImportPreviewDialog::CreateLists() {
    const TLogWindowTexts& texts = LogTexts();
    auto* lists = new QWidget(this);
    auto* layout = new QVBoxLayout(lists);
    layout->setContentsMargins(0, 0, 0, 0);
    m_vehicles = new QListWidget(lists);
    KeepShort(*m_vehicles);
    layout->addWidget(BuddyLabel(texts.PreviewVehicles, m_vehicles, lists));
    layout->addWidget(m_vehicles);

    m_rows = new QTableWidget(0, Count, lists);
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the next control instead of going from cell to cell.
    m_rows->setTabKeyNavigation(false);
    m_rows->setWordWrap(false);
    QStringList headers;
    for (QString TLogWindowTexts::*header : kRowHeaders)
        headers.append(texts.*header);
    m_rows->setHorizontalHeaderLabels(headers);
    m_rows->horizontalHeader()->setSectionResizeMode(Note, QHeaderView::Stretch);
    // Left without text here, as is the refused label below: both name counts that are set anew
    // with each preview.
    m_rowsLabel = BuddyLabel(QString(), m_rows, lists);
    layout->addWidget(m_rowsLabel);
    layout->addWidget(m_rows, 1);

    m_refused = new QListWidget(lists);
    KeepShort(*m_refused);
    m_refusedLabel = BuddyLabel(QString(), m_refused, lists);
    layout->addWidget(m_refusedLabel);
    layout->addWidget(m_refused);
    m_duplicates = new QLabel(lists);
    m_skipped = new QLabel(lists);
    layout->addWidget(m_duplicates);
    layout->addWidget(m_skipped);
    return lists;
}

// The import button gets its text in ShowPreview, because it names the number of rows.
void TImportPreviewDialog::CreateButtons() {
    m_import = new QPushButton(this);
    m_import->setDefault(true);
    connect(m_import, &QPushButton::clicked, this, &QDialog::accept);
    m_cancel = new QPushButton(ToQString(LoadResString(ResStr::SMsgDlgCancel)), this);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Down the dialog as it reads: the boxes across, then the lists, then the buttons.
void TImportPreviewDialog::SetTabOrder() {
    QList<QWidget*> order(m_columns.begin(), m_columns.end());
    // The date order box and the refused list keep their places even while hidden; Qt passes over
    // hidden controls when Tab is pressed.
    order += {m_dateOrder, m_vehicles, m_rows, m_refused, m_import, m_cancel};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Picking the "no column" entry stores -1 as the override instead of removing it, so PreviewImport
// is told of that choice too.
void TImportPreviewDialog::ChooseColumn(TImportField field) {
    m_options.ColumnOverrides.insert(field, ColumnBox(field).currentData().toInt());
    Refresh();
}

// Going back to the first entry clears an order chosen earlier, and the preview is worked out
// without one.
void TImportPreviewDialog::ChooseDateOrder() {
    const int order = m_dateOrder->currentData().toInt();
    m_options.AmbiguousDateOrder =
        order < 0 ? std::nullopt : std::optional<TDateOrder>(TDateOrder(order));
    Refresh();
}

// Starts from the whole source each time, with all choices made so far in m_options. m_header
// stays as it was, since the boxes were built from it.
void TImportPreviewDialog::Refresh() {
    m_preview = PreviewImport(m_source, m_target, m_options);
    ShowPreview();
}

void TImportPreviewDialog::ShowPreview() {
    const TLogWindowTexts& texts = LogTexts();
    m_kind->setText(FillLogText(texts.PreviewKind, {m_preview.KindName}));
    m_refusal->setVisible(m_preview.Refusal.has_value());
    if (m_preview.Refusal)
        m_refusal->setText(texts.PreviewRefusal + u'\n' + ImportProblemText(*m_preview.Refusal));
    ShowColumns();
    ShowDateOrder();
    ShowVehicles();
    ShowRows();
    ShowRefused();
    ShowCounts();
    m_import->setText(FillLogText(texts.PreviewImport, {std::int64_t(m_preview.RowCount)}));
    // A preview may be ready and still have no rows; there is nothing to import then, so the
    // button stays off.
    m_import->setEnabled(m_preview.Ready() && m_preview.RowCount > 0);
}

// Otherwise the table could stop short of kRowsShown although the file has more rows to show.
static_assert(TImportPreviewDialog::kRowsShown <= kImportRowsKept,
              "the preview keeps fewer rows than the table shows");

// A file whose columns cannot be read has no header: the boxes keep the user's choices.
void TImportPreviewDialog::ShowColumns() {
    if (m_preview.Header.isEmpty())
        return;
    for (int field = 0; field < kImportFieldCount; ++field) {
        QComboBox& box = *m_columns[std::size_t(field)];
        // A field without a column looks up -1 and finds entry 0; column 3 finds entry 4. A column
        // the box does not offer gives -1 from findData, which max turns into entry 0, so the box
        // is never left blank.
        box.setCurrentIndex(std::max(0, box.findData(m_preview.Columns.value(F(field), -1))));
    }
}

void TImportPreviewDialog::ShowDateOrder() {
    m_dateOrderRow->setVisible(m_preview.DateOrderAmbiguous);
    // Read from the options, not the preview, so a choice made earlier is still selected when the
    // row is shown again after being hidden.
    const int chosen = m_options.AmbiguousDateOrder ? int(*m_options.AmbiguousDateOrder) : -1;
    m_dateOrder->setCurrentIndex(std::max(0, m_dateOrder->findData(chosen)));
}

void TImportPreviewDialog::ShowVehicles() {
    const TLogWindowTexts& texts = LogTexts();
    m_vehicles->clear();
    for (const TImportVehicle& vehicle : m_preview.Vehicles)
        m_vehicles->addItem(
            FillLogText(vehicle.Exists ? texts.PreviewVehicleExisting : texts.PreviewVehicleNew,
                        {vehicle.Name, std::int64_t(vehicle.Rows)}));
}

void TImportPreviewDialog::ShowRows() {
    // The label gets both numbers: with 12 rows it is given 12 and 12, with 5000 it is given 20
    // and 5000.
    const qsizetype shown = std::min<qsizetype>(kRowsShown, m_preview.Rows.size());
    m_rowsLabel->setText(FillLogText(LogTexts().PreviewRows,
                                     {std::int64_t(shown), std::int64_t(m_preview.RowCount)}));
    // Drops the rows left over from a longer preview; those that remain get new items below.
    m_rows->setRowCount(int(shown));
    QStringList lines;
    for (int row = 0; row < shown; ++row) {
        const TImportRow& imported = m_preview.Rows[row];
        lines.append(QString::number(imported.Line));
        // The table owns its items and deletes the one a cell held before, so repeated previews
        // pile up nothing.
        for (int column = 0; column < Count; ++column)
            m_rows->setItem(row, column, new QTableWidgetItem(RowCell(imported.FillUp, column)));
    }
    // Each row under its line in the file.
    m_rows->setVerticalHeaderLabels(lines);
    // Last, so that the widths are measured on the new cells.
    m_rows->resizeColumnsToContents();
}

void TImportPreviewDialog::ShowRefused() {
    const bool any = m_preview.RefusedCount > 0;
    m_refusedLabel->setVisible(any);
    m_refused->setVisible(any);
    // Counted whole; listed as far as the preview keeps them.
    m_refusedLabel->setText(
        FillLogText(LogTexts().PreviewRefused, {std::int64_t(m_preview.RefusedCount)}));
    m_refused->clear();
    for (const TCsvProblem& problem : m_preview.Refused)
        m_refused->addItem(ImportProblemText(problem));
}

void TImportPreviewDialog::ShowCounts() {
    const TLogWindowTexts& texts = LogTexts();
    m_duplicates->setText(
        FillLogText(texts.PreviewDuplicates, {std::int64_t(m_preview.DuplicateCount)}));
    // Going through the map yields its values, the rows skipped under each key. Counts of 3 and 2
    // give 5, shown with the two keys joined by a comma. With none skipped the label is hidden,
    // while the duplicates label stays even at 0.
    int skipped = 0;
    for (const int rows : m_preview.Skipped)
        skipped += rows;
    m_skipped->setVisible(skipped > 0);
    m_skipped->setText(FillLogText(texts.PreviewSkipped,
                                   {std::int64_t(skipped), m_preview.Skipped.keys().join(u", ")}));
}

// After the swap the parameter holds the previous runner, so a caller can keep it and put it back
// later.
TImportPreviewRunner SetImportPreviewRunner(TImportPreviewRunner runner) {
    std::swap(g_runner, runner);
    return runner;
}

// A runner that is set takes over entirely: exec is not called here, and its result alone decides
// whether the import goes ahead.
bool RunImportPreview(TImportPreviewDialog& dialog) {
    return g_runner ? g_runner(dialog) : dialog.exec() == QDialog::Accepted;
}
