#include "calculator/settings/WindowPlacement.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using TableRows::PrintTo;

const QSize kMinimum(387, 333);
const QRect kPrimary(0, 0, 1024, 768);
// A wider and taller screen right of the primary one, and one left of it.
const QRect kRight(1024, 0, 1280, 1024);
const QRect kLeft(-1280, 0, 1280, 1024);
// A screen whose top 32 pixels a panel takes.
const QRect kBelowPanel(0, 32, 1024, 736);

constexpr std::int32_t kMin = INT32_MIN;
constexpr std::int32_t kMax = INT32_MAX;

struct PlacementCase {
    const char* name;
    TWindowBounds wanted;
    std::vector<QRect> screens;
    TWindowBounds fitted;
};

class FitWindow : public testing::TestWithParam<PlacementCase> {};

TEST_P(FitWindow, KeepsTheWindowSeenAndGrabbed) {
    const TWindowBounds fitted =
        FitWindowToScreens(GetParam().wanted, kMinimum, GetParam().screens);
    EXPECT_EQ(fitted.Left, GetParam().fitted.Left);
    EXPECT_EQ(fitted.Top, GetParam().fitted.Top);
    EXPECT_EQ(fitted.Width, GetParam().fitted.Width);
    EXPECT_EQ(fitted.Height, GetParam().fitted.Height);
}

// Bounds are {Top, Left, Height, Width}, as the settings file orders them.
INSTANTIATE_TEST_SUITE_P(
    Placement, FitWindow,
    testing::ValuesIn(std::vector<PlacementCase>{
        // Harmless places and sizes stay as they are.
        {"Designed", {0, 0, 333, 387}, {kPrimary}, {0, 0, 333, 387}},
        {"LargerThanDesigned", {40, 30, 350, 420}, {kPrimary}, {40, 30, 350, 420}},
        {"PartlyLeftOfTheScreen", {5, -40, 340, 390}, {kPrimary}, {5, -40, 340, 390}},
        {"GripOnTheRightEdge", {100, 924, 333, 387}, {kPrimary}, {100, 924, 333, 387}},
        {"WholeScreen", {0, 0, 768, 1024}, {kPrimary}, {0, 0, 768, 1024}},
        // Too small to show the controls: the designed size, in the same place.
        {"Tiny", {0, 0, 10, 10}, {kPrimary}, {0, 0, 333, 387}},
        {"Zero", {50, 60, 0, 0}, {kPrimary}, {50, 60, 333, 387}},
        {"Negative", {50, 60, -100, -100}, {kPrimary}, {50, 60, 333, 387}},
        {"TitleBarHigh", {50, 60, 31, 387}, {kPrimary}, {50, 60, 333, 387}},
        {"SmallestInt", {0, 0, kMin, kMin}, {kPrimary}, {0, 0, 333, 387}},
        // Larger than the screen: the screen's area, moved onto it.
        {"Huge", {0, 0, kMax, kMax}, {kPrimary}, {0, 0, 768, 1024}},
        {"HigherThanTheScreen", {100, 100, 65536, 387}, {kPrimary}, {0, 100, 768, 387}},
        {"WiderThanTheScreenAtItsRight", {100, 900, 333, 33000}, {kPrimary}, {100, 0, 333, 1024}},
        {"HugeFromTheSmallestPlace", {kMin, kMin, kMax, kMax}, {kPrimary}, {0, 0, 768, 1024}},
        // Off the screen: moved onto it, keeping its size.
        {"FarLeft", {100, -5000, 350, 400}, {kPrimary}, {100, 0, 350, 400}},
        {"FarRight", {100, 5000, 350, 400}, {kPrimary}, {100, 624, 350, 400}},
        {"FarAbove", {-5000, 100, 350, 400}, {kPrimary}, {0, 100, 350, 400}},
        {"FarBelow", {5000, 100, 350, 400}, {kPrimary}, {418, 100, 350, 400}},
        {"SmallestPlace", {kMin, kMin, 333, 387}, {kPrimary}, {0, 0, 333, 387}},
        {"LargestPlace", {kMax, kMax, 333, 387}, {kPrimary}, {435, 637, 333, 387}},
        // The title bar must lie on the screen, not just some of the window.
        {"TitleBarAboveTheTop", {-10, 100, 333, 387}, {kPrimary}, {0, 100, 333, 387}},
        {"TitleBarBelowTheBottom", {750, 100, 333, 387}, {kPrimary}, {435, 100, 333, 387}},
        {"LessThanTheGripOnScreen", {100, 925, 333, 387}, {kPrimary}, {100, 637, 333, 387}},
        {"LessThanTheGripLeftOfIt", {100, -300, 333, 387}, {kPrimary}, {100, 0, 333, 387}},
        {"UnderAPanel", {0, 0, 333, 387}, {kBelowPanel}, {32, 0, 333, 387}},
        // Several screens: the one the window lands on bounds it.
        {"OnTheRightScreen", {100, 1100, 1000, 1200}, {kPrimary, kRight}, {100, 1100, 1000, 1200}},
        {"SameSizeOnThePrimary", {100, 100, 1000, 1200}, {kPrimary, kRight}, {0, 0, 768, 1024}},
        {"OnTheLeftScreen", {50, -1200, 333, 387}, {kPrimary, kLeft}, {50, -1200, 333, 387}},
        {"AcrossTwoScreens", {100, 800, 333, 387}, {kPrimary, kRight}, {100, 800, 333, 387}},
        {"FarRightOfTwo", {100, 9000, 333, 387}, {kPrimary, kRight}, {100, 1917, 333, 387}},
        {"FarLeftOfTwo", {100, -9000, 333, 387}, {kPrimary, kLeft}, {100, -1280, 333, 387}},
        {"BelowTheShorterScreen", {900, 200, 333, 387}, {kPrimary, kRight}, {435, 200, 333, 387}},
        // A screen smaller than the designed window: the whole title bar at its corner.
        {"ScreenSmallerThanTheWindow",
         {50, 50, 333, 387},
         {QRect(0, 0, 320, 240)},
         {0, 0, 333, 387}},
        {"NoScreen", {40, 30, 350, 420}, {}, {0, 0, 333, 387}},
    }),
    RowName());

} // namespace
