#pragma once

// The main window's Log page as its user meets it: the installed program started on a fuel
// log, its window painted, then the Log page turned to from the keyboard (Ctrl+PgUp, the page
// before the Calculator page the window opens on) and timed from the key going down to the
// repaint of the window as the X server reports it. The first turn opens the log; the page is
// then turned away and to it again, which reads the log once more but opens nothing. The
// process's peak memory is read a second after that.

#include "FirstPaintWatcher.h"
#include "ProcessStart.h"

#include <filesystem>

struct TLogTabSample {
    bool Succeeded = false;
    double FirstTurnSeconds = 0; // to the Log page, opening the log
    double TurnAgainSeconds = 0; // to it once more
    double PeakResidentBytes = 0;
};

struct TLogTabSeries {
    TSampleSeries FirstTurn, TurnAgain; // the peak memory is in both
};

// Makes `copy` a copy of the installed program in `installed` with its English language
// file, whose fuel log (kdlc.sqlite beside the program) is `log`, linked, not copied.
void PrepareProgramOnLog(const std::filesystem::path& installed, const std::filesystem::path& copy,
                         const std::filesystem::path& log);

// One start of the program in `copy`, on the X display `watcher` watches.
TLogTabSample MeasureLogTab(TFirstPaintWatcher& watcher, const std::filesystem::path& copy);

void AddSample(TLogTabSeries& series, const TLogTabSample& sample);
