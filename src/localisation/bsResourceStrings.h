// Part of module bsPolyglotUn: the core, manager, translator, hook and resource-string lookup.
#pragma once

#include <QStringView>

#include <cstdint>
#include <optional>
#include <unordered_map>

// The section of a language file that translates the texts of the string table, and how its
// keys name them. The store indexes the section by these rules (localisation/store/bsINIFile.h) and
// the core answers resource-string loads from that index; the translators' tool reads keys by
// the same rules.
//
// A key names the identifier whose decimal text (as QString::number writes it: no sign for
// a positive number, no leading zero) equals the key's number part. When several keys of the
// section name one identifier, the first in file order counts.

inline constexpr char16_t kResourceStringsSection[] = u"ResourceStrings";

// The number part of a key: the text before its first "_", without the characters of code 0
// to 32 at either end.
QStringView ResourceKeyNumber(QStringView key);

// The identifier a key names, or none when its number part is no identifier in decimal.
std::optional<std::int32_t> ResourceIdentifierOf(QStringView key);

// Identifier -> position of the first line of the section that names it.
class TResourceStringIndex {
public:
    // Files line `position`, whose key is `key`, unless an earlier line names the same
    // identifier. Lines must come in file order.
    void Add(QStringView key, qsizetype position);
    std::optional<qsizetype> Find(std::int32_t identifier) const;
    void Clear() { m_lines.clear(); }

private:
    std::unordered_map<std::int32_t, qsizetype> m_lines;
};
