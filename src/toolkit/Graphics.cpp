/*
 * Converts stored colours to Qt colours and SVG files to pixmaps. RenderSvgPicture works out the
 * physical pixel size, then reads the PNG named by PrerenderedPicturePath if that file exists, or
 * else has the SVG drawn. Either image must have exactly the wanted size before it becomes a
 * pixmap.
 */
#include "toolkit/Graphics.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPalette>

#include <cmath>

QColor ColorToQColor(TColor color) {
    if (color >= 0) {
        const auto bgr = static_cast<std::uint32_t>(color);
        // Red sits in the lowest byte: 0x000080 gives red 128, green 0, blue 0. Bits 24 to 30 are
        // ignored.
        return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                      static_cast<int>((bgr >> 16) & 0xFF));
    }
    const QPalette palette = QGuiApplication::palette();
    switch (color) {
    case clWindow:
        return palette.color(QPalette::Base);
    case clWindowText:
        return palette.color(QPalette::Text);
    case clBtnFace:
        return palette.color(QPalette::Button);
    case clBtnText:
        return palette.color(QPalette::ButtonText);
    case clHighlight:
        return palette.color(QPalette::Highlight);
    case clHighlightText:
        return palette.color(QPalette::HighlightedText);
    case clGrayText:
        // Grey text has no role of its own in the palette; it is the text colour of the disabled
        // group.
        return palette.color(QPalette::Disabled, QPalette::Text);
    default:
        return QColor(Qt::black);
    }
}

namespace {

// Rounds up, so a fractional scale never loses part of a pixel: 17 logical pixels at 1.25 are
// 21.25, held in 22.
QSize PhysicalPixels(QSize size, qreal devicePixelRatio) {
    return QSize(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                 static_cast<int>(std::ceil(size.height() * devicePixelRatio)));
}

// The SVG is drawn through Qt's image reader rather than by linking the SVG library, so
// that library is loaded only when a picture has no bitmap of the size wanted.
QImage DrawSvg(const QString& path, QSize pixels) {
    QImageReader reader(path, "svg");
    reader.setScaledSize(pixels);
    return reader.read();
}

} // namespace

QImage ReadPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QString PrerenderedPicturePath(const QString& path, QSize pixels) {
    QString base = path;
    // "open.svg" at 24 by 24 pixels becomes "open-24x24.png"; a path with another ending keeps it
    // in front of the size.
    if (base.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        base.chop(4);
    return QStringLiteral("%1-%2x%3.png").arg(base).arg(pixels.width()).arg(pixels.height());
}

QPixmap RenderSvgPicture(const QString& path, QSize size, qreal devicePixelRatio) {
    // Written as a negation so that a NaN ratio is refused along with zero and negative ones.
    if (size.isEmpty() || !(devicePixelRatio > 0))
        return {};
    const QSize pixels = PhysicalPixels(size, devicePixelRatio);
    const QString bitmap = PrerenderedPicturePath(path, pixels);
    QImage image = QFile::exists(bitmap) ? ReadPng(bitmap) : DrawSvg(path, pixels);
    // A PNG that exists but can't be read, or has another size, also ends here; the SVG is not
    // tried after it.
    if (image.isNull() || image.size() != pixels)
        return {};
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The ratio makes Qt lay the picture out in logical pixels: 48 physical ones at ratio 2 take
    // up 24.
    image.setDevicePixelRatio(devicePixelRatio);
    return QPixmap::fromImage(image);
}
