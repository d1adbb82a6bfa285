#pragma once

#include "toolkit/files/TextFiles.h"

#include <QString>

// Makes `folder` and every missing folder above it, each readable and writable by its owner
// alone (mode 0700), as the desktop's rules for a user's configuration and data folders ask.
// Folders that exist are left exactly as they are. On failure `Reason` says why in the words
// of WriteErrorReason ("the folder may not be written"), or that a file stands in the way.
TWriteResult CreatePrivateFolders(const QString& folder);
