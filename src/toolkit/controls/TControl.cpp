/*
 * Keeps a control's bounds, visibility, enabled state, colour and font in its own fields and
 * pushes them to the Qt widget it drives. Setters store first and then apply, so the stored values
 * outlast a widget that is already gone. Colour and font changes meet in UpdateAppearance, which
 * rebuilds palette and font from the fields. Joining a parent copies its font first, then
 * refreshes appearance and visibility.
 */
#include "toolkit/controls/TControl.h"

#include "toolkit/controls/TWinControl.h"

#include <algorithm>

TControl::TControl(TComponent* owner, QWidget* widget)
    : TComponent(owner), m_widget(widget), m_font(new TFont(this)) {
    m_font->OnChange = [this] { FontObjectChanged(); };
    m_bounds = QRect(0, 0, widget->width(), widget->height());
    widget->hide();
}

TControl::~TControl() {
    SetParent(nullptr);
    // The QPointer turns null if Qt has already destroyed the widget, so it is not deleted twice.
    delete m_widget.data();
}

void TControl::InitDefaults(TColor color, bool parentColor) {
    m_color = color;
    m_parentColor = parentColor;
    UpdateAppearance();
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == m_parent)
        return;
    if (m_parent != nullptr)
        m_parent->RemoveChild(this);
    // Must be set before ParentFontChanged, which reads the new parent's font through it.
    m_parent = parent;
    if (m_parent != nullptr) {
        m_parent->AddChild(this);
        ParentFontChanged();
    }
    UpdateAppearance();
    ApplyVisible();
}

void TControl::SetLeft(int left) {
    SetBounds(left, Top(), Width(), Height());
}
void TControl::SetTop(int top) {
    SetBounds(Left(), top, Width(), Height());
}
void TControl::SetWidth(int width) {
    SetBounds(Left(), Top(), width, Height());
}
void TControl::SetHeight(int height) {
    SetBounds(Left(), Top(), Width(), height);
}

// With both limits at 16777215, left + width reaches at most 33554430, well within an int; a width
// of -5 becomes 0.
QRect TControl::ClampedBounds(int left, int top, int width, int height) {
    return {std::clamp(left, -MaxCoordinate, MaxCoordinate),
            std::clamp(top, -MaxCoordinate, MaxCoordinate), std::clamp(width, 0, MaxExtent),
            std::clamp(height, 0, MaxExtent)};
}

void TControl::SetBounds(int left, int top, int width, int height) {
    m_bounds = ClampedBounds(left, top, width, height);
    if (m_widget != nullptr)
        m_widget->setGeometry(m_bounds);
}

void TControl::SetVisible(bool visible) {
    // The wish is kept even without a parent, so SetParent can show the control later.
    m_visible = visible;
    ApplyVisible();
}

void TControl::ApplyVisible() {
    // A widget without a parent widget would become a window of its own.
    if (m_widget != nullptr)
        m_widget->setVisible(m_visible && m_widget->parentWidget() != nullptr);
}

void TControl::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (m_widget != nullptr)
        m_widget->setEnabled(enabled);
}

void TControl::SetColor(TColor color) {
    m_color = color;
    m_parentColor = false;
    UpdateAppearance();
}

void TControl::SetParentColor(bool parentColor) {
    m_parentColor = parentColor;
    UpdateAppearance();
}

void TControl::SetParentFont(bool parentFont) {
    // Set before the copy, because ParentFontChanged does nothing while the flag is false.
    m_parentFont = parentFont;
    if (parentFont)
        ParentFontChanged();
    UpdateAppearance();
}

void TControl::FontObjectChanged() {
    if (!m_copyingParentFont)
        m_parentFont = false;
    UpdateAppearance();
    FontChanged();
}

void TControl::ParentFontChanged() {
    if (!m_parentFont || m_parent == nullptr)
        return;
    // While this is set, FontObjectChanged doesn't take the copy for a font of the control's own,
    // which would end ParentFont.
    m_copyingParentFont = true;
    m_font->Assign(*m_parent->Font());
    m_copyingParentFont = false;
}

void TControl::UpdateAppearance() {
    if (m_widget == nullptr)
        return;
    // Roles left unset in the palette and a font with nothing set follow the parent widget.
    // A control without a parent (a form) has nothing to follow.
    const bool ownColor = !m_parentColor || m_parent == nullptr;
    // After leaving its parent, a control with ParentFont still true shows the font last copied
    // into m_font.
    const bool ownFont = !m_parentFont || m_parent == nullptr;
    QPalette palette;
    if (ownColor)
        palette.setColor(BackgroundRole(), ColorToQColor(m_color));
    if (ownFont) {
        const QColor textColor = ColorToQColor(m_font->Color());
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, textColor);
    }
    m_widget->setPalette(palette);
    m_widget->setAutoFillBackground(ownColor);
    m_widget->setFont(ownFont ? m_font->ToQFont() : QFont());
}
