/*
 * Reports what is wrong with a language file as a whole, before any entry's key or value is
 * judged. CheckFileLayout goes through the file in three rounds: marks that spoil the text itself,
 * then the section headers, then the single lines. Its problems are therefore not in line order,
 * and the caller has to sort them. The form set serves to tell a section that names a translated
 * form from one that names an untranslated form or none.
 */
#include "lngtool/checks/FileLayoutCheck.h"

#include "lngtool/DesktopEntryTexts.h"
#include "lngtool/FormSet.h"
#include "lngtool/LanguageFileText.h"
#include "lngtool/TemplateEntries.h"
#include "localisation/store/bsINILines.h"
#include "toolkit/components/TypInfo.h"
#include "toolkit/controls/TForm.h"

namespace {

// The class names offered as advice when a section matches no form, in the order of the form set.
// Forms that are never translated are left out, since a section for them would have no effect.
QStringList TranslatedFormNames(const TFormSet& forms) {
    QStringList names;
    for (int i = 0; i < forms.Count(); ++i) {
        if (TFormSet::IsTranslated(forms.BuiltIn(i)))
            names += ClassNameOf(&forms.BuiltIn(i));
    }
    return names;
}

std::optional<QString> LineProblem(const TFileLine& line) {
    // Only lines that look like content are worth a message; other kinds may stand before the
    // first section. A negative Section marks a line that no header precedes. This test comes
    // first, so a line there without "=" gets one message and not two.
    const bool ignored = line.Kind == TLineKind::NoEquals || line.Kind == TLineKind::Entry;
    if (line.Section < 0 && ignored)
        return QStringLiteral("a line before the first section is ignored");
    if (line.Kind != TLineKind::NoEquals)
        return std::nullopt;
    // An unfinished header such as "[Tmainfrm" is read as a plain line, so the entries below it
    // still belong to the section before it. That is why it gets its own message.
    if (line.Text.startsWith(u'['))
        return QStringLiteral("this looks like a section header but does not end with \"]\" "
                              "(a blank after it counts), so it is ignored");
    return QStringLiteral("a line without \"=\" is ignored");
}

std::optional<QString> SectionProblem(const TLanguageFileText& file, const TFileSection& section,
                                      const TFormSet& forms) {
    // Tested before the name is judged: a repeated section is ignored whatever it names, so the
    // one message about the repeat is enough.
    if (!section.Read) {
        const int first = file.Sections()[file.FindSection(section.Name)].HeaderLine;
        return QStringLiteral("section [%1] repeats the one at line %2; the program reads only "
                              "the first, so this whole section is ignored")
            .arg(section.Name)
            .arg(first);
    }
    // These two sections are valid but belong to no form, so they must be let through before the
    // form lookup, which would report them as unknown.
    if (NamesMatch(section.Name, ResourceStringsSection()) ||
        NamesMatch(section.Name, DesktopEntrySection()))
        return std::nullopt;
    const TForm* form = forms.FindBuiltIn(section.Name);
    if (form == nullptr)
        return QStringLiteral("section [%1] names no form of the program (%2, %3 and %4 are "
                              "known)")
            .arg(section.Name, TranslatedFormNames(forms).join(QStringLiteral(", ")),
                 DesktopEntrySection(), ResourceStringsSection());
    if (!TFormSet::IsTranslated(*form))
        return QStringLiteral("form %1 is never translated, so this section has no effect")
            .arg(ClassNameOf(form));
    return std::nullopt;
}

} // namespace

TProblems CheckFileLayout(const TLanguageFileText& file, const TFormSet& forms) {
    TProblems problems;
    if (file.StartsWithByteOrderMark())
        problems.push_back({1, QStringLiteral("the file starts with a byte-order mark, which the "
                                              "program does not recognise: the first line is not "
                                              "read as written; save the file without one")});
    if (file.NulLine())
        problems.push_back({*file.NulLine(), QStringLiteral("a NUL character ends the text here: "
                                                            "anything after it is ignored")});
    for (const TFileSection& section : file.Sections()) {
        if (const std::optional<QString> message = SectionProblem(file, section, forms))
            problems.push_back({section.HeaderLine, *message});
    }
    for (const TFileLine& line : file.Lines()) {
        if (const std::optional<QString> message = LineProblem(line))
            problems.push_back({line.Number, *message});
    }
    return problems;
}
