// Part of module bsINIFile: the language file store, its lines and its index.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <optional>

// How the language file store (localisation/store/bsINIFile.h) reads a file, line by line, and
// matches names. The store and the translators' tool both go through these rules, so the tool
// can never read a line or match a key differently from the program.
//
// The text ends at its first NUL (TextBytes) and is split into lines as every text file is
// (TTextLines of files/TextFiles.h). Nothing is trimmed: a blank belongs to the key or the
// value it stands in.

// What a line is to the store, decided in this order.
enum class TLineKind {
    Blank,   // empty: skipped
    Comment, // starts with ";": skipped
    Header,  // starts with "[" and ends with "]": starts a section (SectionNameOf)
    Entry,   // holds "=": its key before the first one, its value after it
    NoEquals // any other line: kept in its section, but no lookup ever finds it
};

TLineKind LineKindOf(QStringView line);

// The bytes of a file that hold its text: those before its first NUL.
QByteArrayView TextBytes(QByteArrayView content);

// The name a header line gives its section: the text between the brackets.
QStringView SectionNameOf(QStringView header);

// The key of a line: the text before its first "="; none for a line without "=", which a
// lookup never finds (a listing of the section's keys shows it as the empty key).
std::optional<QStringView> KeyOf(QStringView line);

// The value of an entry line: the text after its first "="; empty for a line without one.
QStringView ValueOf(QStringView line);

// The form under which section names and keys are matched: every code point replaced by its
// simple case folding, which is the per-character folding of QString::compare with
// Qt::CaseInsensitive. Two names match exactly when their folded keys are equal.
QString FoldedKey(QStringView name);

// Whether two section names or keys match (their folded keys are equal). Allocates nothing.
bool NamesMatch(QStringView a, QStringView b);

// A hash of the folded key of `name`, computed without building it: names that match have
// equal hashes for the same `seed`. For indexes that file names by their folded key.
std::size_t FoldedKeyHash(QStringView name, std::size_t seed);
