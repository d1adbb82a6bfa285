#pragma once

#include <QString>
#include <QStringList>

// The kinds of file the importer knows by their columns or sections. Only the name the user
// sees and a few column names depend on the kind; every kind is read by the same rules.
enum class TImportKind {
    Ours,         // this program's own export
    LubeLogger,   // fuel records
    Fuelly,       // web export
    Fuelio,       // backup in sections
    Drivvo,       // export in sections, column names in the user's language
    Spritmonitor, // semicolons, German column names
    Other,        // columns we know by name, from an application we do not
};

// The kind of a section named `section` (empty for a file without sections) whose header
// holds the column names `names` (lower case, as NormaliseHeader gives them).
TImportKind DetectImportKind(const QString& section, const QStringList& names);

// What the user is told the file was taken for: "Drivvo export (Italian)". `language` is the
// language of the column names, when one was found.
QString ImportKindName(TImportKind kind, const QString& language);
