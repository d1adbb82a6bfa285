/*
 * Keeps tab sheets as the pages of a QTabWidget. Giving a sheet this control as parent leads to
 * InsertControl, which adds a tab instead of placing the widget by its bounds; RemoveControl
 * undoes that. The tab widget alone holds the page order and the current page, so indexes are
 * looked up there each time and page changes come back through its signal to OnChange.
 */
#include "toolkit/controls/TPageControl.h"

#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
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
    if (PageControl() == nullptr)
        TWinControl::ApplyVisible();
}

int TTabSheet::PageIndex() const {
    TPageControl* pageControl = PageControl();
    return pageControl == nullptr ? -1 : pageControl->TabWidget()->indexOf(Widget());
}

QRect TTabSheet::BoundsRect() const {
    return Widget()->geometry();
}

void TTabSheet::SetControlText(const QString& text) {
    // Kept even while the sheet has no tab, because InsertControl passes it on when the tab is
    // made.
    m_caption = text;
    if (PageIndex() >= 0)
        PageControl()->TabWidget()->setTabText(PageIndex(), text);
}

TPageControl::TPageControl(TComponent* owner) : TWinControl(owner, new QTabWidget) {
    InitDefaults(clBtnFace, true);
    SetTabStop(true);
    SetBounds(0, 0, 289, 193);
    connect(TabWidget(), &QTabWidget::currentChanged, this,
            [this] { DispatchNotify(OnChange, this); });
}

// The widget goes with the base part, and a tab widget reports a page change while its pages
// go: no report may reach this part, already gone, then.
TPageControl::~TPageControl() {
    disconnect(TabWidget(), nullptr, this, nullptr);
}

QTabWidget* TPageControl::TabWidget() const {
    return static_cast<QTabWidget*>(Widget());
}

int TPageControl::PageCount() const {
    return TabWidget()->count();
}

// Compares tab positions rather than indexing Controls, since children that are no tab sheets are
// counted there too.
TTabSheet* TPageControl::Pages(int index) const {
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
    if (page != nullptr && page->PageControl() == this)
        TabWidget()->setCurrentIndex(page->PageIndex());
}

void TPageControl::InsertControl(TControl* control) {
    auto* page = qobject_cast<TTabSheet*>(control);
    if (page == nullptr) {
        TWinControl::InsertControl(control);
        return;
    }
    // The tab widget takes over the page's parent and geometry, so the base method is not called.
    // The first page added becomes current, which fires OnChange.
    TabWidget()->addTab(page->Widget(), page->Caption());
}

void TPageControl::RemoveControl(TControl* control) {
    if (auto* page = qobject_cast<TTabSheet*>(control)) {
        const int index = TabWidget()->indexOf(page->Widget());
        if (index >= 0)
            TabWidget()->removeTab(index);
    }
    // removeTab leaves the page's widget a child inside the tab widget; the base method detaches
    // it.
    TWinControl::RemoveControl(control);
}

QRect TPageControl::PageArea() const {
    QTabWidget* tabs = TabWidget();
    QStyle* style = tabs->style();
    QStyleOptionTabWidgetFrame option;
    option.initFrom(tabs);
    option.rect = QRect(0, 0, Width(), Height());
    option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    option.shape = tabs->tabBar()->shape();
    option.tabBarSize = tabs->tabBar()->sizeHint();
    const QRect contents = style->subElementRect(QStyle::SE_TabWidgetTabContents, &option, tabs);
    // Only the size is kept: contents at (2, 25) measuring 285 by 166 become (0, 0) with that
    // size.
    return {0, 0, contents.width(), contents.height()};
}

int TPageControl::TabsWidth() const {
    return TabWidget()->tabBar()->sizeHint().width();
}

int TPageControl::TabEnd(int index) const {
    // Tab rectangles are shifted by however far the bar is scrolled now; the first one starts
    // the row.
    QTabBar* bar = TabWidget()->tabBar();
    // right() is the last pixel inside the tab, hence the + 1. With the first tab starting at -30
    // and this one covering 20 to 79, the end is 79 + 1 + 30 = 110.
    return bar->tabRect(index).right() + 1 - bar->tabRect(0).left();
}
