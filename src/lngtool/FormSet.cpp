/*
 * Keeps factories and built-in instances in two lists with the same order, so the one index from
 * IndexOf serves both. FindBuiltIn hands out the shared instance, which the set owns, and
 * CreateFresh runs the factory again for a form the caller may change.
 */
#include "lngtool/FormSet.h"

#include "localisation/TbsPolyglotTranslator.h"
#include "localisation/store/bsINILines.h"
#include "toolkit/components/TypInfo.h"
#include "toolkit/controls/TForm.h"

TFormSet::TFormSet(std::vector<TFormFactory> factories, std::vector<TWindowFit> windows)
    : m_factories(std::move(factories)), m_windows(std::move(windows)) {
    // Each factory must return a form, since IndexOf reads the class name of every instance
    // without a null test.
    for (const TFormFactory& create : m_factories)
        m_builtIn.push_back(create());
}

// Defined here because destroying the instances needs the complete TForm, which the header only
// declares.
TFormSet::~TFormSet() = default;

int TFormSet::IndexOf(const QString& className) const {
    for (std::size_t i = 0; i < m_builtIn.size(); ++i) {
        if (NamesMatch(ClassNameOf(m_builtIn[i].get()), className))
            return static_cast<int>(i);
    }
    return -1;
}

TForm* TFormSet::FindBuiltIn(const QString& className) const {
    const int index = IndexOf(className);
    return index < 0 ? nullptr : m_builtIn[static_cast<std::size_t>(index)].get();
}

std::unique_ptr<TForm> TFormSet::CreateFresh(const QString& className) const {
    const int index = IndexOf(className);
    return index < 0 ? nullptr : m_factories[static_cast<std::size_t>(index)]();
}

std::vector<TFitProblem> TFormSet::ClippedInWindows(const TForm& form) const {
    std::vector<TFitProblem> problems;
    for (const TWindowFit& window : m_windows) {
        // Problems keep the order of the windows; a set built without windows gives an empty list.
        std::vector<TFitProblem> more = window(form);
        problems.insert(problems.end(), std::make_move_iterator(more.begin()),
                        std::make_move_iterator(more.end()));
    }
    return problems;
}

bool TFormSet::IsTranslated(const TForm& form) {
    for (int i = 0; i < form.ComponentCount(); ++i) {
        if (qobject_cast<TbsPolyglotTranslator*>(form.Components(i)) != nullptr)
            return true;
    }
    return false;
}
