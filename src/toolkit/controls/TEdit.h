#pragma once

#include "toolkit/components/Events.h"
#include "toolkit/controls/TWinControl.h"

class QLineEdit;

// A single-line edit field. OnChange fires on every change of the text, typed or set by the
// program, and not when the text is set to what it already holds. A read-only edit keeps its
// text selectable and stays a Tab stop.
//
// The field holds one line, as a desktop text field does: a text that enters it with line
// breaks (pasted, dropped or set) loses them and the blanks around them before anyone sees
// it, so OnChange never fires for a text with a line break.
class TEdit : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)

public:
    explicit TEdit(TComponent* owner);

    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);

    // `text` without its line breaks (CR, LF, vertical tab, form feed, NEL and the Unicode
    // line and paragraph separators) and the spaces and tabs next to them; the lines are
    // joined with nothing between them.
    static QString SingleLine(const QString& text);

    TNotifyEvent OnChange;
    // Enter or keypad Enter was pressed while the field has the focus.
    TNotifyEvent OnReturnPressed;

protected:
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
    QString GetControlText() const override;
    void SetControlText(const QString& text) override;

private:
    QLineEdit* LineEdit() const;

    QString m_announcedText; // the text of the last OnChange
};
