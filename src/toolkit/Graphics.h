#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <cstdint>

// Colours as the program stores them: 32-bit integers in blue-green-red order ($0000FF is
// red, $FF0000 blue). Negative values name system colours, which follow the Qt palette.
using TColor = std::int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr TColor SystemColor(std::uint32_t index) {
    return static_cast<TColor>(0x80000000u | index);
}
inline constexpr TColor clWindow = SystemColor(5);
inline constexpr TColor clWindowText = SystemColor(8);
inline constexpr TColor clBtnFace = SystemColor(15);
inline constexpr TColor clHighlight = SystemColor(13);
inline constexpr TColor clHighlightText = SystemColor(14);
inline constexpr TColor clGrayText = SystemColor(17);
inline constexpr TColor clBtnText = SystemColor(18);

// The Qt colour of `color`: system colours come from the application's palette (black for a
// system colour it has no role for).
QColor ColorToQColor(TColor color);

// The SVG picture at `path` drawn on a transparent ground for a screen of
// `devicePixelRatio` physical pixels per logical one: `size` logical pixels, held in
// size x ratio physical ones, so it stays sharp at any scale. A bitmap drawn from the SVG
// in advance for exactly that many physical pixels, "<path without .svg>-<w>x<h>.png", is
// taken instead when it exists: reading it is far cheaper than parsing and drawing the SVG,
// which matters while the program starts. The null pixmap when the picture cannot be read.
QPixmap RenderSvgPicture(const QString& path, QSize size, qreal devicePixelRatio);

// Where RenderSvgPicture looks for the bitmap of the SVG at `path` drawn at `pixels`.
QString PrerenderedPicturePath(const QString& path, QSize pixels);

// The PNG at `path`, read as PNG whatever its content looks like; the null image when it
// cannot be read. Qt's readers otherwise let every image format plugin sniff the data first,
// which loads all of them (the SVG library with one) although our bitmaps are all PNG.
QImage ReadPng(const QString& path);
