#pragma once

#include "toolkit/Graphics.h"
#include "toolkit/components/TComponent.h"
#include "toolkit/controls/TFont.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

class TWinControl;

// A visual control. It drives exactly one Qt widget, which it creates and frees. Its Parent
// (a windowed control) is separate from its owner; the widget tree mirrors the Parent
// relation. Positions are in pixels relative to the parent's client area.
//
// Bounds hold any value a file can give: a coordinate is limited to -MaxCoordinate ..
// MaxCoordinate and a size to 0 .. MaxExtent before it is stored, so that Qt accepts the
// geometry and left + width, or a difference of two coordinates, never overflows an int.
// Values inside the limits are kept exactly.
//
// Font and colour follow the parent until set: ParentFont and ParentColor start true (where
// the control's class says so) and turn false when Font or Color is changed.
class TControl : public TComponent {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)

public:
    // Leaves its parent and frees its widget.
    ~TControl() override;

    TWinControl* Parent() const { return m_parent; }
    // Moves the control to the end of `parent`'s child controls (none: shown nowhere).
    virtual void SetParent(TWinControl* parent);

    int Left() const { return BoundsRect().x(); }
    int Top() const { return BoundsRect().y(); }
    int Width() const { return BoundsRect().width(); }
    int Height() const { return BoundsRect().height(); }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    virtual QRect BoundsRect() const { return m_bounds; }
    virtual void SetBounds(int left, int top, int width, int height);

    // Qt's own largest widget size.
    static constexpr int MaxExtent = QWIDGETSIZE_MAX;
    static constexpr int MaxCoordinate = QWIDGETSIZE_MAX;
    // The rectangle with each value limited as described in the class comment.
    static QRect ClampedBounds(int left, int top, int width, int height);

    bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    bool ParentColor() const { return m_parentColor; }
    void SetParentColor(bool parentColor);
    TFont* Font() const { return m_font; }
    bool ParentFont() const { return m_parentFont; }
    void SetParentFont(bool parentFont);

    // The text of a control that has one (published as Caption or Text by the classes that
    // show it); the empty text otherwise.
    QString Caption() const { return GetControlText(); }
    void SetCaption(const QString& caption) { SetControlText(caption); }
    QString Text() const { return GetControlText(); }
    void SetText(const QString& text) { SetControlText(text); }

    // The Qt widget this control drives (for tests and for placing child widgets).
    QWidget* Widget() const { return m_widget; }

protected:
    // `widget` becomes this control's widget; the control frees it.
    TControl(TComponent* owner, QWidget* widget);

    virtual QString GetControlText() const { return {}; }
    virtual void SetControlText(const QString&) {}
    // The palette role that Color paints; the roles that the font colour paints.
    virtual QPalette::ColorRole BackgroundRole() const { return QPalette::Window; }
    virtual void FontChanged() {}
    // Re-applies the font and colours to the widget.
    void UpdateAppearance();
    // Copies the parent's font while ParentFont holds (the whole tree for windowed controls).
    virtual void ParentFontChanged();
    void InitDefaults(TColor color, bool parentColor);

    // Shows or hides the widget as Visible says; a control shows only inside a parent.
    virtual void ApplyVisible();

private:
    void FontObjectChanged();

    QPointer<QWidget> m_widget;
    TWinControl* m_parent = nullptr;
    QRect m_bounds;
    bool m_visible = true;
    bool m_enabled = true;
    TColor m_color = clBtnFace;
    bool m_parentColor = true;
    TFont* m_font;
    bool m_parentFont = true;
    bool m_copyingParentFont = false;

    friend class TWinControl;
};
