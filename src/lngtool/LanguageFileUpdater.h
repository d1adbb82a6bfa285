#pragma once

#include "toolkit/TextFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class TFormSet;
class TLanguageFileText;

// Brings a language file up to date with the template without disturbing what is there:
// every existing line keeps its text, its place and its line end, and nothing the program
// reads changes, because every line added is a comment or a section header.

struct TUpdateResult {
    QString Text;  // the whole updated text
    int Added = 0; // commented entries added
    // Entry lines that lead nowhere, for the translator to look at: keys of a translated
    // form's section that reach nothing on the form, and resource-string keys whose number
    // matches no identifier. Each as "line 12: foo.Caption", in file order; never removed.
    QStringList Unreached;
};

// For each translated form and for the resource strings, every entry that MeasureCoverage
// finds missing is added as ";<key>=<encoded built-in value>":
//  - after the last non-blank line of the first section of that name, except that comment
//    lines which stand, after a blank line, directly before the next section header are
//    taken as that section's heading, and the entries go before them;
//  - when the file has no such section, in a new section at the end (a line break first when
//    the file does not end in one, then a blank line when its last line is not blank).
// Lines added into a section end in the line break of the line they follow; new sections in
// the file's own line break (TLanguageFileText::LineBreak), so in a file of mixed line ends no
// added CR runs into a following LF. A file that is already complete comes back with the
// identical text and Added == 0.
//
// Throws Exception naming the file and the line when the text ends at a NUL that bytes
// follow: the program never reads those bytes, but a rewrite from the text would drop them.
TUpdateResult UpdateLanguageFile(const TLanguageFileText& file, const TFormSet& forms);

// The bytes of `text` in the file's encoding, by the rule the program's own store writes with
// (EncodeText of toolkit/TextFiles.h).
QByteArray EncodeForFile(const QString& text, TTextEncoding encoding);
