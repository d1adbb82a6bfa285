#pragma once

#include "lngtool/commands/ToolCommands.h"

#include <QStringList>

// The exchange commands of the translators' tool (see ToolCommands.h for the context):
//   export FILE.lng [-o FILE.po] [--previous OLD.pot] [--format po|xliff] [--xliff-version V]
//   export --template [-o FILE.pot] [--format po|xliff]
//   import FILE.po [-o FILE.lng] [--force] [--format po|xliff]
//   import FILE.po --into FILE.lng [--format po|xliff]   merged into that file (CatalogMerge.h)
// The format is PO unless --format says xliff or the file's extension is .xlf or .xliff; XLIFF
// is version 1.2 unless --xliff-version says 2.0. Without -o, export writes to Out. An output file
// that exists is only replaced with --force. Exit codes as the other commands: 0 done, 1 problems
// (nothing written), 2 bad usage or an unreadable file.
int RunExport(const QStringList& arguments, const TToolContext& context);
int RunImport(const QStringList& arguments, const TToolContext& context);
