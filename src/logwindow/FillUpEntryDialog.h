#pragma once

#include "fuellog/FillUp.h"
#include "fuellog/LogEntry.h"

#include <QDate>
#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class TFuelLog;

// One fill-up entered as a fuel tracker asks for it, for the log window's vehicle: the date
// (today at first), the one odometer reading at the pump, the fuel, the price per unit or the
// total, full or partial, whether a fill-up before it was missed, and a note. Numbers are
// typed in the user's decimal mark and kept as typed. Either price gives the other with the
// fuel; a total the user typed is never replaced by the product.
//
// Save (the default button, Enter) writes it to the log (TFuelLog::AddReading) and closes the
// dialog. A field it cannot save is marked with the reason beside it and takes the focus; a
// reading that does not fit between the vehicle's fills names the fill it meets. The dialog
// then stays open with everything typed, as it does when the log refuses or is in use (asked
// to retry). Esc cancels, writing nothing.
class TFillUpEntryDialog : public QDialog {
    Q_OBJECT

public:
    // The fields that are numbers, each with the place for its problem.
    enum class TNumberField { Odometer, Fuel, PricePerUnit, Total };
    static constexpr int kNumberFields = 4;

    // `log` must outlive the dialog.
    TFillUpEntryDialog(TFuelLog& log, QString vehicle, QWidget* parent = nullptr);
    ~TFillUpEntryDialog() override;

    // Checks every field and, when all are right, records the fill-up and accepts.
    void Save();
    // The Id of the fill-up recorded, once saved.
    std::optional<qint64> SavedId() const { return m_savedId; }

    // The controls, for driving the dialog as a user would.
    QLineEdit& DateEdit() const { return *m_date; }
    const QLabel& DateProblemLabel() const { return *m_dateProblem; }
    QLineEdit& NumberEdit(TNumberField field) const { return *m_numbers[Index(field)]; }
    QCheckBox& FullBox() const { return *m_full; }
    QCheckBox& MissedBox() const { return *m_missed; }
    QLineEdit& NoteEdit() const { return *m_note; }
    QPushButton& SaveButton() const { return *m_save; }
    QPushButton& CancelButton() const { return *m_cancel; }
    // Why a field was not saved; empty while it is right.
    const QLabel& ProblemLabel(TNumberField field) const { return *m_problems[Index(field)]; }
    // The unit shown after a number.
    const QLabel& UnitLabel(TNumberField field) const { return *m_units[Index(field)]; }

private:
    static std::size_t Index(TNumberField field) { return std::size_t(field); }
    void CreateFields(QGridLayout& grid);
    void AddNumberRow(QGridLayout& grid, int row, TNumberField field, const QString& label,
                      const QString& unit);
    void CreateButtons(QGridLayout& grid, int row);
    void PriceEdited();
    void TotalEdited();
    void DeriveMoney();
    bool CheckFields();
    std::optional<QString> FieldProblem(TNumberField field) const;
    void ShowProblem(TNumberField field, const QString& problem);
    void ShowProblem(QLineEdit& edit, QLabel& label, const QString& problem);
    QLabel* ProblemLabel();
    QDate EnteredDate() const;
    TFillUp Entered() const;
    bool Record(const TFillUp& fillUp);
    std::optional<TReadingConflict> ConflictNow(const TFillUp& fillUp) const;
    QString ConflictText(const TReadingConflict& conflict) const;

    TFuelLog& m_log;
    QString m_vehicle;
    QString m_currency;
    // Typed by the user, not filled in from the other price: never replaced.
    bool m_priceTyped = false;
    bool m_totalTyped = false;
    std::optional<qint64> m_savedId;

    QLineEdit* m_date = nullptr;
    QLabel* m_dateProblem = nullptr;
    std::array<QLineEdit*, kNumberFields> m_numbers{};
    std::array<QLabel*, kNumberFields> m_units{};
    std::array<QLabel*, kNumberFields> m_problems{};
    QCheckBox* m_full = nullptr;
    QCheckBox* m_missed = nullptr;
    QLineEdit* m_note = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
};

// How the log window shows the dialog: modal to the window by default. Replaceable, as the
// import preview's runner is, so that tests drive the dialog and never block on a modal loop.
// True when the fill-up was saved.
using TFillUpEntryRunner = std::function<bool(TFillUpEntryDialog&)>;

// Replaces the runner; an empty one restores the modal dialog. Returns the previous.
TFillUpEntryRunner SetFillUpEntryRunner(TFillUpEntryRunner runner);

bool RunFillUpEntry(TFillUpEntryDialog& dialog);
