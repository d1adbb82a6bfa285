#include "lngtool/checks/FitCheck.h"

#include "lngtool/FormSet.h"
#include "lngtool/LanguageFileText.h"
#include "lngtool/SectionReplay.h"
#include "lngtool/checks/TextFit.h"
#include "toolkit/components/TComponent.h"
#include "toolkit/controls/TForm.h"

#include <QHash>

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
bool ShowsProblem(const TForm& form, const TFormSet& forms, const TFitProblem& problem) {
    const std::vector<TFitProblem> found = FindClippedTexts(form, forms);
    return std::any_of(found.cbegin(), found.cend(), [&](const TFitProblem& other) {
        return other.Property == problem.Property &&
               other.Component->Name() == problem.Component->Name();
    });
}

// Finds the line after which the form first shows a text clipped, by replaying parts of the
// section; a text's answer serves all its problems.
class TCulprits {
public:
    TCulprits(const TLanguageFileText& file, int sectionIndex, const TFormSet& forms,
              const std::vector<TAppliedLine>& applied)
        : m_file(file), m_section(sectionIndex), m_forms(forms), m_applied(applied),
          m_header(file.Sections()[static_cast<std::size_t>(sectionIndex)].HeaderLine) {}

    int Header() const { return m_header; }
    // `from` applied lines are known to leave the text unclipped or to set it (its setter is
    // applied line `from` - 1): the culprit is that setter, when the text clips right after
    // it, or the first later line after which it clips (it clips after all of them).
    int LineOf(const TFitProblem& problem, std::size_t from);

private:
    bool ShownAfter(const TFitProblem& problem, std::size_t count) const;

    const TLanguageFileText& m_file;
    const int m_section;
    const TFormSet& m_forms;
    const std::vector<TAppliedLine>& m_applied;
    const int m_header;
    QHash<QString, int> m_lines; // "component.Property" -> culprit
};

bool TCulprits::ShownAfter(const TFitProblem& problem, std::size_t count) const {
    const int last = count == 0 ? m_header : m_applied[count - 1].Line;
    return ShowsProblem(*ReplaySection(m_file, m_section, m_forms, last).Form, m_forms, problem);
}

int TCulprits::LineOf(const TFitProblem& problem, std::size_t from) {
    const QString key = problem.Component->Name() + u'.' + problem.Property;
    if (const auto known = m_lines.constFind(key); known != m_lines.cend())
        return *known;
    std::size_t low = from;
    std::size_t high = m_applied.size(); // shown after every line
    if (!ShownAfter(problem, low)) {
        ++low;
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (ShownAfter(problem, middle))
                high = middle;
            else
                low = middle + 1;
        }
    }
    low = std::min(low, high);
    const int line = low == 0 ? m_header : m_applied[low - 1].Line;
    m_lines.insert(key, line);
    return line;
}

} // namespace

TProblems CheckFit(const TLanguageFileText& file, int sectionIndex, const TFormSet& forms,
                   const TReplayedSection& replay) {
    if (!replay.Form)
        return {};
    TCulprits culprits(file, sectionIndex, forms, replay.Applied);
    TProblems problems;
    for (const TFitProblem& problem : FindClippedTexts(*replay.Form, forms)) {
        // The last line that set the text is the one whose value shows.
        const auto setter =
            std::find_if(replay.Applied.rbegin(), replay.Applied.rend(),
                         [&](const TAppliedLine& line) { return SetsText(line, problem); });
        const std::size_t from = static_cast<std::size_t>(replay.Applied.rend() - setter);
        const int line = culprits.LineOf(problem, from);
        if (setter != replay.Applied.rend() && line == setter->Line) {
            problems.push_back({line,
                                QStringLiteral("the text would be clipped: ") + problem.Message,
                                TProblemKind::Clipped});
            continue;
        }
        problems.push_back({line,
                            QStringLiteral("%1.%2 would be clipped: %3")
                                .arg(problem.Component->Name(), problem.Property, problem.Message),
                            TProblemKind::Clipped,
                            {},
                            line != culprits.Header()});
    }
    return problems;
}
