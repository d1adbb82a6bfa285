/*
 * Wraps a QGroupBox and keeps the control's text as the box's title, with no copy of its own.
 */
#include "toolkit/TGroupBox.h"

#include <QGroupBox>

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner, new QGroupBox) {
    InitDefaults(clBtnFace, true);
    SetBounds(0, 0, 185, 105);
}

QGroupBox* TGroupBox::GroupBox() const {
    return static_cast<QGroupBox*>(Widget());
}

QString TGroupBox::GetControlText() const {
    return GroupBox()->title();
}
void TGroupBox::SetControlText(const QString& text) {
    GroupBox()->setTitle(text);
}
