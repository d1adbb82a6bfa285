#pragma once

#include "toolkit/TWinControl.h"

class QGroupBox;

// A framed box with an optional caption that holds child controls.
class TGroupBox : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TGroupBox(TComponent* owner);

protected:
    QString GetControlText() const override;
    void SetControlText(const QString& text) override;

private:
    QGroupBox* GroupBox() const;
};
