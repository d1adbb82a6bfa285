#pragma once

#include "lngtool/commands/ToolCommands.h"

#include <QStringList>

// kdlc-lng desktop-entry BASE LANGUAGE-FOLDER [-o FILE] [--force]
// The program's desktop entry (DesktopEntryWriter.h): the base entry with the texts of the
// [DesktopEntry] section of every language file in the folder (a name ending in ".lng", letter
// case ignored, as the program lists them). English.lng gives the keys without a locale (a text
// it lacks is the built-in one); every other language whose name LanguageCodes.h knows gives
// its localised keys, and one it does not know is left out with a warning. A file whose
// desktop-entry section `check` finds fault with is reported and nothing is written. Without
// -o the entry goes to Out; an output file that exists is only replaced with --force. Exit
// codes as the other commands: 0 written, 1 problems (nothing written), 2 bad usage or a file
// or folder that cannot be read.
int RunDesktopEntry(const QStringList& arguments, const TToolContext& context);
