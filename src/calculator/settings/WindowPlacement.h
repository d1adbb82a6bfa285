#pragma once

#include "calculator/settings/SettingsFile.h"

#include <QRect>
#include <QSize>

#include <vector>

// Where the main window goes when its remembered place and size come from a file that
// anyone may have edited: the window must always be seen and grabbed, whatever the values.

// The band at the top of the outer bounds that holds the title bar, and how much of it must
// lie on a screen (all of it when the window is narrower) for the window to be dragged.
inline constexpr int kTitleBarHeight = 24;
inline constexpr int kTitleBarGrip = 100;

// `wanted` fitted to the screens, given as their available areas (without panels and
// docks):
//  - the screen it lands on is the one holding its top left corner, else the one it
//    overlaps most, else the nearest one (the first of equals);
//  - its width and height are at least `minimum` and at most that screen's area (the
//    minimum winning on a screen smaller than it);
//  - when it had to be made smaller, is larger than that screen, or its title bar does not
//    lie on that screen (the band above lies within the screen from top to bottom and
//    overlaps it by the grip), it is moved, keeping its size, to lie wholly on that screen
//    as near as can be to where it was wanted (at the screen's top left corner when it is
//    larger).
// A window that fits is returned as it was. Any 32-bit values are accepted. With no screen
// at all, one of the minimum size at the origin stands for it.
TWindowBounds FitWindowToScreens(const TWindowBounds& wanted, QSize minimum,
                                 const std::vector<QRect>& screens);

// The available areas of the screens the window system reports now, primary screen first.
std::vector<QRect> AvailableScreenAreas();
