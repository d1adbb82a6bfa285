#pragma once

#include "localisation/bsPropertyPath.h"

#include <limits>
#include <memory>
#include <vector>

class TForm;
class TFormSet;
class TLanguageFileText;

// A form section applied to a fresh instance of its form, key by key as the program applies
// it, stopping where the program would stop (an unknown choice). Keys that reach neither a
// control nor a text holder (the localisation components) are not applied, so a replay never
// changes the language or the languages folder. What the fresh form then shows is what the window
// would show.

struct TAppliedLine {
    int Line = 0;
    TPathTarget Target; // on the fresh form
};

struct TReplayedSection {
    std::unique_ptr<TForm> Form; // the fresh form with the section applied
    std::vector<TAppliedLine> Applied;
};

// Replays section `sectionIndex` of `file` up to and including line `lastLine`; nullptr form
// when the section names no form of the set.
TReplayedSection ReplaySection(const TLanguageFileText& file, int sectionIndex,
                               const TFormSet& forms,
                               int lastLine = std::numeric_limits<int>::max());

// The component a target's object belongs to: itself, or the control holding its font or
// lines.
const TComponent* OwningComponent(const QObject* object);

// True when both targets write the same text property, or the same list of lines.
bool SameText(const TPathTarget& a, const TPathTarget& b);
