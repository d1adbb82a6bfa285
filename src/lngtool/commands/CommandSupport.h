#pragma once

#include "lngtool/LanguageFileText.h"
#include "lngtool/commands/ToolCommands.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What the commands of the translators' tool share: exit codes, file names taken from the
// working folder, reading with a reason a translator can act on, and writing a new file.

inline constexpr int kDone = 0;
inline constexpr int kProblems = 1;
inline constexpr int kBadUsage = 2;

QString PathOf(const TToolContext& context, const QString& fileName);

// Both readers say on Err "kdlc-lng: cannot open NAME: REASON" when a file cannot be read,
// with a reason a translator can act on ("it does not exist", "it is a folder, not a file",
// "this user may not read it", "it is a FIFO, not a file", "it is larger than ..."); they
// never block on a FIFO and read no more than their limit (files/FileLimits.h).

// The language file (at most kLanguageFileLimit), or nullopt after saying why not.
std::optional<TLanguageFileText> ReadLanguageFile(const TToolContext& context,
                                                  const QString& fileName);

// The whole PO or XLIFF file (at most kExchangeFileLimit), or nullopt after saying why not.
std::optional<QByteArray> ReadWholeFile(const TToolContext& context, const QString& fileName);

// Writes `bytes` atomically as `fileName`; an existing file only with `overwrite`. Says on
// Out what was written, on Err why nothing was. kDone or kProblems.
int WriteOutputFile(const TToolContext& context, const QString& fileName, const QByteArray& bytes,
                    bool overwrite);
