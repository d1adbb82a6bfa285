#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class TForm;
class TFormSet;
class TLanguageFileText;

// How much of the template a language file translates: per section, the entries that the
// template holds and those that the file covers, counted the way the program finds them.

struct TSectionCoverage {
    QString Section; // the form's class name, the desktop-entry or resource-strings section
    int Total = 0;   // entries of the template
    int Covered = 0;
    QStringList Missing; // template keys of the entries not covered, in template order
    // MeasureCoverage: keys of covered texts whose English changed since their translation
    // was made (RememberedEnglish.h), in template order; they count as covered.
    QStringList Outdated{};
};

// Whether a file has a line for each text, whatever its value: what `update` need not add.
// A form's entry (FormEntries) is covered when an entry line of the first section named after
// the form's class leads, on the built-in form, to the property the entry describes, whatever
// path it takes ("box.namelbl.Caption" covers "namelbl.Caption"). Later sections of the same
// name are ignored, as the program ignores them.
TSectionCoverage MeasureFormCoverage(const TLanguageFileText& file, TForm& form);

// A string-table text is covered when the first resource-strings section has a key whose
// number part (TbsCorePolyglot::ResourceKeyNumber) is its identifier.
TSectionCoverage MeasureResourceCoverage(const TLanguageFileText& file);

// A desktop entry's text is covered when the first desktop-entry section has its key.
TSectionCoverage MeasureDesktopEntryCoverage(const TLanguageFileText& file);

// What a translator has done: every translated form of `forms` in the set's order, then the
// desktop entry's texts, then the resource strings, each text covered only when its
// translation reaches the window or the desktop entry (TranslatedTexts.h), so a malformed text
// or a line the program stops before is missing.
std::vector<TSectionCoverage> MeasureCoverage(const TLanguageFileText& file, const TFormSet& forms);

// Plain text: the file name, one line per section ("Tmainfrm: 14 of 15 texts (93 %)", with
// ", 2 whose English changed" when there are such) with its missing keys below it, indented,
// then those whose English changed ("calcbtn.Caption (English changed)"), then the total.
// Percentages are rounded down, so "100 %" means nothing is missing. Lines end in "\n".
QString CoverageReport(const QString& fileName, const std::vector<TSectionCoverage>& coverage);
