#pragma once

#include "toolkit/controls/TControl.h"

#include <vector>

// A control that holds child controls and can take the keyboard focus. Its child controls
// keep the order in which they were given this control as Parent. TabOrder is the control's
// place in its parent's Tab key order (0 first); setting it moves the control there, and a
// value beyond the end moves it to the end.
class TWinControl : public TControl {
    Q_OBJECT
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)

public:
    // Frees the owned components, then the child controls still here.
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(m_controls.size()); }
    TControl* Controls(int index) const; // nullptr when out of range
    // The first child control whose name equals `name`, ignoring letter case (an empty name
    // matches a child without a name); nullptr when none does.
    TControl* FindChildControl(const QString& name) const;

    int TabOrder() const;
    void SetTabOrder(int tabOrder);
    bool TabStop() const { return m_tabStop; }
    void SetTabStop(bool tabStop);
    // Gives the keyboard focus to the widget.
    void SetFocus();
    bool Focused() const;

    // The widget that child controls' widgets are placed in.
    virtual QWidget* ClientWidget() const { return Widget(); }

protected:
    TWinControl(TComponent* owner, QWidget* widget);

    // Adds or removes a child control's widget; a page control overrides them to keep pages.
    virtual void InsertControl(TControl* control);
    virtual void RemoveControl(TControl* control);
    void FontChanged() override;

private:
    friend class TControl;
    void AddChild(TControl* control);
    void RemoveChild(TControl* control);
    // Rebuilds Qt's Tab chain of the whole window from the controls' tab orders.
    void UpdateTabChain();

    std::vector<TControl*> m_controls;
    std::vector<TWinControl*> m_tabList;
    bool m_tabStop = false;
};
