#pragma once

#include <QString>

#include <optional>

class TbsINIFile;
struct TPathTarget;

// What goes wrong, silently, when the program writes a value to the property a key reaches:
// a plain-English message, or nullopt when the value is written as meant.

// A text value (a quoted literal) that decodes to the empty text by mistake.
std::optional<QString> TextValueProblem(const QString& value);

// The value of `key` in `section` of `store`, as the kind of `target` reads it.
std::optional<QString> ValueProblem(const TPathTarget& target, const TbsINIFile& store,
                                    const QString& section, const QString& key);
