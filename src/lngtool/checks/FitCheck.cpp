#include "lngtool/checks/FitCheck.h"

#include "lngtool/FormSet.h"
#include "lngtool/LanguageFileText.h"
#include "lngtool/SectionReplay.h"
#include "lngtool/checks/TextFit.h"
#include "toolkit/components/TComponent.h"
#include "toolkit/controls/TForm.h"

#include <algorithm>

namespace {

bool SetsText(const TAppliedLine& line, const TFitProblem& problem) {
    if (OwningComponent(line.Target.Object) != problem.Component)
        return false;
    if (problem.Property == u"Lines")
        return line.Target.Kind == TPathTargetKind::Lines;
    return line.Target.Kind == TPathTargetKind::Text &&
           line.Target.Property->Name.compare(problem.Property, Qt::CaseInsensitive) == 0;
}

// True when the same text is clipped on another instance of the form.
bool ShowsProblem(const TForm& form, const TFitProblem& problem) {
    const std::vector<TFitProblem> found = FindClippedTexts(form);
    return std::any_of(found.cbegin(), found.cend(), [&](const TFitProblem& other) {
        return other.Property == problem.Property &&
               other.Component->Name() == problem.Component->Name();
    });
}

// The line after which a text that no line sets is clipped: another line made it too large
// (a longer tab before it, a larger font). Found by replaying ever longer parts of the
// section, halving the range each time; the header when the built-in form clips it already.
int CausingLine(const TLanguageFileText& file, int sectionIndex, const TFormSet& forms,
                const std::vector<TAppliedLine>& applied, const TFitProblem& problem) {
    const int header = file.Sections()[static_cast<std::size_t>(sectionIndex)].HeaderLine;
    const auto shownAfter = [&](std::size_t count) {
        const int last = count == 0 ? header : applied[count - 1].Line;
        const TReplayedSection replay = ReplaySection(file, sectionIndex, forms, last);
        return ShowsProblem(*replay.Form, problem);
    };
    if (applied.empty() || shownAfter(0))
        return header;
    std::size_t low = 1;
    std::size_t high = applied.size(); // shown after every line
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (shownAfter(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return applied[low - 1].Line;
}

} // namespace

TProblems CheckFit(const TLanguageFileText& file, int sectionIndex, const TFormSet& forms) {
    const TReplayedSection replay = ReplaySection(file, sectionIndex, forms);
    if (!replay.Form)
        return {};
    TProblems problems;
    for (const TFitProblem& problem : FindClippedTexts(*replay.Form)) {
        // The last line that set the text is the one whose value shows.
        const auto setter =
            std::find_if(replay.Applied.rbegin(), replay.Applied.rend(),
                         [&](const TAppliedLine& line) { return SetsText(line, problem); });
        if (setter != replay.Applied.rend()) {
            problems.push_back({setter->Line,
                                QStringLiteral("the text would be clipped: ") + problem.Message,
                                TProblemKind::Clipped});
            continue;
        }
        const int line = CausingLine(file, sectionIndex, forms, replay.Applied, problem);
        problems.push_back({line,
                            QStringLiteral("%1.%2 would be clipped: %3")
                                .arg(problem.Component->Name(), problem.Property, problem.Message),
                            TProblemKind::Clipped});
    }
    return problems;
}
