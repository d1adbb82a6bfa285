#pragma once

#include "lngtool/LanguageFileText.h"
#include "lngtool/ToolCommands.h"

#include <QByteArray>
#include <QString>

#include <optional>

// What the commands of the translators' tool share: exit codes, file names taken from the
// working folder, reading with a reason a translator can act on, and writing a new file.

inline constexpr int kDone = 0;
inline constexpr int kProblems = 1;
inline constexpr int kBadUsage = 2;

QString PathOf(const TToolContext& context, const QString& fileName);

// Why `fileName` cannot be read as a file ("it does not exist", "it is a folder", "this user
// may not read it"), or empty when nothing stands in the way.
QString UnreadableReason(const TToolContext& context, const QString& fileName);

// The language file, or nullopt after saying on Err why it cannot be read.
std::optional<TLanguageFileText> ReadLanguageFile(const TToolContext& context,
                                                  const QString& fileName);

// The whole file, or nullopt after saying on Err why it cannot be read.
std::optional<QByteArray> ReadWholeFile(const TToolContext& context, const QString& fileName);

// Writes `bytes` atomically as `fileName`; an existing file only with `overwrite`. Says on
// Out what was written, on Err why nothing was. kDone or kProblems.
int WriteOutputFile(const TToolContext& context, const QString& fileName, const QByteArray& bytes,
                    bool overwrite);
