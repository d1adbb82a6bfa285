#pragma once

#include <QStringView>

#include <cstddef>
#include <optional>

// A hash under the letter-case rule of QString::compare(..., Qt::CaseInsensitive): names
// that compare equal that way hash alike. The indexes of components and properties use it
// only to narrow the candidates down; the compare itself (CaseInsensitiveEqual) still
// decides which one matches.
std::size_t CaseInsensitiveHash(QStringView name);

// Whether QString::compare(a, b, Qt::CaseInsensitive) is 0. Two ASCII names are compared
// here directly, since their only foldable letters are A to Z; anything else goes to Qt, as
// a character beyond ASCII may fold onto an ASCII letter (the Kelvin sign onto "k").
bool CaseInsensitiveEqual(QStringView a, QStringView b);

// A name whose hash is computed once, when first asked for: a path segment is tried as a
// property and then as a component while hashed once, and a lookup that answers from what
// it remembers needs no hash at all.
class TCaseInsensitiveName {
public:
    explicit TCaseInsensitiveName(QStringView name) : m_name(name) {}

    QStringView Name() const { return m_name; }
    std::size_t Hash() const {
        if (!m_hash)
            m_hash = CaseInsensitiveHash(m_name);
        return *m_hash;
    }

private:
    QStringView m_name;
    mutable std::optional<std::size_t> m_hash;
};
