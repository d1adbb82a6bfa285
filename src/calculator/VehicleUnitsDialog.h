#pragma once

#include "fuellog/units/Units.h"
#include "fuellog/units/VehicleUnits.h"

#include <QDialog>
#include <QString>

class QComboBox;

// The units and currency of one vehicle, and the form consumption is shown in for every
// vehicle, chosen in one dialog: a vehicle's numbers keep what was typed, these say what it
// was typed in. Every control is reached by its label's key; Enter takes the choice.
class TVehicleUnitsDialog : public QDialog {
    Q_OBJECT

public:
    TVehicleUnitsDialog(const QString& vehicle, const TVehicleUnits& units, TConsumptionForm form,
                        QWidget* parent = nullptr);

    TVehicleUnits Units() const;
    TConsumptionForm Form() const;

    QComboBox& DistanceBox() const { return *m_distance; }
    QComboBox& FuelBox() const { return *m_fuel; }
    QComboBox& CurrencyBox() const { return *m_currency; }
    QComboBox& FormBox() const { return *m_form; }

private:
    QComboBox* m_distance = nullptr;
    QComboBox* m_fuel = nullptr;
    QComboBox* m_currency = nullptr;
    QComboBox* m_form = nullptr;
};
