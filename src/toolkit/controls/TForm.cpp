/*
 * Keeps a top-level window's outer bounds right although its frame is known only after showing.
 * SetBounds records the outer rectangle and sizes the client area by subtracting the current frame
 * margins, which are zero while no frame exists. Show and move events of the inner widget
 * therefore come back to the form, which applies the recorded rectangle again. Close requests from
 * the window take the same path as a direct call of Close.
 */
#include "toolkit/controls/TForm.h"

#include "toolkit/TApplication.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>

// The form's window: forwards closing and showing to its form.
class TFormWidget : public QWidget {
public:
    explicit TFormWidget(TForm* form) : m_form(form) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        // The form decides; Qt never closes the window by itself.
        event->ignore();
        // Close lets errors of OnClose through to its caller, which would be Qt's event code here,
        // hence the guarded dispatch.
        DispatchGuarded(m_form, [this] { m_form->Close(); });
    }
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        m_form->WidgetShown();
    }
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        m_form->WidgetMoved();
    }

private:
    TForm* m_form;
};

// The widget is created before the form's own members are initialised, so its constructor may only
// store the pointer.
TForm::TForm(TComponent* owner) : TWinControl(owner, new TFormWidget(this)) {
    SetVisible(false);
    InitDefaults(clBtnFace, false);
    UpdateWindowFlags();
    m_outer = QRect(0, 0, Widget()->width(), Widget()->height());
}

TForm::~TForm() = default;

QString TForm::GetControlText() const {
    return Widget()->windowTitle();
}
void TForm::SetControlText(const QString& text) {
    Widget()->setWindowTitle(text);
}

void TForm::SetParent(TWinControl*) {}

void TForm::ApplyVisible() {
    Widget()->setVisible(Visible());
}

// All margins are zero until the platform has reported a frame; callers use that as the sign that
// it is still unknown.
QMargins TForm::FrameMargins() const {
    const QRect frame = Widget()->frameGeometry();
    const QRect client = Widget()->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

QRect TForm::BoundsRect() const {
    return Widget()->isVisible() ? Widget()->frameGeometry() : m_outer;
}

// With margins of 4 at the left, right and bottom and 24 at the top, outer 400 x 300 gives a
// client area of 392 x 272.
void TForm::SetBounds(int left, int top, int width, int height) {
    m_outer = ClampedBounds(left, top, width, height);
    m_outerPending = !Widget()->isVisible();
    const QMargins margins = FrameMargins();
    Widget()->move(m_outer.topLeft());
    ApplyClientSize(m_outer.size().shrunkBy(margins));
}

int TForm::ClientWidth() const {
    return Widget()->width();
}
int TForm::ClientHeight() const {
    return Widget()->height();
}

void TForm::SetClientWidth(int width) {
    ApplyClientSize(QSize(width, ClientHeight()));
}
void TForm::SetClientHeight(int height) {
    ApplyClientSize(QSize(ClientWidth(), height));
}

void TForm::ApplyClientSize(QSize size) {
    size = size.expandedTo(QSize(0, 0)).boundedTo(QSize(MaxExtent, MaxExtent));
    QWidget* widget = Widget();
    if (m_borderStyle == bsSizeable) {
        // Lifts the limits a fixed-size border style left behind, which would otherwise hold the
        // resize back.
        widget->setMinimumSize(0, 0);
        widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        widget->resize(size);
    } else {
        widget->setFixedSize(size);
    }
    // Keeps the recorded outer size in step; an outer size smaller than the frame ends up as the
    // frame's own size.
    const QMargins margins = FrameMargins();
    m_outer.setSize(size.grownBy(margins));
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    m_borderStyle = style;
    UpdateWindowFlags();
    // The size stays, but its limits must be set anew: fixed or free depends on the border style.
    ApplyClientSize(Widget()->size());
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    m_borderIcons = icons;
    UpdateWindowFlags();
}

void TForm::UpdateWindowFlags() {
    Qt::WindowFlags flags = Qt::Window;
    if (m_borderStyle == bsNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (m_borderIcons.testFlag(biSystemMenu))
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        const bool dialog = m_borderStyle == bsDialog;
        if (!dialog && m_borderIcons.testFlag(biMinimize))
            flags |= Qt::WindowMinimizeButtonHint;
        if (!dialog && m_borderIcons.testFlag(biMaximize) && m_borderStyle == bsSizeable)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    // Qt hides a window when its flags change, so the visibility is read first and restored
    // afterwards.
    const bool visible = Widget()->isVisible();
    Widget()->setWindowFlags(flags);
    if (visible)
        Widget()->show();
}

void TForm::SetPosition(TPosition position) {
    m_position = position;
}

void TForm::WidgetShown() {
    // The frame is known only once the window exists: give the outer size set while hidden.
    if (m_outerPending) {
        m_outerPending = false;
        SetBounds(m_outer.x(), m_outer.y(), m_outer.width(), m_outer.height());
        // A window manager adds its frame after the window is shown; the outer size is
        // applied again when the frame appears, or the client area would take the whole of
        // it and the window would grow by its frame at every start.
        m_awaitingFrame = m_borderStyle != bsNone && FrameMargins().isNull();
    }
    // Centring comes after the bounds, since it needs their final size, and happens once, so a
    // form shown again stays where it was moved.
    if (m_position != poScreenCenter || m_centred)
        return;
    m_centred = true;
    QScreen* screen =
        Widget()->screen() != nullptr ? Widget()->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // A 400 x 300 frame on an available area of 1920 x 1080 at the origin lands at 760, 390.
    QRect frame = Widget()->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    Widget()->move(frame.topLeft());
}

void TForm::WidgetMoved() {
    if (!m_awaitingFrame || FrameMargins().isNull())
        return;
    // Cleared before SetBounds, whose own move can lead back here; later moves then leave the
    // bounds alone.
    m_awaitingFrame = false;
    SetBounds(m_outer.x(), m_outer.y(), m_outer.width(), m_outer.height());
}

void TForm::AfterConstruction() {
    if (m_created)
        return;
    m_created = true;
    DispatchNotify(OnCreate, this);
}

void TForm::Close() {
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    // Checked before the main form test, so OnClose can keep the main form open too.
    if (action == caNone)
        return;
    if (Application != nullptr && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    switch (action) {
    case caHide:
        Hide();
        break;
    case caMinimize:
        Widget()->showMinimized();
        break;
    case caFree:
        Hide();
        // Close may be running inside an event of this very form, so the deletion waits for the
        // event loop.
        deleteLater();
        break;
    case caNone:
        break;
    }
}

void TForm::Repaint() {
    Widget()->repaint();
}

TFrame::TFrame(TComponent* owner) : TWinControl(owner, new QWidget) {}
