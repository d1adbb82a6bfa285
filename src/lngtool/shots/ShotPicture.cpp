/*
 * Draws a window as a title bar on top, the grabbed content below it and red outlines last, so
 * that nothing covers them. PicturePlace moves rectangles down by the same title bar height, which
 * is why its places fit the drawn picture. A change to the layout has to be made in both.
 */
#include "lngtool/shots/ShotPicture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

const QColor kTitleBarColour(0x3b, 0x4a, 0x5e);
const QColor kClippedColour(Qt::red);
constexpr int kTitleMargin = 8;
constexpr int kOutlineWidth = 2;

void DrawTitleBar(QPainter& painter, const QWidget& window) {
    const QRect bar = TitleBarPlace(window);
    painter.fillRect(bar, kTitleBarColour);
    QFont font = window.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRect text = bar.adjusted(kTitleMargin, 0, -kTitleMargin, 0);
    // Elided as window managers elide a long title.
    const QString title =
        QFontMetrics(font).elidedText(window.windowTitle(), Qt::ElideRight, text.width());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, title);
}

} // namespace

QSize PictureSize(const QWidget& window) {
    return window.size() + QSize(0, kTitleBarHeight);
}

QRect TitleBarPlace(const QWidget& window) {
    return {0, 0, window.width(), kTitleBarHeight};
}

// Cuts in window coordinates first and only then moves past the title bar. In a window 200 wide
// and 100 high, a widget of 30x20 at 190,10 is cut to 10x20 and ends up at 190,34. With nothing
// left it returns a null rectangle, unmoved.
QRect PicturePlace(const QWidget& window, const QWidget& widget, const QRect& rect) {
    // mapTo expects a parent of the widget, so the window itself gets a zero offset instead.
    const QPoint origin = &widget == &window ? QPoint() : widget.mapTo(&window, QPoint());
    const QRect content(0, 0, window.width(), window.height());
    const QRect shown = rect.translated(origin).intersected(content);
    return shown.isEmpty() ? QRect() : shown.translated(0, kTitleBarHeight);
}

QImage DrawWindowPicture(QWidget& window, const std::vector<QRect>& clipped) {
    QImage picture(PictureSize(window), QImage::Format_RGB32);
    picture.fill(window.palette().color(QPalette::Window));
    QPainter painter(&picture);
    DrawTitleBar(painter, window);
    // Painted at one device pixel per pixel, whatever the screen's ratio, so places fit.
    QPixmap content = window.grab();
    content.setDevicePixelRatio(1);
    painter.drawPixmap(QRect(QPoint(0, kTitleBarHeight), window.size()), content);
    painter.setPen(QPen(kClippedColour, kOutlineWidth));
    painter.setBrush(Qt::NoBrush);
    for (const QRect& place : clipped) {
        // Drawn inside the place, so the line stays in the picture at its edges.
        const int inset = kOutlineWidth / 2;
        // The pen is centred on its path, one pixel to each side. A place from 10 to 30 gets a
        // path from 11 to 29, and the line covers 10 to 12 and 28 to 30.
        painter.drawRect(QRectF(place).adjusted(inset, inset, -inset, -inset));
    }
    return picture;
}
