/*
 * Runs every check on a language file and merges the results into one list in line order. The
 * layout of the file is checked first, then each section by the checks that suit its kind, then
 * the remembered English texts. A form's section is also replayed on forms, so that clipped texts
 * and layout changes are found on the finished window. Since one line can clip many texts
 * elsewhere, the sorted list is finally folded, so that such consequences appear as details under
 * the line that causes them. FormatProblem turns a single problem into text.
 */
#include "lngtool/checks/LanguageFileChecker.h"

#include "lngtool/DesktopEntryTexts.h"
#include "lngtool/FormSet.h"
#include "lngtool/LanguageFileText.h"
#include "lngtool/SectionReplay.h"
#include "lngtool/TemplateEntries.h"
#include "lngtool/checks/DesktopEntryCheck.h"
#include "lngtool/checks/FileLayoutCheck.h"
#include "lngtool/checks/FitCheck.h"
#include "lngtool/checks/FormSectionCheck.h"
#include "lngtool/checks/LayoutCheck.h"
#include "lngtool/checks/RememberedEnglishCheck.h"
#include "lngtool/checks/ResourceSectionCheck.h"
#include "localisation/store/bsINILines.h"
#include "toolkit/controls/TForm.h"

#include <algorithm>

namespace {

// Moves the messages out of `more`, which the caller hands over by value.
void Append(TProblems& problems, TProblems more) {
    problems.insert(problems.end(), std::make_move_iterator(more.begin()),
                    std::make_move_iterator(more.end()));
}

TProblems CheckSection(const TLanguageFileText& file, int index, const TFormSet& forms) {
    const TFileSection& section = file.Sections()[static_cast<std::size_t>(index)];
    // Sections that are not read, and below those that name no translated form, yield nothing here
    // because CheckFileLayout has already reported them at their header.
    if (!section.Read)
        return {};
    if (NamesMatch(section.Name, ResourceStringsSection()))
        return CheckResourceSection(file, index);
    if (NamesMatch(section.Name, DesktopEntrySection()))
        return CheckDesktopEntrySection(file, index);
    TForm* form = forms.FindBuiltIn(section.Name);
    if (form == nullptr || !TFormSet::IsTranslated(*form))
        return {};
    TProblems problems = CheckFormSection(file, index, *form);
    // The whole section is applied here; the replay below stops at the header line and so shows
    // the form before any translation. CheckLayout compares the two.
    const TReplayedSection replay = ReplaySection(file, index, forms);
    Append(problems, CheckFit(file, index, forms, replay));
    // The English layout is the same replay before any line.
    const TReplayedSection english = ReplaySection(file, index, forms, section.HeaderLine);
    // Either replay may hold no form, and the English one is dereferenced here.
    if (replay.Form && english.Form)
        Append(problems, CheckLayout(replay, *english.Form, section.HeaderLine));
    return problems;
}

// The problems of one line, [begin, end) of a sorted list, as one problem when any of them is
// a consequence: the line's own first problem (or, when it has none, a count of the texts it
// clips) with all the others under it.
TProblem FoldedLine(TProblems::iterator begin, TProblems::iterator end) {
    // When every problem of the line is a consequence, `own` is `end`. The heading then gives
    // their number, for example "3 texts would be clipped after this line:", and the loop below
    // skips none of them.
    const auto own =
        std::find_if(begin, end, [](const TProblem& problem) { return !problem.Consequence; });
    TProblem folded =
        own != end
            ? *own
            : TProblem{
                  begin->Line,
                  QStringLiteral("%1 texts would be clipped after this line:").arg(end - begin),
                  TProblemKind::Clipped};
    folded.Consequence = false;
    // The line's own other problems first, then what it causes.
    for (const bool consequences : {false, true}) {
        for (auto problem = begin; problem != end; ++problem) {
            if (problem == own || problem->Consequence != consequences)
                continue;
            folded.Details += problem->Message;
            // Details of a problem that itself becomes a detail are set four blanks deeper.
            // FormatProblem adds its own four, so they print eight blanks in.
            for (const QString& detail : problem->Details)
                folded.Details += QStringLiteral("    ") + detail;
        }
    }
    return folded;
}

// Needs the list sorted by line, since a line's problems are found as one unbroken run.
TProblems FoldConsequences(TProblems problems) {
    TProblems folded;
    for (auto begin = problems.begin(); begin != problems.end();) {
        const auto end = std::find_if(begin, problems.end(), [&](const TProblem& problem) {
            return problem.Line != begin->Line;
        });
        // A run is folded only if it has at least two problems and one of them is a consequence. A
        // single consequence keeps its full message, and independent problems of one line stay
        // separate.
        const bool fold = end - begin > 1 && std::any_of(begin, end, [](const TProblem& problem) {
                              return problem.Consequence;
                          });
        if (fold)
            folded.push_back(FoldedLine(begin, end));
        else
            folded.insert(folded.end(), std::make_move_iterator(begin),
                          std::make_move_iterator(end));
        begin = end;
    }
    return folded;
}

} // namespace

TProblems CheckLanguageFile(const TLanguageFileText& file, const TFormSet& forms) {
    TProblems problems = CheckFileLayout(file, forms);
    for (int i = 0; i < static_cast<int>(file.Sections().size()); ++i)
        Append(problems, CheckSection(file, i, forms));
    Append(problems, CheckRememberedEnglish(file, forms));
    // The sort must be stable: problems of the same line keep the order in which the checks found
    // them, and FoldedLine takes the first that is no consequence as the line's heading.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const TProblem& a, const TProblem& b) { return a.Line < b.Line; });
    return FoldConsequences(std::move(problems));
}

QString FormatProblem(const QString& fileName, const TProblem& problem) {
    QString text =
        problem.Line == 0
            ? fileName + QStringLiteral(": ") + problem.Message
            : QStringLiteral("%1:%2: %3").arg(fileName).arg(problem.Line).arg(problem.Message);
    for (const QString& detail : problem.Details)
        text += QStringLiteral("\n    ") + detail;
    return text;
}
