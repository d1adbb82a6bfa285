#pragma once

#include <QRect>

#include <optional>

class TComponent;
class TForm;

// Where a text of a form's control shows in the picture of the form's window (its widget):
// the form's own caption on the title bar, a page's caption on its tab (every tab shows,
// whichever page is open), any other control's text on the control while it is shown. None
// for a component that is no control (a text holder, whose texts other windows show) and for
// a control out of sight (on a page that is not open, or hidden).
std::optional<QRect> ControlTextPlace(const TForm& form, const TComponent& component);
