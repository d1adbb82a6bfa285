#include "logwindow/FillUpEntryDialog.h"

#include "calculator/logwindowhost/LogInUse.h"
#include "calculator/logwindowhost/LogNumbers.h"
#include "calculator/logwindowhost/LogWindowTexts.h"
#include "common/DecimalSeparator.h"
#include "common/ParseNumber.h"
#include "fuellog/TFuelLog.h"
#include "fuellog/units/Currency.h"
#include "toolkit/Dialogs.h"
#include "toolkit/files/QtText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <utility>

namespace {

// A field never narrower than a date or a long reading, whatever a reason beside it takes.
void KeepWidth(QLineEdit& edit) {
    constexpr int kLeastChars = 12;
    edit.setMinimumWidth(edit.fontMetrics().averageCharWidth() * kLeastChars);
}

TFillUpEntryRunner g_runner;

using TField = TFillUpEntryDialog::TNumberField;

// The grid's columns: label, field, unit, problem.
enum TColumn { LabelColumn, FieldColumn, UnitColumn, ProblemColumn };

QLabel* BuddyLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// A number as typed in the user's decimal mark; nothing for an empty field or one that holds
// no finite number.
std::optional<double> TypedValue(const QString& text) {
    const std::optional<long double> value = ParseNumber(AsU16(text), DecimalSeparator());
    if (!value || !std::isfinite(double(*value)))
        return std::nullopt;
    return double(*value);
}

bool IsBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

} // namespace

TFillUpEntryDialog::TFillUpEntryDialog(TFuelLog& log, QString vehicle, QWidget* parent)
    : QDialog(parent), m_log(log), m_vehicle(std::move(vehicle)) {
    setWindowModality(Qt::WindowModal);
    setWindowTitle(FillLogText(LogTexts().EntryCaption, {m_vehicle}));
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(ProblemColumn, 1);
    CreateFields(*grid);
    CreateButtons(*grid, grid->rowCount());
    connect(&NumberEdit(TField::Fuel), &QLineEdit::textEdited, this,
            &TFillUpEntryDialog::DeriveMoney);
    connect(&NumberEdit(TField::PricePerUnit), &QLineEdit::textEdited, this,
            &TFillUpEntryDialog::PriceEdited);
    connect(&NumberEdit(TField::Total), &QLineEdit::textEdited, this,
            &TFillUpEntryDialog::TotalEdited);
    NumberEdit(TField::Odometer).setFocus();
}

TFillUpEntryDialog::~TFillUpEntryDialog() = default;

// In reading order, which is also the order Tab takes: each control is made after the one
// before it.
void TFillUpEntryDialog::CreateFields(QGridLayout& grid) {
    const TLogWindowTexts& texts = LogTexts();
    const TVehicleUnits units = m_log.VehicleUnits(m_vehicle);
    m_currency = units.Currency;
    const QString money = MoneySymbol(m_currency);

    // Typed whole as the table shows dates, year-month-day: a history is entered from the
    // keyboard one date after another, which a field of spin sections makes a puzzle.
    m_date = new QLineEdit(QDate::currentDate().toString(Qt::ISODate), this);
    KeepWidth(*m_date);
    m_dateProblem = ProblemLabel();
    grid.addWidget(BuddyLabel(texts.EntryDate, m_date, this), 0, LabelColumn);
    grid.addWidget(m_date, 0, FieldColumn);
    grid.addWidget(m_dateProblem, 0, ProblemColumn);
    AddNumberRow(grid, 1, TField::Odometer, texts.EntryOdometer, UnitSymbol(units.Distance));
    AddNumberRow(grid, 2, TField::Fuel, texts.EntryFuel, UnitSymbol(units.Fuel));
    AddNumberRow(grid, 3, TField::PricePerUnit, texts.EntryPricePerUnit, money);
    AddNumberRow(grid, 4, TField::Total, texts.EntryTotal, money);
    m_full = new QCheckBox(this);
    m_full->setChecked(true);
    grid.addWidget(BuddyLabel(texts.EntryFull, m_full, this), 5, LabelColumn);
    grid.addWidget(m_full, 5, FieldColumn);
    m_missed = new QCheckBox(this);
    grid.addWidget(BuddyLabel(texts.EntryMissed, m_missed, this), 6, LabelColumn);
    grid.addWidget(m_missed, 6, FieldColumn);
    m_note = new QLineEdit(this);
    grid.addWidget(BuddyLabel(texts.EntryNote, m_note, this), 7, LabelColumn);
    grid.addWidget(m_note, 7, FieldColumn, 1, ProblemColumn);
}

void TFillUpEntryDialog::AddNumberRow(QGridLayout& grid, int row, TNumberField field,
                                      const QString& label, const QString& unit) {
    auto* edit = new QLineEdit(this);
    KeepWidth(*edit);
    m_numbers[Index(field)] = edit;
    m_units[Index(field)] = new QLabel(unit, this);
    QLabel* problem = ProblemLabel();
    m_problems[Index(field)] = problem;
    grid.addWidget(BuddyLabel(label, edit, this), row, LabelColumn);
    grid.addWidget(edit, row, FieldColumn);
    grid.addWidget(m_units[Index(field)], row, UnitColumn);
    grid.addWidget(problem, row, ProblemColumn);
}

QLabel* TFillUpEntryDialog::ProblemLabel() {
    auto* problem = new QLabel(this);
    problem->setForegroundRole(QPalette::Link); // stands out in light and dark themes alike
    return problem;
}

void TFillUpEntryDialog::CreateButtons(QGridLayout& grid, int row) {
    const TLogWindowTexts& texts = LogTexts();
    m_save = new QPushButton(texts.EntrySave, this);
    m_cancel = new QPushButton(texts.EntryCancel, this);
    m_save->setDefault(true);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_save, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    connect(m_save, &QPushButton::clicked, this, &TFillUpEntryDialog::Save);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    grid.addWidget(buttons, row, LabelColumn, 1, ProblemColumn + 1);
}

void TFillUpEntryDialog::PriceEdited() {
    m_priceTyped = !IsBlank(NumberEdit(TField::PricePerUnit).text());
    DeriveMoney();
}

void TFillUpEntryDialog::TotalEdited() {
    m_totalTyped = !IsBlank(NumberEdit(TField::Total).text());
    DeriveMoney();
}

// Fills the price the user did not type from the one typed and the fuel; with both typed,
// both stay as they are, so a typed total wins over the product.
void TFillUpEntryDialog::DeriveMoney() {
    const std::optional<double> fuel = TypedValue(NumberEdit(TField::Fuel).text());
    const std::optional<double> price = TypedValue(NumberEdit(TField::PricePerUnit).text());
    const std::optional<double> total = TypedValue(NumberEdit(TField::Total).text());
    if (m_totalTyped && !m_priceTyped)
        NumberEdit(TField::PricePerUnit)
            .setText(fuel && *fuel > 0 && total ? ShownPrice(*total / *fuel) : QString());
    else if (m_priceTyped && !m_totalTyped)
        NumberEdit(TField::Total)
            .setText(fuel && price ? ShownMoney(*fuel * *price, m_currency) : QString());
    else if (!m_priceTyped && !m_totalTyped) {
        NumberEdit(TField::PricePerUnit).clear();
        NumberEdit(TField::Total).clear();
    }
}

void TFillUpEntryDialog::Save() {
    if (!CheckFields())
        return;
    const TFillUp fillUp = Entered();
    if (Record(fillUp))
        accept();
}

// Marks every field that cannot be saved; the focus goes to the first of them.
bool TFillUpEntryDialog::CheckFields() {
    QLineEdit* first = nullptr;
    const QString date = m_date->text().trimmed();
    const bool dateRight = EnteredDate().isValid();
    ShowProblem(*m_date, *m_dateProblem,
                dateRight ? QString() : FillLogText(LogTexts().BadDate, {date}));
    if (!dateRight)
        first = m_date;
    for (int i = 0; i < kNumberFields; ++i) {
        const auto field = TNumberField(i);
        const std::optional<QString> problem = FieldProblem(field);
        ShowProblem(field, problem.value_or(QString()));
        if (problem && first == nullptr)
            first = &NumberEdit(field);
    }
    if (first != nullptr)
        first->setFocus();
    return first == nullptr;
}

std::optional<QString> TFillUpEntryDialog::FieldProblem(TNumberField field) const {
    const TLogWindowTexts& texts = LogTexts();
    const QString text = NumberEdit(field).text();
    const bool required = field == TField::Odometer || field == TField::Fuel;
    if (IsBlank(text))
        return required ? std::optional(texts.EntryRequired) : std::nullopt;
    const std::optional<double> value = TypedValue(text);
    if (!value)
        return texts.EntryNotANumber;
    if (field == TField::Fuel && !(*value > 0))
        return texts.EntryNotAboveZero;
    if (*value < 0)
        return texts.EntryNegative;
    return std::nullopt;
}

void TFillUpEntryDialog::ShowProblem(TNumberField field, const QString& problem) {
    ShowProblem(NumberEdit(field), *m_problems[Index(field)], problem);
}

// The date as typed, when it is one: year-month-day and nothing else.
QDate TFillUpEntryDialog::EnteredDate() const {
    const QString text = m_date->text().trimmed();
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() && date.toString(Qt::ISODate) == text ? date : QDate();
}

void TFillUpEntryDialog::ShowProblem(QLineEdit& edit, QLabel& label, const QString& problem) {
    label.setText(problem);
    edit.setAccessibleDescription(problem);
    // On one line, so that it never hides its end: the dialog grows to show it whole.
    if (layout() != nullptr) {
        layout()->activate();
        resize(size().expandedTo(sizeHint()));
    }
}

// The fields as typed, each number's text kept beside its value; a price left empty is none.
TFillUp TFillUpEntryDialog::Entered() const {
    const auto number = [this](TNumberField field) {
        const QString text = NumberEdit(field).text();
        return TLogNumber{IsBlank(text) ? QString() : text, TypedValue(text).value_or(0)};
    };
    TFillUp fillUp;
    fillUp.Vehicle = m_vehicle;
    fillUp.Date = EnteredDate();
    fillUp.EndOdometer = number(TField::Odometer);
    fillUp.Fuel = number(TField::Fuel);
    fillUp.PricePerUnit = number(TField::PricePerUnit);
    fillUp.Total = number(TField::Total);
    fillUp.Partial = !m_full->isChecked();
    fillUp.Missed = m_missed->isChecked();
    fillUp.Note = m_note->text();
    return fillUp;
}

// Writes the fill-up, or shows why it was not written; true once written. The reading is
// checked before, and again when the log refuses it: another window may have recorded a fill
// meanwhile.
bool TFillUpEntryDialog::Record(const TFillUp& fillUp) {
    const double reading = fillUp.EndOdometer.Value;
    std::optional<TReadingConflict> conflict;
    try {
        const bool ran = RetryWhileLogInUse(
            [&] {
                conflict = m_log.CheckReading(m_vehicle, fillUp.Date, reading);
                if (!conflict)
                    m_savedId = m_log.AddReading(fillUp);
            },
            windowTitle());
        if (!ran)
            return false; // cancelled: everything typed stays for another try
    } catch (const EFuelLogError& error) {
        if (error.Fault() == TLogFault::BadValue)
            conflict = ConflictNow(fillUp);
        if (!conflict) {
            ShowMessageBox(error.MessageText(), windowTitle(), TMsgDlgType::mtError,
                           {TMsgDlgBtn::mbOK});
            return false;
        }
    }
    if (conflict) {
        ShowProblem(TField::Odometer, ConflictText(*conflict));
        NumberEdit(TField::Odometer).setFocus();
        return false;
    }
    return m_savedId.has_value();
}

// The conflict the log holds now, when it can still be read.
std::optional<TReadingConflict> TFillUpEntryDialog::ConflictNow(const TFillUp& fillUp) const {
    try {
        return m_log.CheckReading(m_vehicle, fillUp.Date, fillUp.EndOdometer.Value);
    } catch (const EFuelLogError&) {
        return std::nullopt; // the error at hand is shown instead
    }
}

QString TFillUpEntryDialog::ConflictText(const TReadingConflict& conflict) const {
    const TLogWindowTexts& texts = LogTexts();
    const bool above = conflict.MustBe == TReadingConflict::TSide::Above;
    return FillLogText(
        above ? texts.EntryReadingAbove : texts.EntryReadingBelow,
        {ShownDistance(conflict.Reading.Value), conflict.Date.toString(Qt::ISODate)});
}

TFillUpEntryRunner SetFillUpEntryRunner(TFillUpEntryRunner runner) {
    std::swap(g_runner, runner);
    return runner;
}

bool RunFillUpEntry(TFillUpEntryDialog& dialog) {
    return g_runner ? g_runner(dialog) : dialog.exec() == QDialog::Accepted;
}
