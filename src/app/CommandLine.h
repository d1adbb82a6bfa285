#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What a start of the program was asked for on its command line.
struct TStartOptions {
    QString Style;    // the style to draw in: Qt's own "-style NAME", else the layout style
    QString Language; // the language of this start only, as its file is named; may be empty
    QString Preview;  // the language file to show and follow, absolute; empty for none
};

// The outcome of reading the command line: either the program starts with `Start`, or it
// prints `Message` (to standard error when `IsError`) and ends with `ExitCode` without
// opening a window: 0 after --help and --version, 2 for a command line it cannot use.
struct TCommandLineOutcome {
    std::optional<TStartOptions> Start;
    QString Message;
    bool IsError = false;
    int ExitCode = 0;
};

// Reads `arguments` (the program's name first) as desktop programs do: --help, --version,
// --language NAME, --preview FILE, and Qt's -style NAME kept working in its single-dash
// spelling. `languages` lists the languages a start may use; it is asked only when --language
// is given, and a name it lacks (letter case ignored) is a usage error naming those it has.
// --preview takes a file anywhere, named as language files are ("<language>.lng", letter case
// of the extension ignored), that is there; it does not go with --language. The help needs a
// QCoreApplication for the program's name.
TCommandLineOutcome ReadCommandLine(const QStringList& arguments,
                                    const std::function<QStringList()>& languages);
