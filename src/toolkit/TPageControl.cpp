/*
 * Wraps a QTabWidget whose pages are TTabSheet controls. A sheet belongs to the page control that
 * is its parent, and its position is asked of the tab widget each time, so no index is stored that
 * could go stale.
 */
#include "toolkit/TPageControl.h"

#include <QTabWidget>

TTabSheet::TTabSheet(TComponent* owner) : TWinControl(owner, new QWidget) {
    InitDefaults(clBtnFace, true);
}

TPageControl* TTabSheet::PageControl() const {
    return qobject_cast<TPageControl*>(Parent());
}

void TTabSheet::SetPageControl(TPageControl* pageControl) {
    SetParent(pageControl);
}

void TTabSheet::ApplyVisible() {
    // Inside a page control the tab widget decides which page shows; applying Visible here would
    // interfere with that.
    if (PageControl() == nullptr)
        TWinControl::ApplyVisible();
}

int TTabSheet::PageIndex() const {
    TPageControl* pageControl = PageControl();
    // Also -1 when the parent page control has no tab for this sheet.
    return pageControl == nullptr ? -1 : pageControl->TabWidget()->indexOf(Widget());
}

QRect TTabSheet::BoundsRect() const {
    return Widget()->geometry();
}

void TTabSheet::SetControlText(const QString& text) {
    // Kept even without a tab, so that InsertControl can label the tab later.
    m_caption = text;
    if (PageIndex() >= 0)
        PageControl()->TabWidget()->setTabText(PageIndex(), text);
}

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner, new QTabWidget) {
    InitDefaults(clBtnFace, true);
    SetTabStop(true);
    SetBounds(0, 0, 289, 193);
}

QTabWidget* TPageControl::TabWidget() const {
    return static_cast<QTabWidget*>(Widget());
}

int TPageControl::PageCount() const {
    return TabWidget()->count();
}

TTabSheet* TPageControl::Pages(int index) const {
    // Searches by tab position because the order of Controls need not be that of the tabs.
    for (int i = 0; i < ControlCount(); ++i) {
        auto* page = qobject_cast<TTabSheet*>(Controls(i));
        if (page != nullptr && page->PageIndex() == index)
            return page;
    }
    return nullptr;
}

TTabSheet* TPageControl::ActivePage() const {
    return Pages(TabWidget()->currentIndex());
}

void TPageControl::SetActivePage(TTabSheet* page) {
    // A sheet of another page control is ignored, since its index would select an unrelated tab
    // here.
    if (page != nullptr && page->PageControl() == this)
        TabWidget()->setCurrentIndex(page->PageIndex());
}

void TPageControl::InsertControl(TControl* control) {
    auto* page = qobject_cast<TTabSheet*>(control);
    if (page == nullptr) {
        TWinControl::InsertControl(control);
        return;
    }
    // addTab puts the sheet's widget into the tab widget and appends the tab at the end, so the
    // base insertion is skipped for sheets.
    TabWidget()->addTab(page->Widget(), page->Caption());
}

void TPageControl::RemoveControl(TControl* control) {
    if (auto* page = qobject_cast<TTabSheet*>(control)) {
        const int index = TabWidget()->indexOf(page->Widget());
        if (index >= 0)
            TabWidget()->removeTab(index);
    }
    TWinControl::RemoveControl(control);
}
