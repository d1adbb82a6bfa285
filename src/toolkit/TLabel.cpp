/*
 * Wraps a QLabel and, while AutoSize is on, fits its bounds to the text after each change of
 * caption, font or AutoSize.
 */
#include "toolkit/TLabel.h"

#include <QLabel>

TLabel::TLabel(TComponent* owner) : TControl(owner, new QLabel) {
    // Otherwise QLabel would guess the format and render a caption that looks like markup as rich
    // text.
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
    AdjustSize();
}

void TLabel::SetAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    AdjustSize();
}

void TLabel::AdjustSize() {
    if (!m_autoSize)
        return;
    // Font mirrors the parent's font while ParentFont holds, so it is the one drawn with.
    const QSize size = QFontMetrics(Font()->ToQFont()).size(0, Label()->text());
    SetBounds(Left(), Top(), size.width(), size.height());
}
