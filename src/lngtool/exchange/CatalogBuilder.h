#pragma once

#include "lngtool/exchange/TranslationCatalog.h"

class TFormSet;
class TLanguageFileText;

// The catalog of every text of the template (the translated forms' texts, the desktop
// entry's, then the string table), with the translations `file` gives as the window would show them
// (TranslatedTexts.h), or none for a template (`file` nullptr). The language comes from the
// file's name ("French.lng"). Each unit notes which control shows the text and its size in
// pixels, and, when the window would cut the file's translation off, by how much. A
// translation whose English changed since it was made, as the file remembers
// (RememberedEnglish.h), is fuzzy, with that English as its PreviousSource.
// Messages (IsMessageText) are marked CFormat; a translation that breaks a rule of
// TranslationRules.h is marked fuzzy with the reason as a note, one holding a NUL left out.
TTranslationCatalog BuildCatalog(const TFormSet& forms, const TLanguageFileText* file);
