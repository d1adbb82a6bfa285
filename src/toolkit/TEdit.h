#pragma once

#include "toolkit/Events.h"
#include "toolkit/TWinControl.h"

class QLineEdit;

// A single-line edit field. OnChange fires on every change of the text, typed or set by the
// program, and not when the text is set to what it already holds. A read-only edit keeps its
// text selectable and stays a Tab stop.
class TEdit : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)

public:
    explicit TEdit(TComponent* owner);

    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);

    TNotifyEvent OnChange;

protected:
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
    QString GetControlText() const override;
    void SetControlText(const QString& text) override;

private:
    QLineEdit* LineEdit() const;
};
