#pragma once

#include "toolkit/components/Events.h"
#include "toolkit/controls/TWinControl.h"

#include <QIcon>

// A top-level window. Left, Top, Width and Height are its outer bounds (frame included);
// ClientWidth and ClientHeight the size inside the frame. Outer bounds set while the window
// is hidden are applied again when it is shown, once the platform knows the frame. A form
// starts hidden. Bounds are limited as TControl describes, the client size to 0 .. MaxExtent.
//
// Closing (Close(), the title bar's close button, the system menu): OnClose is called with
// the action caHide; caNone keeps the form open. Otherwise, for the application's main form
// the application is told to terminate; any other form is hidden (caHide), minimised
// (caMinimize) or freed later (caFree).
class TForm : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
    Q_PROPERTY(TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(TBorderIcons BorderIcons READ BorderIcons WRITE SetBorderIcons)
    Q_PROPERTY(TPosition Position READ Position WRITE SetPosition)

public:
    enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
    Q_ENUM(TFormBorderStyle)
    enum TBorderIcon { biSystemMenu = 0x1, biMinimize = 0x2, biMaximize = 0x4 };
    Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
    Q_FLAG(TBorderIcons)
    enum TPosition { poDesigned, poScreenCenter };
    Q_ENUM(TPosition)
    enum TCloseAction { caNone, caHide, caFree, caMinimize };
    Q_ENUM(TCloseAction)

    using TCloseEvent = std::function<void(QObject* Sender, TCloseAction& Action)>;

    // Creates the window, hidden. A form created through Application->CreateForm gets
    // OnCreate from there; one created directly calls AfterConstruction() itself.
    explicit TForm(TComponent* owner);
    ~TForm() override;

    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return m_borderIcons; }
    void SetBorderIcons(TBorderIcons icons);
    TPosition Position() const { return m_position; }
    void SetPosition(TPosition position);

    QRect BoundsRect() const override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetParent(TWinControl* parent) override; // a form stays top-level: ignored

    // Fires OnCreate once, through the guarded dispatch.
    void AfterConstruction();
    // See the class comment. Errors of OnClose pass to the caller.
    void Close();
    // Draws the window now, outside the message loop (a splash window).
    void Repaint();

    TNotifyEvent OnCreate;
    TCloseEvent OnClose;

protected:
    void ApplyVisible() override;
    QString GetControlText() const override;
    void SetControlText(const QString& text) override;

private:
    friend class TFormWidget;
    void UpdateWindowFlags();
    void ApplyClientSize(QSize size);
    void WidgetShown();
    void WidgetMoved();
    QMargins FrameMargins() const;

    TFormBorderStyle m_borderStyle = bsSizeable;
    TBorderIcons m_borderIcons = TBorderIcons(biSystemMenu | biMinimize | biMaximize);
    TPosition m_position = poDesigned;
    QRect m_outer; // outer bounds as last set, while the window is hidden
    bool m_outerPending = false;
    // Shown with a border whose size the window manager has not reported yet.
    bool m_awaitingFrame = false;
    bool m_created = false;
    bool m_centred = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TForm::TBorderIcons)

// A non-visual container of components.
class TDataModule : public TComponent {
    Q_OBJECT

public:
    explicit TDataModule(TComponent* owner) : TComponent(owner) {}
};

// A reusable group of controls placed on a form.
class TFrame : public TWinControl {
    Q_OBJECT

public:
    explicit TFrame(TComponent* owner);
};
