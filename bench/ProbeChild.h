#pragma once

// A probe of one reader in a fresh process of the benchmark program itself: the parent starts
// it with a probe option, the reader and the generated file, and reads what it prints.

#include "IniReaders.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct TProbeRequest {
    TIniReader Reader{};
    QString Path; // the generated file of Sections x LinesPerSection lines
    int Sections = 0;
    int LinesPerSection = 0;
};

// Runs this program with `option` and `request`; what it printed, or nothing when it failed.
std::optional<QByteArray> RunProbeChild(const char* option, const TProbeRequest& request);

// In the child: when the command line starts with `option`, runs `probe` on the request it
// names and returns its exit code (2 after printing the usage for a bad request); nothing when
// the command line asks for no probe.
std::optional<int> RunProbeIfAsked(int argc, char** argv, const char* option,
                                   int (*probe)(const TProbeRequest&));
