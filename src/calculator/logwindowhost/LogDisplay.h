#pragma once

#include "fuellog/units/Units.h"

#include <QObject>

// What the views of the log share beyond their texts: the form consumption is shown in,
// chosen once for every vehicle. The main window reads it from the settings file at start and
// keeps it there; the Log page, the log window and its chart follow it when it changes.
class TLogDisplay : public QObject {
    Q_OBJECT

public:
    TConsumptionForm ConsumptionForm() const { return m_form; }
    void SetConsumptionForm(TConsumptionForm form);

signals:
    void Changed();

private:
    TConsumptionForm m_form = TConsumptionForm::LitresPer100Km;
};

TLogDisplay& LogDisplay();
