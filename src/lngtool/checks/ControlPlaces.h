#pragma once

#include <QRect>
#include <QString>

class TControl;
class TWinControl;

// How the checks name a control and the room its parent gives it, so the text-fit and the
// layout checks speak of both alike.

// What a translator calls the control: "form", "page", "group box", "button", ...
QString KindOf(const TControl& control);

// "the group box "grp"", or "the group box" for a control without a name.
QString Describe(const TControl& control);

// The area of `parent` in which a child shows whole, in the parent's coordinates: a form's
// client size, a page's area inside its page control, a group box inside its frame lines, the
// whole of any other control.
QRect ClientArea(const TWinControl& parent);
