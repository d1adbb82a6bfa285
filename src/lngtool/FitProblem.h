#pragma once

#include <QString>

class TComponent;

// One text that a window would show cut off.
struct TFitProblem {
    const TComponent* Component; // what holds the text that does not fit; owned by the form
    QString Property;            // what a language file sets there: "Caption", "Lines", ...
    QString Message;             // for translators, in plain English, with the sizes in pixels
};
