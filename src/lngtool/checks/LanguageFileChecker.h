#pragma once

#include "lngtool/checks/Problem.h"

#include <QString>

class TFormSet;
class TLanguageFileText;

// Everything the program would silently get wrong with `file`: its layout, every entry of
// each translated form's section, of the desktop entry's and of the resource strings, the
// texts the forms would show clipped, and the translations whose English changed since.
// Sorted by line; a line that causes problems elsewhere (TProblem::Consequence) is reported
// once, with them as its details. Empty for a clean file.
TProblems CheckLanguageFile(const TLanguageFileText& file, const TFormSet& forms);

// "<file>:<line>: <message>" (without the line for the file as a whole), then each detail on
// a line of its own, indented by four blanks.
QString FormatProblem(const QString& fileName, const TProblem& problem);
