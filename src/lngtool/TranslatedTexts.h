#pragma once

#include "lngtool/LineLists.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

struct TPathTarget;

class TForm;
class TFormSet;
class TLanguageFileText;
struct TTemplateEntry;

// The translation a language file gives each text of the template, as the window would show
// it: what the program applies, not what the file seems to say. A line after an unknown
// choice never reaches the window, a malformed text reaches it as the empty text, and a key
// written twice counts once; a text that ends up empty counts as untranslated. Statistics and
// exports both read translations here, so they agree on what is translated.

struct TTranslatedText {
    int Line = 0; // the line whose value shows
    QString Text; // a list of lines as JoinedLines gives it
    // The English text the translation was made from, when the file remembers it above that
    // line (RememberedEnglish.h).
    std::optional<QString> MadeFrom{};
};

// True when the file remembers that `text` was made from an English text other than
// `english`, the program's own.
bool IsOutdated(const TTranslatedText& text, const QString& english);

// By template key (TTemplateEntry::Key) of `form`, a form of `forms`, from the first section
// named after its class.
QHash<QString, TTranslatedText> TranslatedFormTexts(const TLanguageFileText& file, TForm& form,
                                                    const TFormSet& forms);

// By resource key (TResourceEntry::Key), from the first resource-strings section: the first
// line of each identifier, as the program looks it up.
QHash<QString, TTranslatedText> TranslatedResourceTexts(const TLanguageFileText& file);

// By desktop-entry key (TDesktopEntryText::Key), from the first desktop-entry section: the
// first line of each key, as the store looks it up.
QHash<QString, TTranslatedText> TranslatedDesktopEntryTexts(const TLanguageFileText& file);

// The English text of an entry, lists as JoinedLines gives them.
QString SourceText(const TTemplateEntry& entry);

// The text a form shows where `target` leads: a text property, or a list of lines joined as
// JoinedLines joins them.
QString ShownText(const TPathTarget& target);
