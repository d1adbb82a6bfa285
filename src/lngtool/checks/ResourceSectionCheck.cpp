/*
 * Checks the entries of one resource-string section in file order. Each key is resolved to its
 * identifier, repeats of an identifier are reported against the first line that had it, and the
 * remaining entries go through EntryProblem, which gives at most one message each.
 */
#include "lngtool/checks/ResourceSectionCheck.h"

#include "lngtool/LanguageFileText.h"
#include "lngtool/TemplateEntries.h"
#include "lngtool/checks/EntryValueCheck.h"
#include "lngtool/checks/TranslationRules.h"
#include "localisation/bsStrUtils.h"

#include <QHash>

namespace {

// The tests run in this order because each needs the one before: the English text comes from the
// entry, and the value is decoded only once it is known to be well formed.
std::optional<QString> EntryProblem(const TResourceEntry* entry, const TFileLine& line) {
    if (entry == nullptr)
        return QStringLiteral("\"%1\" matches no identifier of the string table (the number "
                              "before \"_\" must be one of those the program uses)")
            .arg(line.Key);
    if (std::optional<QString> problem = TextValueProblem(line.Value))
        return problem;
    return TranslationProblem(entry->Text, DecodeQuotedLiteral(line.Value));
}

} // namespace

TProblems CheckResourceSection(const TLanguageFileText& file, int sectionIndex) {
    TProblems problems;
    QHash<std::int32_t, int> firstLineOfIdentifier;
    for (const TFileLine& line : file.Lines()) {
        if (line.Section != sectionIndex || line.Kind != TLineKind::Entry)
            continue;
        const TResourceEntry* entry = ResourceEntryOfKey(line.Key);
        if (entry != nullptr) {
            // Repeats are found by identifier and not by key text, so two differently written keys
            // that resolve to the same entry still count as one.
            const auto first = firstLineOfIdentifier.constFind(entry->Identifier);
            if (first != firstLineOfIdentifier.cend()) {
                problems.push_back({line.Number, QStringLiteral("identifier %1 was translated at "
                                                                "line %2; only that one is used")
                                                     .arg(entry->Identifier)
                                                     .arg(*first)});
                // The value of a repeat is not checked, because it is not used.
                continue;
            }
            // Recorded before the value is checked, so a faulty first entry still makes later ones
            // repeats.
            firstLineOfIdentifier.insert(entry->Identifier, line.Number);
        }
        // A key that matches nothing skips the repeat test and is reported here.
        if (std::optional<QString> message = EntryProblem(entry, line))
            problems.push_back({line.Number, *message});
    }
    return problems;
}
