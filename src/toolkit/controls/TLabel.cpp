#include "toolkit/controls/TLabel.h"

#include <QLabel>

TLabel::TLabel(TComponent* owner) : TControl(owner, new QLabel) {
    Label()->setTextFormat(Qt::PlainText);
    Label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    InitDefaults(clBtnFace, true);
}

QLabel* TLabel::Label() const {
    return static_cast<QLabel*>(Widget());
}

QString TLabel::GetControlText() const {
    return Label()->text();
}

void TLabel::SetControlText(const QString& text) {
    Label()->setText(text);
    m_textSize.reset();
    AdjustSize();
    NameFocusControl();
}

void TLabel::SetFocusControl(TControl* control) {
    m_named = control != nullptr ? control->Widget() : nullptr;
    NameFocusControl();
}

// Through the accessible name rather than as QLabel's buddy, which would take an "&" of a
// translated caption for a mnemonic and draw it otherwise.
void TLabel::NameFocusControl() {
    if (m_named)
        m_named->setAccessibleName(Label()->text());
}

void TLabel::FontChanged() {
    m_textSize.reset();
    AdjustSize();
}

QSize TLabel::TextSize() const {
    // Font mirrors the parent's font while ParentFont holds, so it is the one drawn with.
    if (!m_textSize)
        m_textSize = QFontMetrics(Font()->ToQFont()).size(0, Label()->text());
    return *m_textSize;
}

void TLabel::SetAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    AdjustSize();
}

void TLabel::AdjustSize() {
    if (!m_autoSize)
        return;
    const QSize size = TextSize();
    SetBounds(Left(), Top(), size.width(), size.height());
}
