/*
 * Wraps a Qt group box and answers layout questions by asking the widget's style. The geometry is
 * computed from the control's own Width, Height and Font.
 */
#include "toolkit/controls/TGroupBox.h"

#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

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

QRect TGroupBox::CaptionRect() const {
    QGroupBox* box = GroupBox();
    QStyleOptionGroupBox option;
    option.initFrom(box);
    // Replaces the rectangle and, next, the font metrics that initFrom took from the widget.
    option.rect = QRect(0, 0, Width(), Height());
    option.fontMetrics = QFontMetrics(Font()->ToQFont());
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                        box);
}

// A caption starting at 9 in a box 185 wide leaves 167; a negative start counts as 0, so the room
// never exceeds the width.
int TGroupBox::CaptionRoom() const {
    return Width() - 2 * std::max(0, CaptionRect().left());
}

// With a frame width of 1, a 185 x 105 box gives 183 x 104 at 1, 0.
QRect TGroupBox::ChildArea() const {
    QGroupBox* box = GroupBox();
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    return QRect(0, 0, Width(), Height()).marginsRemoved({frame, 0, frame, frame});
}
