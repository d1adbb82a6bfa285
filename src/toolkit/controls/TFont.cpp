/*
 * Holds font attributes and reports changes through one callback. Each plain setter returns early
 * when the value is already held, so OnChange stays quiet then. SetSize keeps no value of its own
 * but converts to a height, and ToQFont builds a fresh Qt font from the current state.
 */
#include "toolkit/controls/TFont.h"

#include <algorithm>
#include <cmath>

TFont::TFont(QObject* parent) : TPersistent(parent) {}

void TFont::Changed() {
    if (OnChange)
        OnChange();
}

void TFont::SetColor(TColor color) {
    if (color == m_color)
        return;
    m_color = color;
    Changed();
}

void TFont::SetHeight(int height) {
    height = std::clamp(height, -MaxHeight, MaxHeight);
    if (height == m_height)
        return;
    m_height = height;
    Changed();
}

void TFont::SetName(const QString& name) {
    if (name == m_name)
        return;
    m_name = name;
    Changed();
}

// Derived from the height with the sign flipped: -11 gives -8.25, rounded to -8, so the size is 8.
int TFont::Size() const {
    return -static_cast<int>(std::lround(m_height * 72.0 / PixelsPerInch));
}

// 8 points make 10.67 pixels, rounded to 11 and stored as -11, which Size turns back into 8.
void TFont::SetSize(int points) {
    points = std::clamp(points, -MaxSize, MaxSize);
    SetHeight(-static_cast<int>(std::lround(points * static_cast<double>(PixelsPerInch) / 72.0)));
}

void TFont::SetCharset(unsigned char charset) {
    if (charset == m_charset)
        return;
    m_charset = charset;
    Changed();
}

void TFont::SetStyle(TFontStyles style) {
    if (style == m_style)
        return;
    m_style = style;
    Changed();
}

void TFont::Assign(const TFont& other) {
    m_color = other.m_color;
    m_height = other.m_height;
    m_name = other.m_name;
    m_charset = other.m_charset;
    m_style = other.m_style;
    Changed();
}

QFont TFont::ToQFont() const {
    QFont font;
    if (m_name.compare(u"MS Sans Serif", Qt::CaseInsensitive) == 0) {
        font.setFamilies({QStringLiteral("Sans Serif")});
        font.setStyleHint(QFont::SansSerif);
    } else {
        font.setFamilies({m_name});
    }
    // Height 0 can be set, but Qt accepts only pixel sizes above zero, so 1 is the floor.
    font.setPixelSize(std::max(1, std::abs(m_height)));
    font.setBold(m_style.testFlag(fsBold));
    font.setItalic(m_style.testFlag(fsItalic));
    font.setUnderline(m_style.testFlag(fsUnderline));
    font.setStrikeOut(m_style.testFlag(fsStrikeOut));
    return font;
}
