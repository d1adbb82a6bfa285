#pragma once

#include "lngtool/FitProblem.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TForm;

// The forms a tool knows, each as a factory and as one instance holding its built-in texts.
// Instances are made with the toolkit's own loading, so the localisation core must exist and
// have no language file open while the set is built, or the built-in texts would already be
// translated.

using TFormFactory = std::function<std::unique_ptr<TForm>()>;

// A window of the program that is no form but shows texts a form holds for it (the log window
// shows the main form's "logtexts"): what of them it would clip, as the window itself would
// lay them out, for an instance of any form (nothing for a form that holds none of its
// texts). Each problem's Component is the form's component that holds the text.
using TWindowFit = std::function<std::vector<TFitProblem>(const TForm& form)>;

class TFormSet {
public:
    explicit TFormSet(std::vector<TFormFactory> factories, std::vector<TWindowFit> windows = {});
    ~TFormSet();
    TFormSet(const TFormSet&) = delete;
    TFormSet& operator=(const TFormSet&) = delete;

    int Count() const { return static_cast<int>(m_builtIn.size()); }
    TForm& BuiltIn(int index) const { return *m_builtIn[static_cast<std::size_t>(index)]; }
    // The built-in form whose class name is `className` (letter case ignored, as a section
    // name is matched), or nullptr.
    TForm* FindBuiltIn(const QString& className) const;
    // A new instance of that form, to apply a language file to; nullptr for an unknown name.
    std::unique_ptr<TForm> CreateFresh(const QString& className) const;

    // What the windows would clip of the texts `form` holds for them.
    std::vector<TFitProblem> ClippedInWindows(const TForm& form) const;

    // True when the form owns a translator, so a language file reaches it at all.
    static bool IsTranslated(const TForm& form);

private:
    int IndexOf(const QString& className) const;

    std::vector<TFormFactory> m_factories;
    std::vector<TWindowFit> m_windows;
    std::vector<std::unique_ptr<TForm>> m_builtIn;
};
