/*
 * Finds clipped texts by applying one section to a new form and measuring the form afterwards.
 * ApplySection records which line reached which target, FindClippedTexts reports on components,
 * and Located joins the two to name a line. The recorded targets point into the form, so CheckFit
 * keeps it alive until the last problem is located.
 */
#include "lngtool/FitCheck.h"

#include "lngtool/FormSet.h"
#include "lngtool/LanguageFileText.h"
#include "lngtool/TextFit.h"
#include "localisation/bsPropertyPath.h"
#include "toolkit/TControl.h"
#include "toolkit/TForm.h"

namespace {

// The component a target's object belongs to: itself, or the control holding its font or
// lines.
const TComponent* OwningComponent(const QObject* object) {
    // A font or a list of lines is no component itself, so the search climbs its parents; it ends
    // with null when none of them is one.
    while (object != nullptr && qobject_cast<const TComponent*>(object) == nullptr)
        object = object->parent();
    return qobject_cast<const TComponent*>(object);
}

bool SetsControl(const TPathTarget& target) {
    return qobject_cast<const TControl*>(OwningComponent(target.Object)) != nullptr;
}

struct TAppliedLine {
    int Line;
    TPathTarget Target;
};

std::vector<TAppliedLine> ApplySection(const TLanguageFileText& file, int sectionIndex,
                                       TForm& form) {
    const QString section = file.Sections()[static_cast<std::size_t>(sectionIndex)].Name;
    std::vector<TAppliedLine> applied;
    for (const TFileLine& line : file.Lines()) {
        if (line.Section != sectionIndex || line.Kind != TLineKind::Entry)
            continue;
        const std::optional<TPathTarget> target = ResolvePath(line.Key, &form);
        // Tested before the write, because writing to a component that is no control could have
        // effects beyond the form.
        if (!target || !SetsControl(*target))
            continue;
        try {
            WritePathTarget(file.Store(), section, line.Key, *target);
        } catch (const std::exception&) {
            break; // the program stops translating the form here as well
        }
        // Recorded after the write succeeded, so a line that threw is not blamed for a text it did
        // not set.
        applied.push_back({line.Number, *target});
    }
    return applied;
}

// Both the component and the kind of target must match. A line that sets a control's font does not
// match its Caption, so clipping it causes is reported at the header unless another line set the
// Caption.
bool SetsText(const TAppliedLine& line, const TFitProblem& problem) {
    if (OwningComponent(line.Target.Object) != problem.Component)
        return false;
    if (problem.Property == u"Lines")
        return line.Target.Kind == TPathTargetKind::Lines;
    return line.Target.Kind == TPathTargetKind::Text &&
           line.Target.Property.Name.compare(problem.Property, Qt::CaseInsensitive) == 0;
}

TProblem Located(const std::vector<TAppliedLine>& applied, const TFitProblem& problem,
                 int headerLine) {
    // The last line that set the text is the one whose value shows.
    for (auto line = applied.rbegin(); line != applied.rend(); ++line) {
        if (SetsText(*line, problem))
            return {line->Line, QStringLiteral("the text would be clipped: ") + problem.Message};
    }
    return {headerLine, QStringLiteral("%1.%2 would be clipped: %3")
                            .arg(problem.Component->Name(), problem.Property, problem.Message)};
}

} // namespace

TProblems CheckFit(const TLanguageFileText& file, int sectionIndex, const TFormSet& forms) {
    const TFileSection& section = file.Sections()[static_cast<std::size_t>(sectionIndex)];
    const std::unique_ptr<TForm> form = forms.CreateFresh(section.Name);
    // A section that names no form, such as the one of the resource strings, has nothing to
    // measure and gives no problems.
    if (!form)
        return {};
    const std::vector<TAppliedLine> applied = ApplySection(file, sectionIndex, *form);
    TProblems problems;
    for (const TFitProblem& problem : FindClippedTexts(*form))
        problems.push_back(Located(applied, problem, section.HeaderLine));
    return problems;
}
