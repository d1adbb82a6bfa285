#pragma once

#include "lngtool/ToolCommands.h"

#include <QStringList>

// The exchange commands of the translators' tool (see ToolCommands.h for the context):
//   export FILE.lng [-o FILE.po] [--previous OLD.pot]
//   export --template [-o FILE.pot]
//   import FILE.po [-o FILE.lng] [--force]
// Without -o, export writes to Out. An output file
// that exists is only replaced with --force. Exit codes as the other commands: 0 done, 1 problems
// (nothing written), 2 bad usage or an unreadable file.
int RunExport(const QStringList& arguments, const TToolContext& context);
int RunImport(const QStringList& arguments, const TToolContext& context);
