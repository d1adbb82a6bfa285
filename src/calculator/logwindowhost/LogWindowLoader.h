#pragma once

#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QWidget;
class TFuelLog;

// The log window lives in a module of its own, "kdlc-logwindow.so" beside the program, which
// the Log page loads on the first "Open the log". Qt Charts, which only that window uses, is
// then mapped and relocated by the starts that open the window and by no other. The module
// takes everything beneath it (the application object, the dialog presenter, the fuel log's
// classes, the decimal separator) from the program that loads it, so each global exists once.
//
// A program or test that links the log window itself sets its factory instead.

// What the Log page hands the window.
struct TLogWindowRequest {
    TFuelLog* Log = nullptr; // must outlive the window
    QString Vehicle;
    QWidget* Parent = nullptr;
    // Fired after every change the window makes to the log.
    std::function<void()> OnLogChanged;
    // Where the window was last, its frame's top left and its size: none opens it over the
    // parent. Fitted to the screens by the window.
    std::optional<QRect> Place;
    // Told the window's place when it closes, to be kept for the next time.
    std::function<void(const QRect&)> KeepPlace;
};

// The window made: a top-level window that its parent owns, not shown yet, how to have it
// read the log again after a change made elsewhere, and how to open its entry of a fill-up.
struct TOpenedLogWindow {
    QWidget* Window = nullptr;
    std::function<void()> Reload;
    std::function<void()> EnterFillUp;
};

using TLogWindowFactory = TOpenedLogWindow (*)(const TLogWindowRequest& request);

// The module's file name, and the name of the function it exports: extern "C", it takes
// nothing and returns the module's TLogWindowFactory.
inline const QString kLogWindowModule = QStringLiteral("kdlc-logwindow.so");
inline constexpr char kLogWindowEntry[] = "kdlc_log_window_factory";

// Uses `factory` from now on instead of the module's; null goes back to the module.
void SetLogWindowFactory(TLogWindowFactory factory);

// The factory set, else the module's, loading the module from `folder` the first time. A
// module that is missing or cannot be loaded throws an Exception that names its file and says
// what is wrong; the next call tries again.
TLogWindowFactory LogWindowFactory(const QString& folder);
