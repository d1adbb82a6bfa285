#pragma once

#include "lngtool/checks/Problem.h"

class TForm;
class TLanguageFileText;

// Problems of the entries of section `sectionIndex` (one the program reads) for `form`, its
// built-in instance: keys written twice, keys that reach no property or one no language file
// can set, keys that set the localisation components themselves, paths that go on after a
// property holding no object, values that the property's kind would silently turn into
// something else, and texts that break a rule of TranslationRules.h against their English.
TProblems CheckFormSection(const TLanguageFileText& file, int sectionIndex, TForm& form);
