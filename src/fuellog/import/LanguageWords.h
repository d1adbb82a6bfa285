#pragma once

#include "fuellog/import/ImportField.h"

#include <QString>
#include <QStringList>

#include <optional>

// Some trackers write their column names and their yes and no in the user's language. This
// is what we know of those words, per language: English, Italian, German, French, Spanish
// and Portuguese. A file in another language is not guessed at; its columns are unknown
// and the caller may name them.

// The languages the table holds, in English.
QStringList KnownLanguages();

// The field a column name (lower case, as NormaliseHeader gives it) means in any known
// language.
std::optional<TImportField> LanguageFieldOf(const QString& name);

// The known language most of `names` (lower case column names) are words of; empty when
// none is.
QString LanguageOfHeader(const QStringList& names);

// Whether `word` says yes or no in any known language ("Sì", "nein", "true", "1", "full");
// none for other words. An empty text says no.
std::optional<bool> YesOrNo(const QString& word);
