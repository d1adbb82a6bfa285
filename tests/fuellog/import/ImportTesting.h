#pragma once

#include "fuellog/import/ImportPreview.h"

#include <QByteArray>

#include <ostream>
#include <string>
#include <vector>

// What the importer's tests share: the fixture files, previews of bytes, and fill-ups in one
// line each so that whole rows are compared and shown at once.

// The bytes of the fixture file `name` (in fixtures/).
QByteArray Fixture(const char* name);

TImportPreview PreviewOf(const QByteArray& bytes, const TImportOptions& options = {},
                         const TImportTarget& target = {});

// "vehicle|date|begin|end|fuel|price|total|partial|missed|note" with the numbers' texts;
// "full" for a fill that is not partial, "-" for one that is not missed.
std::string RowText(const TFillUp& fillUp);
std::vector<std::string> RowTexts(const TImportPreview& preview);

inline void PrintTo(const TCsvProblem& problem, std::ostream* os) {
    *os << problem.Line << ": " << problem.Reason.toStdString();
}
