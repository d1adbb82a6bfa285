#pragma once

#include <QString>

#include <functional>

class TFormSet;

// Applied to every built-in text (each line of a line list on its own) before it is written:
// nothing for the template, a pseudo-translation for a layout test.
using TTextTransform = std::function<QString(const QString&)>;

// A complete language file: the comment lines of `heading`, then one section per translated
// form with every entry of FormEntries, then "DesktopEntry" with the desktop entry's texts
// (each word of a list transformed on its own), then "ResourceStrings" with every string-table
// text.
// Lines end in "\n". Applied with an identity transform, it changes nothing in any form.
QString BuildLanguageFile(const TFormSet& forms, const QString& heading,
                          const TTextTransform& transform);
