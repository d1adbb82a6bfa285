#include "lngtool/checks/LanguageFileChecker.h"

#include "lngtool/DesktopEntryTexts.h"
#include "lngtool/FormSet.h"
#include "lngtool/LanguageFileText.h"
#include "lngtool/TemplateEntries.h"
#include "lngtool/checks/DesktopEntryCheck.h"
#include "lngtool/checks/FileLayoutCheck.h"
#include "lngtool/checks/FitCheck.h"
#include "lngtool/checks/FormSectionCheck.h"
#include "lngtool/checks/RememberedEnglishCheck.h"
#include "lngtool/checks/ResourceSectionCheck.h"
#include "localisation/store/bsINILines.h"
#include "toolkit/controls/TForm.h"

#include <algorithm>

namespace {

void Append(TProblems& problems, TProblems more) {
    problems.insert(problems.end(), std::make_move_iterator(more.begin()),
                    std::make_move_iterator(more.end()));
}

TProblems CheckSection(const TLanguageFileText& file, int index, const TFormSet& forms) {
    const TFileSection& section = file.Sections()[static_cast<std::size_t>(index)];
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
    Append(problems, CheckFit(file, index, forms));
    return problems;
}

} // namespace

TProblems CheckLanguageFile(const TLanguageFileText& file, const TFormSet& forms) {
    TProblems problems = CheckFileLayout(file, forms);
    for (int i = 0; i < static_cast<int>(file.Sections().size()); ++i)
        Append(problems, CheckSection(file, i, forms));
    Append(problems, CheckRememberedEnglish(file, forms));
    std::stable_sort(problems.begin(), problems.end(),
                     [](const TProblem& a, const TProblem& b) { return a.Line < b.Line; });
    return problems;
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
