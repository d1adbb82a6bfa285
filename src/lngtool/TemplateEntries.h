#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QObject;
class TComponent;
struct TPathTarget;

// What a complete language file holds: every text a translator would change, found through
// the same published-property access the translation uses, with its built-in value.

enum class TEntryKind {
    Text,  // a text property, written as a quoted literal
    Lines, // a string list, written as a comma list under "<property>.Strings"
};

struct TTemplateEntry {
    QString Key; // the shortest path from the form that reaches the property
    TEntryKind Kind = TEntryKind::Text;
    QString Text;      // Text: the built-in text
    QStringList Lines; // Lines: the built-in lines
    // What the key reaches: the object whose property is written (the string list itself
    // for Lines) and the property's name (empty for Lines).
    const QObject* Target = nullptr;
    QString PropertyName;

    // True when `target` is the property this entry describes, whichever key led there.
    bool Reaches(const TPathTarget& target) const;
};

// The entries of `root`: its own texts, then those of every component it owns, in creation
// order (recursively). A text is a non-empty text property of a control or a text holder
// other than its Name, or a non-empty string list held by one; a property that the key would not
// reach (hidden by a property of the same name higher up) is left out.
std::vector<TTemplateEntry> FormEntries(TComponent* root);

// The entry of the value in a language file: a quoted literal or a comma list.
QString EncodedValue(const TTemplateEntry& entry);

struct TResourceEntry {
    std::int32_t Identifier = 0;
    QString Key;  // "<identifier>_<name>", e.g. "65362_Yes"
    QString Text; // the built-in text
};

// Every string-table text, in identifier order.
std::vector<TResourceEntry> ResourceEntries();

// The entry a key of the resource-string section translates, matched as the program matches
// it (TbsCorePolyglot::ResourceKeyNumber), or nullptr when its number is no identifier. The
// entry lives as long as the process.
const TResourceEntry* ResourceEntryOfKey(const QString& key);

// The section that holds resource strings.
QString ResourceStringsSection();
