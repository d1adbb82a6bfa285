// Part of module bsPolyglotUn: the core, manager, translator, hook and resource-string lookup.
#include "localisation/bsResourceStrings.h"

#include <limits>

QStringView ResourceKeyNumber(QStringView key) {
    const qsizetype underscore = key.indexOf(u'_');
    // " 65_Caption" gives "65", and a key without "_" is taken whole; a key that starts with "_"
    // has an empty number part.
    QStringView number = underscore < 0 ? key : key.first(underscore);
    while (!number.isEmpty() && number.front().unicode() <= 32)
        number = number.sliced(1);
    while (!number.isEmpty() && number.back().unicode() <= 32)
        number.chop(1);
    return number;
}

std::optional<std::int32_t> ResourceIdentifierOf(QStringView key) {
    QStringView digits = ResourceKeyNumber(key);
    const bool negative = digits.startsWith(u'-');
    if (negative)
        digits = digits.sliced(1);
    // "0" is the only decimal text that starts with a zero; "-0" is none.
    if (digits.isEmpty() || digits.size() > 10 ||
        (digits.front() == u'0' && (digits.size() > 1 || negative)))
        return std::nullopt;
    // At most ten digits get here, so the value stays within 9999999999 and cannot overflow 64
    // bits before the range check.
    std::int64_t value = 0;
    for (const QChar digit : digits) {
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        value = value * 10 + (digit.unicode() - u'0');
    }
    // The sign is applied before the check because the range is uneven: -2147483648 is an
    // identifier, 2147483648 is not.
    value = negative ? -value : value;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

void TResourceStringIndex::Add(QStringView key, qsizetype position) {
    // try_emplace leaves an existing entry alone, so with "12_a" before "12_b" the first line
    // keeps 12.
    if (const std::optional<std::int32_t> identifier = ResourceIdentifierOf(key))
        m_lines.try_emplace(*identifier, position);
}

// The position is the one given to Add, so the index must be rebuilt once lines are removed from
// the section.
std::optional<qsizetype> TResourceStringIndex::Find(std::int32_t identifier) const {
    const auto found = m_lines.find(identifier);
    if (found == m_lines.end())
        return std::nullopt;
    return found->second;
}
