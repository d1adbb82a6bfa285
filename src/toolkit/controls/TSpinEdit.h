#pragma once

#include "toolkit/components/Events.h"
#include "toolkit/controls/TWinControl.h"

class QSpinBox;

// A field for a whole number between MinValue and MaxValue, typed or stepped with the arrow
// keys, the mouse wheel or its arrow buttons. OnChange fires for every new value the user
// gives it, as it is typed, and never when the program sets the value or the range, so a
// handler may set the value without firing itself.
class TSpinEdit : public TWinControl {
    Q_OBJECT

public:
    explicit TSpinEdit(TComponent* owner);
    ~TSpinEdit() override;

    int MinValue() const;
    int MaxValue() const;
    // The value is kept within the new range.
    void SetRange(int minValue, int maxValue);
    int Value() const;
    // A value outside the range is taken to its nearest end.
    void SetValue(int value);

    TNotifyEvent OnChange;

protected:
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }

private:
    QSpinBox* SpinBox() const;

    bool m_settingByProgram = false;
};
