/*
 * Builds the catalog that export writes, one unit for each text of the translated forms, of the
 * desktop entry and of the string table. Each of the three Add functions first fetches the file's
 * translations as a hash by key, then walks the program's own entries and looks each one up, so a
 * key known only to the file never gets into the catalog. Without a file the hashes are empty and
 * the units go out untranslated. The translation rules run last, over the finished units of all
 * three sources.
 */
#include "lngtool/exchange/CatalogBuilder.h"

#include "lngtool/DesktopEntryTexts.h"
#include "lngtool/FormSet.h"
#include "lngtool/LanguageFileText.h"
#include "lngtool/SectionReplay.h"
#include "lngtool/TemplateEntries.h"
#include "lngtool/TranslatedTexts.h"
#include "lngtool/checks/Placeholders.h"
#include "lngtool/checks/TextFit.h"
#include "lngtool/checks/TranslationRules.h"
#include "lngtool/exchange/LanguageCodes.h"
#include "toolkit/components/TypInfo.h"
#include "toolkit/controls/TControl.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TPageControl.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// The import builds its contexts the same way and finds units by comparing them whole. A change
// here has to be made in CatalogImport.cpp too, or no exported unit would be recognised again.
QString Context(const QString& section, const QString& key) {
    return section + kContextSeparator + key;
}

// Empty when the text belongs to something that is no control, since there is then no size to
// tell; AddFormUnits leaves out empty notes. Otherwise it reads like: The Caption of TButton
// "OkButton", 75 x 25 pixels.
QString ShownBy(const TTemplateEntry& entry) {
    const auto* control = qobject_cast<const TControl*>(OwningComponent(entry.Target));
    if (control == nullptr)
        return {};
    const QString what = entry.Kind == TEntryKind::Lines
                             ? QStringLiteral("The lines (one a line) of ")
                             : QStringLiteral("The %1 of ").arg(entry.PropertyName);
    // A page's own size is its page control's business; its caption goes on a tab that
    // shares the page control's width with the other tabs.
    if (qobject_cast<const TTabSheet*>(control) != nullptr)
        return what +
               QStringLiteral("the page \"%1\", on a tab beside the others.").arg(control->Name());
    return what + QStringLiteral("%1 \"%2\", %3 x %4 pixels.")
                      .arg(ClassNameOf(control), control->Name())
                      .arg(control->Width())
                      .arg(control->Height());
}

// "component.Property" -> what the window would cut off of the file's translation.
QHash<QString, QString> ClippedTexts(const TLanguageFileText& file, const TForm& form,
                                     const TFormSet& forms) {
    QHash<QString, QString> clipped;
    const int section = file.FindSection(ClassNameOf(&form));
    if (section < 0)
        return clipped;
    // The section is replayed on a form so that clipping is measured on the translated texts in
    // their controls. Only strings are kept from it, so the result doesn't depend on `replay`,
    // which ends with this function.
    const TReplayedSection replay = ReplaySection(file, section, forms);
    if (!replay.Form)
        return clipped;
    for (const TFitProblem& problem : FindClippedTexts(*replay.Form))
        clipped.insert(problem.Component->Name() + u'.' + problem.Property, problem.Message);
    return clipped;
}

// The key must be formed just as ClippedTexts forms it, component name, dot, property; an entry of
// kind Lines is looked up as "Lines" whatever its PropertyName says.
QString ClippedNote(const QHash<QString, QString>& clipped, const TTemplateEntry& entry) {
    const TComponent* component = OwningComponent(entry.Target);
    const QString property =
        entry.Kind == TEntryKind::Lines ? QStringLiteral("Lines") : entry.PropertyName;
    const QString message = clipped.value(component->Name() + u'.' + property);
    return message.isEmpty() ? QString()
                             : QStringLiteral("Clipped in this translation: ") + message;
}

// The translation the file gives the text `key` of the template, if any, fuzzy with the English
// it was made from when the file remembers that another English text than the unit's.
void SetTranslation(TTranslationUnit& unit, const QHash<QString, TTranslatedText>& texts,
                    const QString& key) {
    // unit.Source must be set before this is called, as the remembered English is compared with
    // it. If the file remembers "Open" and the source is now "Open file", the unit becomes fuzzy
    // with "Open" as its PreviousSource. A key the file doesn't give leaves the unit untouched.
    const auto text = texts.constFind(key);
    if (text == texts.cend())
        return;
    unit.Translation = text->Text;
    unit.SourceRemembered = text->MadeFrom.has_value();
    if (IsOutdated(*text, unit.Source)) {
        unit.Fuzzy = true;
        unit.PreviousSource = *text->MadeFrom;
    }
}

void AddFormUnits(TForm& form, const TFormSet& forms, const TLanguageFileText* file,
                  TTranslationCatalog& catalog) {
    const QString section = ClassNameOf(&form);
    const QHash<QString, TTranslatedText> texts =
        file ? TranslatedFormTexts(*file, form, forms) : QHash<QString, TTranslatedText>();
    // Clipping is worked out once for the whole form, before the loop, because it takes a replay
    // of the section; each entry then needs just a lookup.
    const QHash<QString, QString> clipped =
        file ? ClippedTexts(*file, form, forms) : QHash<QString, QString>();
    for (const TTemplateEntry& entry : FormEntries(&form)) {
        TTranslationUnit unit;
        unit.Context = Context(section, entry.Key);
        unit.Source = SourceText(entry);
        SetTranslation(unit, texts, entry.Key);
        for (const QString& note : {ShownBy(entry), ClippedNote(clipped, entry)}) {
            if (!note.isEmpty())
                unit.Notes += note;
        }
        catalog.Units.push_back(std::move(unit));
    }
}

void AddDesktopEntryUnits(const TLanguageFileText* file, TTranslationCatalog& catalog) {
    const QHash<QString, TTranslatedText> texts =
        file ? TranslatedDesktopEntryTexts(*file) : QHash<QString, TTranslatedText>();
    for (const TDesktopEntryText& text : DesktopEntryTexts()) {
        TTranslationUnit unit;
        unit.Context = Context(DesktopEntrySection(), text.Key);
        unit.Source = text.Text;
        SetTranslation(unit, texts, text.Key);
        unit.Notes += text.Note;
        catalog.Units.push_back(std::move(unit));
    }
}

void AddResourceUnits(const TLanguageFileText* file, TTranslationCatalog& catalog) {
    const QHash<QString, TTranslatedText> texts =
        file ? TranslatedResourceTexts(*file) : QHash<QString, TTranslatedText>();
    for (const TResourceEntry& entry : ResourceEntries()) {
        TTranslationUnit unit;
        // The context carries the numeric identifier, while the language file's translation is
        // found by entry.Key below. The import makes the same distinction, so the two must not be
        // swapped.
        unit.Context = Context(ResourceStringsSection(), QString::number(entry.Identifier));
        unit.Source = entry.Text;
        SetTranslation(unit, texts, entry.Key);
        unit.Notes += QStringLiteral("Message %1 (%2) of the string table.")
                          .arg(QString::number(entry.Identifier), entry.Key);
        catalog.Units.push_back(std::move(unit));
    }
}

// Marks the messages, and keeps what a translator's tools would refuse out of the file: a
// translation holding a NUL is left out, one that breaks another rule goes out fuzzy, with the
// reason, so the translator sees it in the editor and no tool refuses the file.
void ApplyTranslationRules(TTranslationUnit& unit) {
    // Depends on the English text alone, so units without a translation are marked as well.
    unit.CFormat = IsMessageText(unit.Source);
    // The NUL test has to come first: such a translation is cleared, while the other branch keeps
    // the text and sends it out fuzzy.
    if (NulProblem(unit.Translation)) {
        unit.Translation.clear();
        unit.Notes += QStringLiteral("Left out: the translation in the language file holds a NUL "
                                     "character (#0), which this file cannot carry; kdlc-lng "
                                     "check names its line.");
    } else if (const std::optional<QString> problem =
                   TranslationProblem(unit.Source, unit.Translation)) {
        unit.Fuzzy = true;
        unit.Notes += QStringLiteral("Fuzzy: ") + *problem + u'.';
    }
}

} // namespace

TTranslationCatalog BuildCatalog(const TFormSet& forms, const TLanguageFileText* file) {
    TTranslationCatalog catalog;
    if (file != nullptr) {
        // Only the last extension is dropped: "French.lng" gives "French", and "pt.BR.lng" would
        // give "pt.BR".
        catalog.LanguageName = QFileInfo(file->FileName()).completeBaseName();
        const TLanguageCode code = LanguageCodeOf(catalog.LanguageName);
        catalog.LanguageCode = code.Code;
        catalog.PluralForms = code.PluralForms;
        const QDateTime changed = QFileInfo(file->FileName()).lastModified().toUTC();
        // A file without a readable modification time leaves RevisionDate unset. The time was
        // converted to UTC above because the format writes the offset as the fixed text "+0000".
        if (changed.isValid())
            catalog.RevisionDate = changed.toString(QStringLiteral("yyyy-MM-dd HH:mm+0000"));
    }
    for (int i = 0; i < forms.Count(); ++i) {
        if (TFormSet::IsTranslated(forms.BuiltIn(i)))
            AddFormUnits(forms.BuiltIn(i), forms, file, catalog);
    }
    AddDesktopEntryUnits(file, catalog);
    AddResourceUnits(file, catalog);
    for (TTranslationUnit& unit : catalog.Units)
        ApplyTranslationRules(unit);
    return catalog;
}
