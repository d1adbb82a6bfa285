#pragma once

#include "calculator/paths/ProgramFolders.h"

#include <QString>

// Where a start that previews a language file keeps its files, from those the program would
// use (`program`):
// - the languages of the file's folder alone, without the user's own folder, whose file of
//   the same name would otherwise be the one shown;
// - the settings file is a copy in `scratch` (a private folder the preview removes when it
//   ends), made when the program's file exists: the window starts with the user's decimals
//   and place, and whatever it writes (the language chosen on the Settings page, the
//   decimals, its place when closed) goes to the copy and is dropped with it. The user's
//   settings are never written by a preview;
// - the fuel log and the log window's module are the program's.
// `file` is absolute.
TProgramFolders PreviewFolders(const TProgramFolders& program, const QString& file,
                               const QString& scratch);

// The language `file` holds for the program: its name without ".lng", as the languages
// folder lists it.
QString PreviewLanguage(const QString& file);
