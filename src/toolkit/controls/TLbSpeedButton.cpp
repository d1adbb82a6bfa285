#include "toolkit/controls/TLbSpeedButton.h"

#include "toolkit/Graphics.h"

#include <QAbstractButton>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOption>
#include <QStyleOptionButton>

#include <cmath>

namespace {

// A picture's extent in logical pixels: all of the device pixels it covers.
int LogicalSize(int devicePixels, qreal devicePixelRatio) {
    return static_cast<int>(std::ceil(devicePixels / devicePixelRatio));
}

// Between the picture and the caption.
constexpr int kGlyphSpacing = 4;

} // namespace

// The widget that draws the button and reports the mouse.
class TLbButtonWidget : public QAbstractButton {
public:
    explicit TLbButtonWidget(TLbSpeedButton* button) : m_button(button) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

    // A disabled button cannot be pressed, so it never looks as if it could.
    bool Hot() const { return m_hot && isEnabled(); }

protected:
    void enterEvent(QEnterEvent* event) override {
        m_hot = true;
        update();
        QAbstractButton::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override {
        m_hot = false;
        update();
        QAbstractButton::leaveEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (!m_button->TabStop())
            event->ignore();
        else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            click();
        else
            QAbstractButton::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        if (m_button->TabStop())
            QAbstractButton::keyReleaseEvent(event);
        else
            event->ignore();
    }
    void paintEvent(QPaintEvent*) override;

private:
    QColor DisabledCaptionColor() const;
    QPixmap DisabledGlyph() const;

    TLbSpeedButton* m_button;
    bool m_hot = false;
};

// Half way from the caption's colour to the background: a disabled button looks disabled in
// every palette, even one whose disabled text colour is its normal one, as a caption colour
// set for the control makes it.
QColor TLbButtonWidget::DisabledCaptionColor() const {
    const QColor text = m_button->CaptionColor();
    const QColor back = palette().color(QPalette::Button);
    return QColor((text.red() + back.red()) / 2, (text.green() + back.green()) / 2,
                  (text.blue() + back.blue()) / 2);
}

// The picture greyed as the style greys a disabled button's icon.
QPixmap TLbButtonWidget::DisabledGlyph() const {
    const QPixmap& glyph = m_button->Glyph();
    if (glyph.isNull())
        return glyph;
    QStyleOption option;
    option.initFrom(this);
    return style()->generatedIconPixmap(QIcon::Disabled, glyph, &option);
}

void TLbButtonWidget::paintEvent(QPaintEvent*) {
    m_button->MatchGlyphTo(devicePixelRatioF());
    QPainter painter(this);
    const bool raised = m_button->ButtonStyle() == TLbSpeedButton::bsClassic || Hot();
    if (raised || isDown()) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    }
    const QPixmap glyph = isEnabled() ? m_button->Glyph() : DisabledGlyph();
    const TLbSpeedButton::TContentExtent extent = m_button->ContentExtent();
    const int glyphHeight = LogicalSize(glyph.height(), glyph.devicePixelRatio());
    int x = (width() - extent.Width()) / 2;
    const int offset = isDown() ? 1 : 0;
    if (!glyph.isNull())
        painter.drawPixmap(x + offset, (height() - glyphHeight) / 2 + offset, glyph);
    x += extent.Glyph + extent.Spacing;
    painter.setFont(m_button->CaptionFont());
    painter.setPen(isEnabled() ? m_button->CaptionColor() : DisabledCaptionColor());
    const int mnemonic = m_button->TabStop() ? Qt::TextShowMnemonic : 0;
    painter.drawText(QRect(x + offset, offset, width() - x, height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | mnemonic,
                     m_button->Caption());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

TLbSpeedButton::TLbSpeedButton(TComponent* owner) : TControl(owner, new TLbButtonWidget(this)) {
    InitDefaults(clBtnFace, true);
    SetBounds(0, 0, 25, 25);
    connect(Button(), &QAbstractButton::clicked, this, [this] { DispatchNotify(OnClick, this); });
}

TLbButtonWidget* TLbSpeedButton::Button() const {
    return static_cast<TLbButtonWidget*>(Widget());
}

void TLbSpeedButton::SetButtonStyle(TLbButtonStyle style) {
    m_buttonStyle = style;
    Button()->update();
}

void TLbSpeedButton::SetGlyph(const QPixmap& glyph) {
    m_glyph = glyph;
    m_picturePath.clear();
    Button()->update();
}

void TLbSpeedButton::SetGlyphPicture(const QString& path, QSize size) {
    m_picturePath = path;
    m_pictureSize = size;
    m_glyph = RenderSvgPicture(path, size, Button()->devicePixelRatioF());
    Button()->update();
}

void TLbSpeedButton::MatchGlyphTo(qreal devicePixelRatio) {
    if (m_picturePath.isEmpty() || m_glyph.isNull() ||
        m_glyph.devicePixelRatio() == devicePixelRatio)
        return;
    m_glyph = RenderSvgPicture(m_picturePath, m_pictureSize, devicePixelRatio);
}

void TLbSpeedButton::SetControlText(const QString& text) {
    m_caption = text;
    UpdateKeys();
    Button()->update();
}

void TLbSpeedButton::SetTabStop(bool tabStop) {
    m_tabStop = tabStop;
    Button()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
    UpdateKeys();
    Button()->update();
}

// The caption is drawn, not the button's own text: a screen reader is told it, without the
// mark of a tab stop's key, which Alt presses.
void TLbSpeedButton::UpdateKeys() {
    QString spoken = m_caption;
    if (m_tabStop) {
        spoken.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        Button()->setShortcut(QKeySequence::mnemonic(m_caption));
    } else {
        Button()->setShortcut(QKeySequence());
    }
    Button()->setAccessibleName(spoken);
}

bool TLbSpeedButton::MouseInControl() const {
    return Button()->Hot();
}

TLbSpeedButton::TContentExtent TLbSpeedButton::ContentExtent() const {
    // Hot underlining leaves the advance widths as they are, so the extent does not change
    // while the mouse moves over the button.
    const QFontMetrics metrics(CaptionFont());
    TContentExtent extent;
    extent.Glyph = m_glyph.isNull() ? 0 : LogicalSize(m_glyph.width(), m_glyph.devicePixelRatio());
    extent.Spacing = m_glyph.isNull() || m_caption.isEmpty() ? 0 : kGlyphSpacing;
    extent.Caption = metrics.horizontalAdvance(m_caption);
    extent.Height = metrics.height();
    return extent;
}

QFont TLbSpeedButton::CaptionFont() const {
    QFont font = Button()->font();
    font.setUnderline(font.underline() || MouseInControl());
    return font;
}

QColor TLbSpeedButton::CaptionColor() const {
    if (MouseInControl())
        return ColorToQColor(clBlue);
    return Button()->palette().color(QPalette::ButtonText);
}

void TLbSpeedButton::Click() {
    Button()->click();
}
