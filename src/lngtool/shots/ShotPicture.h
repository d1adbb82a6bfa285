#pragma once

#include <QImage>
#include <QRect>

#include <vector>

class QWidget;

// The picture of a window as `kdlc-lng shots` draws it: a plain title bar with the window's
// title, where a window manager would draw one (its own would differ from desktop to
// desktop), then the window's content as the window paints it. Places are in the picture's
// pixels, so the content starts kTitleBarHeight pixels down.

inline constexpr int kTitleBarHeight = 24;

// The size of the picture of `window`.
QSize PictureSize(const QWidget& window);
// Where the title bar lies in the picture.
QRect TitleBarPlace(const QWidget& window);
// `rect`, in the coordinates of `widget` (`window` itself or a widget inside it), in the
// picture; cut to the picture's content, so a part scrolled out of sight is left out.
QRect PicturePlace(const QWidget& window, const QWidget& widget, const QRect& rect);

// The picture, with each place of `clipped` outlined in red.
QImage DrawWindowPicture(QWidget& window, const std::vector<QRect>& clipped);
