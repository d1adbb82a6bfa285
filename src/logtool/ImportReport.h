#pragma once

#include "fuellog/import/ImportPreview.h"

class QTextStream;

// The preview as text, for a person at a terminal: what the file was taken for, where each
// field comes from, the vehicles, the first rows as they would be stored, and the counts.
void PrintImportPreview(const TImportPreview& preview, QTextStream& out);

// A problem of the file, "file:line: reason", or "file: reason" for the file as a whole.
void PrintImportProblem(const QString& file, const TCsvProblem& problem, QTextStream& err);

// Each refused row, "file:line: reason", the file's own refusal included.
void PrintImportRefusals(const QString& file, const TImportPreview& preview, QTextStream& err);
