#pragma once

#include <cstdint>

struct TPathTarget;

// The range the toolkit keeps an integer property in: that of its C++ type (TPropInfo), and
// for a control's position and size, a form's client size and a font's height and size the
// narrower one their setters cut a value to before they store it (TControl::ClampedBounds,
// TFont::MaxHeight and MaxSize). A value beyond it is stored as its nearest end.
struct TIntegerRange {
    std::int64_t Min = 0;
    std::int64_t Max = 0;
};

TIntegerRange StoredRange(const TPathTarget& target);
