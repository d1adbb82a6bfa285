/*
 * Checks the entries of one form's section against the built-in form they are meant for. Each key
 * is resolved to a property on that form, and the resulting target is used to judge the key, the
 * value and finally the translation against its English text. EntryProblem runs these tests in
 * order and stops at the first problem, because each later test relies on the earlier ones having
 * passed. CheckFormSection supplies the lines, keeps repeated keys out and attaches line numbers.
 */
#include "lngtool/checks/FormSectionCheck.h"

#include "lngtool/LanguageFileText.h"
#include "lngtool/TemplateEntries.h"
#include "lngtool/TranslatedTexts.h"
#include "lngtool/checks/EntryValueCheck.h"
#include "lngtool/checks/LocalisationComponentCheck.h"
#include "lngtool/checks/TranslationRules.h"
#include "localisation/bsPropertyPath.h"
#include "localisation/bsStrUtils.h"
#include "localisation/store/bsINIFile.h"
#include "localisation/store/bsINILines.h"
#include "toolkit/components/TypInfo.h"
#include "toolkit/controls/TForm.h"

#include <QHash>

#include <algorithm>

namespace {

// Code 32 and everything below it counts as a blank, so a tab before "=" is caught as well.
bool EndsInBlank(const QString& key) {
    return !key.isEmpty() && key.back().unicode() <= 32;
}

// Looks for the likeliest slip behind a key that leads nowhere, so that the message can name the
// remedy. The blank comes first because it is invisible in the file and explains the failure
// alone.
QString UnreachedMessage(const QString& key, TForm& form) {
    if (EndsInBlank(key))
        return QStringLiteral("the blank before \"=\" belongs to the key, so \"%1\" reaches "
                              "nothing")
            .arg(key);
    QString message =
        QStringLiteral("\"%1\" reaches no property of %2").arg(key, ClassNameOf(&form));
    // For "memo.lines.strings" this is "strings". If the last part is not that word in any case,
    // the key is tried again with ".Strings" added, and the hint is given only when that longer
    // path does resolve.
    const QString last = key.section(u'.', -1);
    if (last.compare(QStringLiteral("Strings"), Qt::CaseInsensitive) == 0)
        message += QStringLiteral(" (the last part must be written \"Strings\" exactly)");
    else if (ResolvePath(QString(key + QStringLiteral(".Strings")), &form))
        message += QStringLiteral(" (a list of lines is set through \"%1.Strings\")").arg(key);
    return message;
}

// A key may resolve and still not do what it says: the property cannot be set, or the path runs on
// past it. In the second case the property is set all the same, which is why the leftover part is
// worth reporting.
std::optional<QString> TargetProblem(const TPathTarget& target) {
    if (target.Kind == TPathTargetKind::Unsettable)
        return QStringLiteral("property %1 cannot be set from a language file")
            .arg(target.Property->Name);
    if (!target.IgnoredRest.isEmpty())
        return QStringLiteral("property %1 holds no object, so \".%2\" after it is ignored "
                              "and %1 itself is set")
            .arg(target.Property->Name, target.IgnoredRest);
    return std::nullopt;
}

// A translated text against the English text of the template entry it translates.
std::optional<QString> RuleProblem(const TPathTarget& target, const QString& value,
                                   const std::vector<TTemplateEntry>& entries) {
    // Matched by the property reached, not by the spelling of the key, so an entry that takes
    // another path to the same property is still compared with its English. A property without a
    // template entry has no English text to compare with and passes.
    const auto entry = std::find_if(entries.cbegin(), entries.cend(),
                                    [&](const TTemplateEntry& e) { return e.Reaches(target); });
    if (entry == entries.cend())
        return std::nullopt;
    // The raw value still carries its quotes and separators, so it is decoded by its kind first;
    // the rules then see the text itself. ValueProblem has already passed, so the quoting can be
    // relied on here.
    const QString translation = entry->Kind == TEntryKind::Lines
                                    ? JoinedLines(SplitCommaList(value))
                                    : DecodeQuotedLiteral(value);
    return TranslationProblem(SourceText(*entry), translation);
}

std::optional<QString> EntryProblem(const TLanguageFileText& file, const TFileLine& line,
                                    TForm& form, const std::vector<TTemplateEntry>& entries) {
    const std::optional<TPathTarget> target = ResolvePath(line.Key, &form);
    if (!target)
        return UnreachedMessage(line.Key, form);
    if (std::optional<QString> problem = LocalisationComponentProblem(line.Key, *target))
        return problem;
    if (std::optional<QString> problem = TargetProblem(*target))
        return problem;
    // The store is asked by section name, not by index, and so answers for the section the program
    // reads. This is why the section checked must be that one and not a later repeat.
    const QString section = file.Sections()[static_cast<std::size_t>(line.Section)].Name;
    if (std::optional<QString> problem = ValueProblem(*target, file.Store(), section, line.Key))
        return problem;
    return RuleProblem(*target, file.Store().ReadString(section, line.Key, {}), entries);
}

} // namespace

TProblems CheckFormSection(const TLanguageFileText& file, int sectionIndex, TForm& form) {
    TProblems problems;
    // Built once for the whole section, as every entry is compared with the same list.
    const std::vector<TTemplateEntry> entries = FormEntries(&form);
    QHash<QString, int> firstLineOfKey;
    for (const TFileLine& line : file.Lines()) {
        if (line.Section != sectionIndex || line.Kind != TLineKind::Entry)
            continue;
        // Folded as the store folds keys, so "repeats" means exactly what the program sees.
        const QString folded = FoldedKey(line.Key);
        if (const auto first = firstLineOfKey.constFind(folded); first != firstLineOfKey.cend()) {
            problems.push_back({line.Number, QStringLiteral("\"%1\" repeats line %2; only the "
                                                            "first value is used")
                                                 .arg(line.Key)
                                                 .arg(*first)});
            continue;
        }
        // Recorded before the entry is checked, so a faulty first line still counts as the one the
        // program uses, and later lines are reported as repeats of it.
        firstLineOfKey.insert(folded, line.Number);
        if (std::optional<QString> message = EntryProblem(file, line, form, entries))
            problems.push_back({line.Number, *message});
    }
    return problems;
}
