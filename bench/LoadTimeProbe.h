#pragma once

// The CPU time a reader takes to open a file and read every key, measured in a fresh process
// of the benchmark program itself, as a program start meets it: in a process that has run
// other readers, the heap they faulted in and freed would be reused and spare the next one
// part of its cost. Every reader runs in the same program, so the processes differ in the
// reader alone.

#include "IniReaders.h"

#include <optional>

// Runs this program with the probe option on the generated file of `sections` x
// `linesPerSection` lines written at `path`; nullopt when the probe failed (it says why on
// the error output).
std::optional<double> SecondsToLoadInFreshProcess(TIniReader reader, const QString& path,
                                                  int sections, int linesPerSection);

// In the fresh process: when the command line asks for this probe, runs it, prints the
// seconds and returns the exit code; nullopt otherwise.
std::optional<int> RunLoadTimeProbeIfAsked(int argc, char** argv);
