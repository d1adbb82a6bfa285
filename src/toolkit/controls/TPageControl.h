#pragma once

#include "toolkit/components/Events.h"
#include "toolkit/controls/TWinControl.h"

class QTabWidget;
class TPageControl;

// One page of a page control. It becomes a page by taking the page control as Parent (or
// through SetPageControl); its Caption is the tab's text. The page control sizes it.
class TTabSheet : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TTabSheet(TComponent* owner);

    TPageControl* PageControl() const;
    void SetPageControl(TPageControl* pageControl);
    int PageIndex() const; // -1 outside a page control

    QRect BoundsRect() const override;
    void SetBounds(int, int, int, int) override {}

protected:
    QString GetControlText() const override { return m_caption; }
    void SetControlText(const QString& text) override;
    // Inside a page control the page control alone shows and hides its pages.
    void ApplyVisible() override;

private:
    QString m_caption;
};

// Pages with tabs; one page, ActivePage, is shown.
class TPageControl : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(TTabSheet* ActivePage READ ActivePage WRITE SetActivePage)

public:
    explicit TPageControl(TComponent* owner);
    ~TPageControl() override;

    int PageCount() const;
    TTabSheet* Pages(int index) const; // nullptr out of range
    TTabSheet* ActivePage() const;
    // Shows `page` when it is one of this control's pages; otherwise nothing changes.
    void SetActivePage(TTabSheet* page);

    QTabWidget* TabWidget() const;

    // What the style lays out for the control's Width and Height, valid before it is shown
    // (widget geometry is only set then): the area a page shows in, in the page's
    // coordinates; how wide the tabs are together; where tab `index` ends, counted from the
    // start of the first tab (past Width the style shows scroll arrows instead).
    QRect PageArea() const;
    int TabsWidth() const;
    int TabEnd(int index) const;

    // Another page became the active one, by the user or the program.
    TNotifyEvent OnChange;

protected:
    void InsertControl(TControl* control) override;
    void RemoveControl(TControl* control) override;
};
