// The main window's placement from any values of the settings file's "Position" keys, on any
// arrangement of up to four screens and any minimum size. Each of Top, Left, Height and Width
// is missing, a whole number written in decimal, or any text on one line; the settings file
// is read as the program reads it (TIniFile, ReadWindowBounds). Checks:
//  - a missing value gives the default place, a decimal one its number;
//  - FitWindowToScreens does what its header promises: the window lands on the screen holding
//    its top left corner, else the one it overlaps most, else a nearest one (measured
//    straight or along the axes; the first of equals); its size is the wanted one, at least
//    the minimum and at most that screen's unless the minimum is larger; when it had to be
//    made smaller, is larger than the screen or its title bar does not lie on the screen, it
//    keeps that size and moves to the nearest place wholly on the screen (along an axis in
//    which it is larger, to the screen's edge); else it stays where it was wanted;
//  - so a window that fits its screen lies wholly on it or has its title bar on it.
#include "calculator/settings/SettingsFile.h"
#include "calculator/settings/WindowPlacement.h"
#include "toolkit/files/TIniFile.h"

#include "FuzzCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

using TCoord = std::int64_t;

QString g_settingsPath;

// A screen area with its right and bottom edges excluded, in 64 bits.
struct TArea {
    TCoord Left = 0;
    TCoord Top = 0;
    TCoord Right = 0;
    TCoord Bottom = 0;
};

TArea AreaOf(const QRect& rect) {
    return {rect.x(), rect.y(), TCoord{rect.x()} + rect.width(), TCoord{rect.y()} + rect.height()};
}

TCoord Overlap(TCoord begin1, TCoord end1, TCoord begin2, TCoord end2) {
    return std::max<TCoord>(0, std::min(end1, end2) - std::max(begin1, begin2));
}

TCoord Gap(TCoord begin1, TCoord end1, TCoord begin2, TCoord end2) {
    return std::max<TCoord>({0, begin2 - end1, begin1 - end2});
}

// The value of one key: missing, a decimal number, or any text on one line.
struct TWrittenValue {
    std::optional<QString> Text;
    std::optional<std::int32_t> Number;
};

TWrittenValue WrittenValue(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0:
        return {};
    case 1: {
        const std::int32_t number = input.ConsumeIntegral<std::int32_t>();
        return {QString::number(number), number};
    }
    default: {
        QString text = QString::fromUtf8(input.ConsumeRandomLengthString(24));
        text.replace(u'\r', u' ').replace(u'\n', u' ');
        return {text, std::nullopt};
    }
    }
}

// Writes the settings file with the keys that have a value; checks what ReadWindowBounds
// gives for those whose value is known.
TWindowBounds ReadBounds(FuzzedDataProvider& input) {
    const char* const keys[] = {"Top", "Left", "Height", "Width"};
    TWrittenValue values[4];
    QByteArray text = "[Position]\r\n";
    for (int i = 0; i < 4; ++i) {
        values[i] = WrittenValue(input);
        if (values[i].Text)
            text += QByteArray(keys[i]) + '=' + values[i].Text->toUtf8() + "\r\n";
    }
    QFile file(g_settingsPath);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(text) == text.size());
    file.close();

    const TIniFile settings(g_settingsPath);
    const TWindowBounds bounds = ReadWindowBounds(&settings);
    const TWindowBounds defaults;
    const std::int32_t read[] = {bounds.Top, bounds.Left, bounds.Height, bounds.Width};
    const std::int32_t fallback[] = {defaults.Top, defaults.Left, defaults.Height, defaults.Width};
    for (int i = 0; i < 4; ++i) {
        if (!values[i].Text)
            FUZZ_CHECK(read[i] == fallback[i]);
        else if (values[i].Number)
            FUZZ_CHECK(read[i] == *values[i].Number);
    }
    return bounds;
}

std::vector<QRect> Screens(FuzzedDataProvider& input) {
    std::vector<QRect> screens(input.ConsumeIntegralInRange<std::size_t>(0, 4));
    for (QRect& screen : screens) {
        const int x = input.ConsumeIntegralInRange(-(1 << 30), 1 << 30);
        const int y = input.ConsumeIntegralInRange(-(1 << 30), 1 << 30);
        const int width = input.ConsumeIntegralInRange(1, 1 << 16);
        const int height = input.ConsumeIntegralInRange(1, 1 << 16);
        screen = QRect(x, y, width, height);
    }
    return screens;
}

// The screens the window may land on: one, except that "nearest" may be measured either way.
std::vector<TArea> LandingCandidates(const TArea& window, const std::vector<TArea>& screens) {
    for (const TArea& screen : screens) {
        if (window.Left >= screen.Left && window.Left < screen.Right && window.Top >= screen.Top &&
            window.Top < screen.Bottom)
            return {screen};
    }
    const TArea* most = nullptr;
    TCoord mostOverlap = 0;
    const TArea* straight = nullptr;
    const TArea* axes = nullptr;
    double straightDistance = 0;
    TCoord axesDistance = 0;
    for (const TArea& screen : screens) {
        const TCoord overlap = Overlap(window.Left, window.Right, screen.Left, screen.Right) *
                               Overlap(window.Top, window.Bottom, screen.Top, screen.Bottom);
        if (overlap > mostOverlap)
            most = &screen, mostOverlap = overlap;
        const TCoord dx = Gap(window.Left, window.Right, screen.Left, screen.Right);
        const TCoord dy = Gap(window.Top, window.Bottom, screen.Top, screen.Bottom);
        const double distance = std::hypot(double(dx), double(dy));
        if (straight == nullptr || distance < straightDistance)
            straight = &screen, straightDistance = distance;
        if (axes == nullptr || dx + dy < axesDistance)
            axes = &screen, axesDistance = dx + dy;
    }
    if (most != nullptr)
        return {*most};
    return {*straight, *axes};
}

bool TitleBarOn(TCoord left, TCoord top, TCoord width, const TArea& screen) {
    return top >= screen.Top && top + kTitleBarHeight <= screen.Bottom &&
           Overlap(left, left + width, screen.Left, screen.Right) >=
               std::min<TCoord>(width, kTitleBarGrip);
}

// The nearest start of an extent within [low, high); `low` when it is longer.
TCoord Nearest(TCoord wanted, TCoord extent, TCoord low, TCoord high) {
    return extent > high - low ? low : std::clamp(wanted, low, high - extent);
}

TWindowBounds Promised(const TWindowBounds& wanted, QSize minimum, const TArea& screen) {
    const TCoord screenWidth = screen.Right - screen.Left;
    const TCoord screenHeight = screen.Bottom - screen.Top;
    const TCoord width = std::clamp<TCoord>(wanted.Width, minimum.width(),
                                            std::max<TCoord>(minimum.width(), screenWidth));
    const TCoord height = std::clamp<TCoord>(wanted.Height, minimum.height(),
                                             std::max<TCoord>(minimum.height(), screenHeight));
    const bool shrunk = width < wanted.Width || height < wanted.Height;
    const bool larger = width > screenWidth || height > screenHeight;
    TCoord left = wanted.Left;
    TCoord top = wanted.Top;
    if (shrunk || larger || !TitleBarOn(left, top, width, screen)) {
        left = Nearest(left, width, screen.Left, screen.Right);
        top = Nearest(top, height, screen.Top, screen.Bottom);
    }
    return {.Top = static_cast<std::int32_t>(top),
            .Left = static_cast<std::int32_t>(left),
            .Height = static_cast<std::int32_t>(height),
            .Width = static_cast<std::int32_t>(width)};
}

void CheckPlacement(const TWindowBounds& wanted, QSize minimum, std::vector<QRect> screens) {
    const TWindowBounds placed = FitWindowToScreens(wanted, minimum, screens);
    if (screens.empty())
        screens.push_back(QRect(QPoint(0, 0), minimum));
    std::vector<TArea> areas;
    for (const QRect& screen : screens)
        areas.push_back(AreaOf(screen));
    const TArea window{wanted.Left, wanted.Top,
                       TCoord{wanted.Left} + std::max<TCoord>(wanted.Width, minimum.width()),
                       TCoord{wanted.Top} + std::max<TCoord>(wanted.Height, minimum.height())};
    const std::vector<TArea> candidates = LandingCandidates(window, areas);
    const auto promised = std::find_if(candidates.begin(), candidates.end(), [&](const TArea& s) {
        return Promised(wanted, minimum, s) == placed;
    });
    if (promised == candidates.end())
        std::fprintf(stderr, "placed at %d,%d size %dx%d\n", placed.Left, placed.Top, placed.Width,
                     placed.Height);
    FUZZ_CHECK(promised != candidates.end());
    const TArea& screen = *promised;
    const bool within = placed.Left >= screen.Left && placed.Top >= screen.Top &&
                        TCoord{placed.Left} + placed.Width <= screen.Right &&
                        TCoord{placed.Top} + placed.Height <= screen.Bottom;
    if (placed.Width <= screen.Right - screen.Left && placed.Height <= screen.Bottom - screen.Top)
        FUZZ_CHECK(within || TitleBarOn(placed.Left, placed.Top, placed.Width, screen));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static QTemporaryDir folder;
    g_settingsPath = SettingsFilePath(folder.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const TWindowBounds wanted = ReadBounds(input);
    const QSize minimum(input.ConsumeIntegralInRange(0, 1 << 16),
                        input.ConsumeIntegralInRange(0, 1 << 16));
    CheckPlacement(wanted, minimum, Screens(input));
    return 0;
}
