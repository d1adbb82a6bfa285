/*
 * Measures how much of the template a language file translates and prints the result. Two measures
 * exist side by side. The single-section functions ask only whether some line of the section
 * addresses a text, so a line with an empty value still covers it, and they leave Outdated empty.
 * MeasureCoverage asks what would be shown, through the tables of TranslatedTexts, and also
 * records translations made from a different English text. Its list of sections is what
 * CoverageReport turns into text.
 */
#include "lngtool/checks/CoverageStats.h"

#include "lngtool/DesktopEntryTexts.h"
#include "lngtool/FormSet.h"
#include "lngtool/LanguageFileText.h"
#include "lngtool/TemplateEntries.h"
#include "lngtool/TranslatedTexts.h"
#include "localisation/TbsCorePolyglot.h"
#include "localisation/bsPropertyPath.h"
#include "toolkit/components/TypInfo.h"
#include "toolkit/controls/TForm.h"

#include <algorithm>

namespace {

// The entry lines of the section at `section`, or none when it is -1.
std::vector<const TFileLine*> EntryLines(const TLanguageFileText& file, int section) {
    // The pointers refer to elements of file.Lines(), so they are good only as long as those lines
    // stay in place.
    std::vector<const TFileLine*> lines;
    if (section < 0)
        return lines;
    for (const TFileLine& line : file.Lines()) {
        if (line.Section == section && line.Kind == TLineKind::Entry)
            lines.push_back(&line);
    }
    return lines;
}

void Count(TSectionCoverage& coverage, bool covered, const QString& key) {
    ++coverage.Total;
    if (covered)
        ++coverage.Covered;
    else
        coverage.Missing += key;
}

int PercentCovered(int covered, int total) {
    // Integer division rounds down: 199 of 200 gives 19900 / 200 = 99, so 100 is not shown while a
    // text is missing. A section without texts counts as complete, which also avoids dividing by
    // zero.
    return total == 0 ? 100 : covered * 100 / total;
}

QString SummaryLine(const QString& name, int covered, int total, qsizetype outdated) {
    QString line = name + QStringLiteral(": ") + QString::number(covered) + QStringLiteral(" of ") +
                   QString::number(total) + QStringLiteral(" texts (") +
                   QString::number(PercentCovered(covered, total)) + QStringLiteral(" %)");
    if (outdated > 0)
        line += QStringLiteral(", %1 whose English changed").arg(outdated);
    return line + u'\n';
}

// Counts a text of the template; `translated` is what the file gives it, if anything.
void CountText(TSectionCoverage& coverage, const QString& key, const QString& english,
               const TTranslatedText* translated) {
    // An outdated translation still counts as covered, so its key goes into Outdated but not into
    // Missing.
    Count(coverage, translated != nullptr, key);
    if (translated != nullptr && IsOutdated(*translated, english))
        coverage.Outdated += key;
}

} // namespace

TSectionCoverage MeasureFormCoverage(const TLanguageFileText& file, TForm& form) {
    TSectionCoverage coverage;
    coverage.Section = ClassNameOf(&form);
    // Targets of all lines are gathered before any entry is judged, since the line that reaches an
    // entry may stand anywhere in the section. Keys that lead nowhere on the form are left out.
    std::vector<TPathTarget> reached;
    for (const TFileLine* line : EntryLines(file, file.FindSection(coverage.Section))) {
        if (std::optional<TPathTarget> target = ResolvePath(line->Key, &form))
            reached.push_back(std::move(*target));
    }
    for (const TTemplateEntry& entry : FormEntries(&form)) {
        // Asks for any match, so two lines that reach the same entry cover it once.
        const bool covered = std::any_of(reached.cbegin(), reached.cend(),
                                         [&](const TPathTarget& t) { return entry.Reaches(t); });
        Count(coverage, covered, entry.Key);
    }
    return coverage;
}

TSectionCoverage MeasureResourceCoverage(const TLanguageFileText& file) {
    TSectionCoverage coverage;
    coverage.Section = ResourceStringsSection();
    QStringList numbers;
    // Key numbers are kept as decimal text and compared with the identifier written the same way,
    // so identifier 12 is covered when the list holds "12".
    for (const TFileLine* line : EntryLines(file, file.FindSection(coverage.Section)))
        numbers += TbsCorePolyglot::ResourceKeyNumber(line->Key).toString();
    for (const TResourceEntry& entry : ResourceEntries())
        Count(coverage, numbers.contains(QString::number(entry.Identifier)), entry.Key);
    return coverage;
}

TSectionCoverage MeasureDesktopEntryCoverage(const TLanguageFileText& file) {
    TSectionCoverage coverage;
    coverage.Section = DesktopEntrySection();
    QStringList keys;
    for (const TFileLine* line : EntryLines(file, file.FindSection(coverage.Section))) {
        // Keys that name no known text are skipped; the rest are stored under the template's own
        // spelling of the key, which the lookup below uses.
        if (const TDesktopEntryText* text = DesktopEntryTextOfKey(line->Key))
            keys += text->Key;
    }
    for (const TDesktopEntryText& text : DesktopEntryTexts())
        Count(coverage, keys.contains(text.Key), text.Key);
    return coverage;
}

std::vector<TSectionCoverage> MeasureCoverage(const TLanguageFileText& file,
                                              const TFormSet& forms) {
    std::vector<TSectionCoverage> coverage;
    for (int i = 0; i < forms.Count(); ++i) {
        TForm& form = forms.BuiltIn(i);
        // Forms that are not translated get no section at all, so their texts do not enter the
        // totals.
        if (!TFormSet::IsTranslated(form))
            continue;
        const QHash<QString, TTranslatedText> texts = TranslatedFormTexts(file, form, forms);
        // The section is added even when the file has nothing for this form; all its entries then
        // land in Missing. The reference is used only until the next emplace_back, which may move
        // the vector's elements.
        TSectionCoverage& section = coverage.emplace_back();
        section.Section = ClassNameOf(&form);
        for (const TTemplateEntry& entry : FormEntries(&form)) {
            const auto text = texts.constFind(entry.Key);
            CountText(section, entry.Key, SourceText(entry),
                      text == texts.cend() ? nullptr : &*text);
        }
    }
    const QHash<QString, TTranslatedText> desktopTexts = TranslatedDesktopEntryTexts(file);
    TSectionCoverage& desktop = coverage.emplace_back();
    desktop.Section = DesktopEntrySection();
    for (const TDesktopEntryText& text : DesktopEntryTexts()) {
        const auto translated = desktopTexts.constFind(text.Key);
        CountText(desktop, text.Key, text.Text,
                  translated == desktopTexts.cend() ? nullptr : &*translated);
    }
    const QHash<QString, TTranslatedText> texts = TranslatedResourceTexts(file);
    // This call can invalidate `desktop`, so the desktop section has to be filled completely
    // before it.
    TSectionCoverage& resources = coverage.emplace_back();
    resources.Section = ResourceStringsSection();
    for (const TResourceEntry& entry : ResourceEntries()) {
        const auto text = texts.constFind(entry.Key);
        CountText(resources, entry.Key, entry.Text, text == texts.cend() ? nullptr : &*text);
    }
    return coverage;
}

QString CoverageReport(const QString& fileName, const std::vector<TSectionCoverage>& coverage) {
    QString out = fileName + u'\n';
    int covered = 0;
    int total = 0;
    qsizetype outdated = 0;
    for (const TSectionCoverage& section : coverage) {
        out +=
            SummaryLine(section.Section, section.Covered, section.Total, section.Outdated.size());
        for (const QString& key : section.Missing)
            out += QStringLiteral("    ") + key + u'\n';
        for (const QString& key : section.Outdated)
            out += QStringLiteral("    ") + key + QStringLiteral(" (English changed)\n");
        // Raw counts are summed rather than percentages, so large sections weigh more: 1 of 2 and
        // 98 of 98 make 99 of 100, a total of 99 %, where the mean of 50 and 100 would be 75.
        covered += section.Covered;
        total += section.Total;
        outdated += section.Outdated.size();
    }
    out += SummaryLine(QStringLiteral("Total"), covered, total, outdated);
    return out;
}
