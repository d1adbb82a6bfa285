/*
 * Shows four drop-down boxes, filled from the unit, currency and consumption form lists, and turns
 * the chosen entries back into values. Each entry carries its value as item data, an enum's number
 * or a currency code, so the translated text is never parsed. The constructor fills the boxes and
 * selects the current values; Units and Form read the selection whenever they are called. Nothing
 * is stored here: the caller applies the values once the dialog has been accepted.
 */
#include "calculator/VehicleUnitsDialog.h"

#include "calculator/logwindowhost/LogWindowTexts.h"
#include "fuellog/units/Currency.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// A box of every member of a unit's enum, each named in the user's language, with the
// member's index as its data.
template <typename TUnit>
QComboBox* UnitBox(QWidget* parent, const QList<TUnit>& members,
                   QString (*named)(const TLogWindowTexts&, TUnit), TUnit chosen) {
    auto* box = new QComboBox(parent);
    for (const TUnit member : members)
        box->addItem(named(LogTexts(), member), int(member));
    // The entries must be in the box before this search. findData gives -1 for a value that is not
    // among the members, which leaves the box with nothing selected.
    box->setCurrentIndex(box->findData(int(chosen)));
    return box;
}

// Every value other than Mile is named as kilometres.
QString DistanceName(const TLogWindowTexts& texts, TDistanceUnit unit) {
    return unit == TDistanceUnit::Mile ? texts.UnitMiles : texts.UnitKilometres;
}

QString FuelName(const TLogWindowTexts& texts, TFuelUnit unit) {
    switch (unit) {
    case TFuelUnit::UsGallon:
        return texts.UnitUsGallons;
    case TFuelUnit::ImperialGallon:
        return texts.UnitImperialGallons;
    default:
        return texts.UnitLitres;
    }
}

// The symbols say it in every language.
QString FormName(const TLogWindowTexts&, TConsumptionForm form) {
    // The texts go unused, but the parameter has to stay: UnitBox takes a naming function of
    // exactly this signature.
    return UnitSymbol(form);
}

// "EUR (€)"; the code alone where the symbol is the code.
QComboBox* CurrencyChoice(QWidget* parent, const QString& chosen) {
    auto* box = new QComboBox(parent);
    // This entry has to stay first, as index 0 is the fallback of the selection below.
    box->addItem(LogTexts().NoCurrency, QString());
    for (const QString& code : CurrencyCodes()) {
        const QString symbol = CurrencySymbol(code);
        box->addItem(symbol == code ? code : QStringLiteral("%1 (%2)").arg(code, symbol), code);
    }
    // A code that is not in the list gives -1, which max turns into 0: the box then shows no
    // currency, and Units returns that entry's empty code.
    box->setCurrentIndex(std::max(0, box->findData(chosen)));
    return box;
}

} // namespace

TVehicleUnitsDialog::TVehicleUnitsDialog(const QString& vehicle, const TVehicleUnits& units,
                                         TConsumptionForm form, QWidget* parent)
    : QDialog(parent) {
    const TLogWindowTexts& texts = LogTexts();
    setWindowTitle(FillLogText(texts.UnitsCaption, {vehicle}));
    m_distance = UnitBox(this, AllDistanceUnits(), &DistanceName, units.Distance);
    m_fuel = UnitBox(this, AllFuelUnits(), &FuelName, units.Fuel);
    m_currency = CurrencyChoice(this, units.Currency);
    m_form = UnitBox(this, AllConsumptionForms(), &FormName, form);

    auto* layout = new QFormLayout(this);
    const auto row = [&](const QString& label, QComboBox* box) {
        auto* caption = new QLabel(label, this);
        // With a buddy set, the shortcut key in the label's text moves the focus to the box beside
        // it.
        caption->setBuddy(box);
        layout->addRow(caption, box);
    };
    row(texts.UnitsDistance, m_distance);
    row(texts.UnitsFuel, m_fuel);
    row(texts.UnitsCurrency, m_currency);
    row(texts.UnitsConsumption, m_form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
}

// The braces fill TVehicleUnits by position: distance, fuel, currency. The casts undo the int
// conversion made in UnitBox.
TVehicleUnits TVehicleUnitsDialog::Units() const {
    return {TDistanceUnit(m_distance->currentData().toInt()),
            TFuelUnit(m_fuel->currentData().toInt()), m_currency->currentData().toString()};
}

TConsumptionForm TVehicleUnitsDialog::Form() const {
    return TConsumptionForm(m_form->currentData().toInt());
}
