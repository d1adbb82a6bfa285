#include "calculator/settings/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstdint>

namespace {

// Coordinates in 64 bits, so that no sum of two 32-bit values from the file overflows.
using TCoord = std::int64_t;

// A rectangle with its right and bottom edges excluded.
struct TArea {
    TCoord Left = 0;
    TCoord Top = 0;
    TCoord Right = 0;
    TCoord Bottom = 0;

    TCoord Width() const { return Right - Left; }
    TCoord Height() const { return Bottom - Top; }
};

TArea AreaOf(const QRect& rect) {
    return {rect.left(), rect.top(), TCoord{rect.left()} + rect.width(),
            TCoord{rect.top()} + rect.height()};
}

TCoord Overlap(TCoord begin1, TCoord end1, TCoord begin2, TCoord end2) {
    return std::max<TCoord>(0, std::min(end1, end2) - std::max(begin1, begin2));
}

TCoord Gap(TCoord begin1, TCoord end1, TCoord begin2, TCoord end2) {
    return std::max<TCoord>({0, begin2 - end1, begin1 - end2});
}

bool Contains(const TArea& area, TCoord x, TCoord y) {
    return x >= area.Left && x < area.Right && y >= area.Top && y < area.Bottom;
}

const TArea& LandingScreen(const TArea& window, const std::vector<TArea>& screens) {
    for (const TArea& screen : screens) {
        if (Contains(screen, window.Left, window.Top))
            return screen;
    }
    const auto overlap = [&window](const TArea& screen) {
        return Overlap(window.Left, window.Right, screen.Left, screen.Right) *
               Overlap(window.Top, window.Bottom, screen.Top, screen.Bottom);
    };
    const auto most = std::max_element(
        screens.begin(), screens.end(),
        [&overlap](const TArea& a, const TArea& b) { return overlap(a) < overlap(b); });
    if (overlap(*most) > 0)
        return *most;
    const auto distance = [&window](const TArea& screen) {
        return Gap(window.Left, window.Right, screen.Left, screen.Right) +
               Gap(window.Top, window.Bottom, screen.Top, screen.Bottom);
    };
    return *std::min_element(
        screens.begin(), screens.end(),
        [&distance](const TArea& a, const TArea& b) { return distance(a) < distance(b); });
}

// A size from the file, at least `minimum` and at most `available` unless the minimum is
// larger.
TCoord BoundedExtent(TCoord wanted, TCoord minimum, TCoord available) {
    return std::clamp(wanted, minimum, std::max(minimum, available));
}

bool TitleBarOnScreen(const TArea& window, const TArea& screen) {
    const bool withinHeight =
        window.Top >= screen.Top && window.Top + kTitleBarHeight <= screen.Bottom;
    const TCoord grip = std::min<TCoord>(window.Width(), kTitleBarGrip);
    return withinHeight && Overlap(window.Left, window.Right, screen.Left, screen.Right) >= grip;
}

// The nearest place at which an extent starting at `begin` lies within [low, high), or at
// `low` when it is too long for it.
TCoord Within(TCoord begin, TCoord extent, TCoord low, TCoord high) {
    return std::clamp(begin, low, std::max(low, high - extent));
}

} // namespace

TWindowBounds FitWindowToScreens(const TWindowBounds& wanted, QSize minimum,
                                 const std::vector<QRect>& screens) {
    if (screens.empty())
        return FitWindowToScreens(wanted, minimum, {QRect(QPoint(0, 0), minimum)});
    std::vector<TArea> areas;
    for (const QRect& screen : screens)
        areas.push_back(AreaOf(screen));

    TArea window{wanted.Left, wanted.Top, 0, 0};
    window.Right = window.Left + std::max<TCoord>(wanted.Width, minimum.width());
    window.Bottom = window.Top + std::max<TCoord>(wanted.Height, minimum.height());
    const TArea& screen = LandingScreen(window, areas);

    window.Right = window.Left + BoundedExtent(wanted.Width, minimum.width(), screen.Width());
    window.Bottom = window.Top + BoundedExtent(wanted.Height, minimum.height(), screen.Height());
    // A window made smaller than wanted was never seen at this place with this size; one
    // larger than its screen shows the most of itself from the screen's corner.
    const bool shrunk = window.Width() < wanted.Width || window.Height() < wanted.Height;
    const bool oversized = window.Width() > screen.Width() || window.Height() > screen.Height();
    if (shrunk || oversized || !TitleBarOnScreen(window, screen)) {
        const TCoord width = window.Width();
        const TCoord height = window.Height();
        window.Left = Within(window.Left, width, screen.Left, screen.Right);
        window.Top = Within(window.Top, height, screen.Top, screen.Bottom);
        window.Right = window.Left + width;
        window.Bottom = window.Top + height;
    }
    return {.Top = static_cast<std::int32_t>(window.Top),
            .Left = static_cast<std::int32_t>(window.Left),
            .Height = static_cast<std::int32_t>(window.Height()),
            .Width = static_cast<std::int32_t>(window.Width())};
}

std::vector<QRect> AvailableScreenAreas() {
    std::vector<QRect> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr)
        areas.push_back(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas.push_back(screen->availableGeometry());
    }
    return areas;
}
