#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// What a translation must keep of its English text. check reports a translation that breaks
// a rule, export marks it fuzzy (or, for a NUL, leaves it out) and import refuses it, so that
// check reports exactly what the exchange files cannot carry, and no file export writes is
// refused by its own import or by the PO tools' check (msgfmt -c).

// A NUL character (#0, or a code such as #256 whose lowest eight bits are 0): no character a
// window shows, and one no PO or XLIFF file can carry. Nullopt when `translation` holds none.
std::optional<QString> NulProblem(QStringView translation);

// A line break (LF, as "#10" or "#13#10" give it) at the very start or the very end of one of
// the texts but not of the other: the PO tools refuse such a pair. For a list of lines, an
// empty first or last line is such a line break.
std::optional<QString> LineBreakEndProblem(QStringView english, QStringView translation);

// The first of the rules above and PlaceholderProblem (Placeholders.h) that `translation`
// breaks; nullopt for the empty translation, which is none.
std::optional<QString> TranslationProblem(QStringView english, QStringView translation);
