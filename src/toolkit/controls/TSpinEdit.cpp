/*
 * Wraps a QSpinBox, which holds the value and the range, and passes its value changes on to
 * OnChange unless a flag marks them as made by the program.
 */
#include "toolkit/controls/TSpinEdit.h"

#include <QSpinBox>

#include <utility>

TSpinEdit::TSpinEdit(TComponent* owner) : TWinControl(owner, new QSpinBox) {
    InitDefaults(clWindow, false);
    SetTabStop(true);
    SetBounds(0, 0, 65, 21);
    connect(SpinBox(), &QSpinBox::valueChanged, this, [this] {
        if (!m_settingByProgram)
            DispatchNotify(OnChange, this);
    });
}

// The widget goes with the base part: nothing it reports while it goes may reach this part,
// already gone then.
TSpinEdit::~TSpinEdit() {
    disconnect(SpinBox(), nullptr, this, nullptr);
}

QSpinBox* TSpinEdit::SpinBox() const {
    return static_cast<QSpinBox*>(Widget());
}

int TSpinEdit::MinValue() const {
    return SpinBox()->minimum();
}

int TSpinEdit::MaxValue() const {
    return SpinBox()->maximum();
}

void TSpinEdit::SetRange(int minValue, int maxValue) {
    // The signal arrives inside the call below, while the flag is set. Restoring the former state
    // instead of false keeps an outer SetRange or SetValue silent after a nested one returns.
    const bool wasSetting = std::exchange(m_settingByProgram, true);
    SpinBox()->setRange(minValue, maxValue);
    m_settingByProgram = wasSetting;
}

int TSpinEdit::Value() const {
    return SpinBox()->value();
}

void TSpinEdit::SetValue(int value) {
    const bool wasSetting = std::exchange(m_settingByProgram, true);
    SpinBox()->setValue(value);
    m_settingByProgram = wasSetting;
}
