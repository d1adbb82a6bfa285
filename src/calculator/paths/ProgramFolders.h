#pragma once

#include <QString>

// Where the program keeps its files, by how it was installed.
//
// A portable folder (the build tree, an install into a folder of the user's, the tarball)
// keeps everything beside the executable: kdlc.ini, kdlc.sqlite, language/ and the log
// window's module.
//
// A system install (executables in <prefix>/bin, beside <prefix>/share/kdlc/) never writes
// there: the settings file lies in $XDG_CONFIG_HOME/kdlc/ (~/.config/kdlc/), the fuel log in
// $XDG_DATA_HOME/kdlc/ (~/.local/share/kdlc/), the languages are those installed in
// <prefix>/share/kdlc/language/ and the user's own in $XDG_DATA_HOME/kdlc/language/, and the
// module lies in <prefix>/lib/kdlc/ (or the multiarch folder the build was configured with).
// Nothing is made at start: the folders of the settings file and the log are made, each only
// its owner may enter, by their first write.
struct TProgramFolders {
    QString Settings;          // holds kdlc.ini; every folder here ends in "/"
    QString Log;               // holds kdlc.sqlite
    QString Languages;         // the language files installed with the program
    QString UserLanguages;     // the user's own, whose files win by name; empty when portable
    QString Modules;           // holds the log window's module
    bool MakesFolders = false; // the settings' and the log's folders are made when missing
};

// The folder of the running executable, with a trailing "/". Needs a QCoreApplication.
QString ExecutableFolder();
// "kdlc.ini" in `folder` (with or without a trailing "/").
QString SettingsFilePath(const QString& folder = ExecutableFolder());
// "kdlc.sqlite" in `folder`: the fuel log.
QString FuelLogFilePath(const QString& folder = ExecutableFolder());
// "language/" in `folder`: where the language files are looked for.
QString LanguagesFolder(const QString& folder = ExecutableFolder());

// Everything in `folder`.
TProgramFolders PortableFolders(const QString& folder);
// The folders of a system install under `prefix` (the folder that holds bin/ and share/),
// for the user whose desktop folders QStandardPaths reports.
TProgramFolders SystemFolders(const QString& prefix);
// The layout of the install whose executable lies in `executableFolder`: a system install
// when that folder is named "bin" and "share/kdlc/" lies beside it, else a portable folder.
TProgramFolders ProgramFolders(const QString& executableFolder = ExecutableFolder());
