#include "LogTabSwitch.h"

#include "ChildProcess.h"
#include "KeyedWindow.h"
#include "ScratchInstall.h"

#include <optional>
#include <thread>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// The main window's caption.
const char kWindowTitle[] = "Kordalu";
constexpr std::chrono::seconds kTimeout(60);
// Long enough for what a start or a turn of the page leaves to do (a text cursor starting to
// blink, say) to be done before the next key.
constexpr std::chrono::seconds kSettle(1);
// A page turned repaints most of the window; a blinking text cursor a few pixels of it.
constexpr double kPageShare = 0.25;

// The X keysyms of the keys pressed.
constexpr xcb_keysym_t kControl = 0xffe3;  // Control_L
constexpr xcb_keysym_t kPageUp = 0xff55;   // Prior: Ctrl+PgUp turns to the page before
constexpr xcb_keysym_t kPageDown = 0xff56; // Next: Ctrl+PgDn to the page after

std::optional<double> TurnPage(TKeyedWindow& window, xcb_keysym_t key) {
    std::this_thread::sleep_for(kSettle);
    window.Forget();
    const Clock::time_point pressed = window.Press({kControl}, key);
    const std::optional<Clock::time_point> painted =
        window.WaitForRepaint(kPageShare, pressed + kTimeout);
    if (!painted)
        return std::nullopt;
    return std::chrono::duration<double>(*painted - pressed).count();
}

} // namespace

void PrepareProgramOnLog(const fs::path& installed, const fs::path& copy, const fs::path& log) {
    CopyInstallWithLanguages(installed, copy, {installed / "language" / "English.lng"});
    fs::create_hard_link(log, copy / "kdlc.sqlite");
}

TLogTabSample MeasureLogTab(TFirstPaintWatcher& watcher, const fs::path& copy) {
    watcher.Forget();
    const Clock::time_point spawned = Clock::now();
    TChildProcess process((copy / "kdlc").string(), {});
    TLogTabSample sample;
    if (!watcher.WaitForFirstPaint(process.Pid(), kWindowTitle, spawned + kTimeout,
                                   [&] { return process.Running(); }))
        return sample;
    TKeyedWindow window(watcher.PaintedWindow());
    window.Focus();
    // From the Calculator page to the Log page, back, and to it again.
    const std::optional<double> first = TurnPage(window, kPageUp);
    const std::optional<double> away = first ? TurnPage(window, kPageDown) : std::nullopt;
    const std::optional<double> again = away ? TurnPage(window, kPageUp) : std::nullopt;
    if (!again)
        return sample;
    std::this_thread::sleep_for(kSettle);
    sample.FirstTurnSeconds = *first;
    sample.TurnAgainSeconds = *again;
    sample.PeakResidentBytes = process.PeakResidentBytes();
    sample.Succeeded = process.Running();
    return sample;
}

void AddSample(TLogTabSeries& series, const TLogTabSample& sample) {
    series.FirstTurn.Samples.push_back(
        {sample.Succeeded, sample.FirstTurnSeconds, 0, sample.PeakResidentBytes});
    series.TurnAgain.Samples.push_back(
        {sample.Succeeded, sample.TurnAgainSeconds, 0, sample.PeakResidentBytes});
}
