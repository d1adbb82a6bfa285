/*
 * Wraps a QLineEdit, which holds the text and the read-only state itself; nothing is mirrored
 * here, and its change signal is passed on as OnChange.
 */
#include "toolkit/TEdit.h"

#include <QLineEdit>

TEdit::TEdit(TComponent* owner) : TWinControl(owner, new QLineEdit) {
    InitDefaults(clWindow, false);
    SetTabStop(true);
    SetBounds(0, 0, 121, 21);
    connect(LineEdit(), &QLineEdit::textChanged, this, [this] { DispatchNotify(OnChange, this); });
}

QLineEdit* TEdit::LineEdit() const {
    return static_cast<QLineEdit*>(Widget());
}

QString TEdit::GetControlText() const {
    return LineEdit()->text();
}

void TEdit::SetControlText(const QString& text) {
    // Setting an equal text would still move the cursor and drop the selection and undo history.
    if (text != LineEdit()->text())
        LineEdit()->setText(text);
}

bool TEdit::ReadOnly() const {
    return LineEdit()->isReadOnly();
}

void TEdit::SetReadOnly(bool readOnly) {
    LineEdit()->setReadOnly(readOnly);
}
