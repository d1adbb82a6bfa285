#pragma once

#include "lngtool/checks/Problem.h"

class TFormSet;
class TLanguageFileText;

// Problems of a language file's layout: a byte-order mark, a NUL that ends the text early,
// lines the program never reads (before the first section, without "=", in a repeated
// section), and sections that name no translated form.
TProblems CheckFileLayout(const TLanguageFileText& file, const TFormSet& forms);
