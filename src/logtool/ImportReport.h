#pragma once

#include "fuellog/import/ImportPreview.h"

class QTextStream;

// The preview as text, for a person at a terminal: what the file was taken for, where each
// field comes from, the vehicles, the first rows as they would be stored, and the counts.
void PrintImportPreview(const TImportPreview& preview, QTextStream& out);

// Each refused row, "file:line: reason", the file's own refusal included.
void PrintImportRefusals(const QString& file, const TImportPreview& preview, QTextStream& err);
