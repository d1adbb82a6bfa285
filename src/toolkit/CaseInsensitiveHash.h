#pragma once

#include <QStringView>

#include <cstddef>

// A hash under the letter-case rule of QString::compare(..., Qt::CaseInsensitive): names
// that compare equal that way hash alike. The indexes of components and properties use it
// only to narrow the candidates down; the compare itself (CaseInsensitiveEqual) still
// decides which one matches.
std::size_t CaseInsensitiveHash(QStringView name);

// Whether QString::compare(a, b, Qt::CaseInsensitive) is 0. Two ASCII names are compared
// here directly, since their only foldable letters are A to Z; anything else goes to Qt, as
// a character beyond ASCII may fold onto an ASCII letter (the Kelvin sign onto "k").
bool CaseInsensitiveEqual(QStringView a, QStringView b);

// A name with its hash, for looking one name up in several indexes (a path segment is
// tried as a property and then as a component) while hashing it once.
struct TCaseInsensitiveName {
    explicit TCaseInsensitiveName(QStringView name) : Name(name), Hash(CaseInsensitiveHash(name)) {}

    QStringView Name;
    std::size_t Hash;
};
