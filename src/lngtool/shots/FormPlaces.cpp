/*
 * Finds where a component's text shows in the picture of its form, working down from the form
 * itself to tab sheets and then to other controls. PicturePlace turns widget coordinates into
 * picture pixels. For tabs and controls, a rectangle left empty after cutting becomes nullopt.
 */
#include "lngtool/shots/FormPlaces.h"

#include "lngtool/shots/ShotPicture.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TPageControl.h"

#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

std::optional<QRect> Shown(const QRect& place) {
    return place.isEmpty() ? std::nullopt : std::optional(place);
}

// A tab past the page control's width shows only when scrolled to: it is then where the
// scroll arrows are.
QRect ScrollArrows(const QTabBar& bar) {
    QRect arrows;
    for (const QToolButton* arrow : bar.findChildren<QToolButton*>()) {
        if (arrow->isVisibleTo(&bar))
            arrows |= arrow->geometry();
    }
    return arrows.isEmpty() ? bar.rect() : arrows;
}

std::optional<QRect> TabPlace(const QWidget& window, const TTabSheet& page) {
    const TPageControl* pageControl = page.PageControl();
    if (pageControl == nullptr || !pageControl->Widget()->isVisibleTo(&window))
        return std::nullopt;
    const QTabBar& bar = *pageControl->TabWidget()->tabBar();
    // The tab's rectangle is in the bar's coordinates and can lie past its edge. Cutting it leaves
    // the visible part, and an empty result selects the scroll arrows below.
    const QRect tab = bar.tabRect(page.PageIndex()).intersected(bar.rect());
    return Shown(PicturePlace(window, bar, tab.isEmpty() ? ScrollArrows(bar) : tab));
}

} // namespace

std::optional<QRect> ControlTextPlace(const TForm& form, const TComponent& component) {
    const QWidget& window = *form.Widget();
    if (&component == &form)
        return TitleBarPlace(window);
    // Handled before the visibility test below, since a page's caption stays on its tab while the
    // page is closed.
    if (const auto* page = qobject_cast<const TTabSheet*>(&component))
        return TabPlace(window, *page);
    const auto* control = qobject_cast<const TControl*>(&component);
    if (control == nullptr || control->Widget() == nullptr ||
        !control->Widget()->isVisibleTo(&window))
        return std::nullopt;
    const QWidget& widget = *control->Widget();
    return Shown(PicturePlace(window, widget, widget.rect()));
}
