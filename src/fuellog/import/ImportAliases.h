#pragma once

#include "fuellog/import/ImportField.h"
#include "fuellog/import/ImportKind.h"

#include <QString>

#include <optional>

// The field a column name (lower case, as NormaliseHeader gives it) stands for in a file of
// `kind`: the names trackers use, then the words of the known languages. A few names mean
// another field in one kind of file (a backup's "price" is what was paid).
std::optional<TImportField> FieldOfColumn(const QString& name, TImportKind kind);
