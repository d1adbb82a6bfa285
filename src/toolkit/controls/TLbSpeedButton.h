#pragma once

#include "toolkit/components/Events.h"
#include "toolkit/controls/TControl.h"

#include <QPixmap>

class TLbButtonWidget;

// A picture button without a window focus of its own: it never takes the keyboard focus and
// is worked with the mouse only. It draws one picture and its caption, centred together
// (picture left of the caption); while the mouse is over it the caption is drawn blue and
// underlined. OnClick fires when the left button is released over it.
class TLbSpeedButton : public TControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TLbButtonStyle ButtonStyle READ ButtonStyle WRITE SetButtonStyle)

public:
    // bsClassic: always raised; bsModern: flat, raised while the mouse is over it.
    enum TLbButtonStyle { bsClassic, bsModern };
    Q_ENUM(TLbButtonStyle)

    explicit TLbSpeedButton(TComponent* owner);

    TLbButtonStyle ButtonStyle() const { return m_buttonStyle; }
    void SetButtonStyle(TLbButtonStyle style);
    // The picture (drawn at its own size in logical pixels; the buttons use 32 x 32
    // pictures).
    QPixmap Glyph() const { return m_glyph; }
    void SetGlyph(const QPixmap& glyph);
    // The picture drawn from the SVG file at `path` at `size` logical pixels, and drawn
    // again whenever the button comes to a screen of another pixel ratio, so it stays sharp
    // at any scale. No picture when the file cannot be read.
    void SetGlyphPicture(const QString& path, QSize size);

    // What is drawn now: the caption's font and colour (blue and underlined while hot).
    bool MouseInControl() const;
    QFont CaptionFont() const;
    QColor CaptionColor() const;

    // Picture, spacing and caption side by side as the button draws them, in logical pixels.
    struct TContentExtent {
        int Glyph = 0;   // the picture's width; 0 without a picture
        int Spacing = 0; // between picture and caption; 0 unless both are there
        int Caption = 0; // the caption's width
        int Height = 0;  // the caption's line height
        int Width() const { return Glyph + Spacing + Caption; }
    };
    TContentExtent ContentExtent() const;

    // By default the button takes no focus and is worked with the mouse alone. A tab stop
    // takes the focus (and shows it), is pressed with Space or Enter, and an "&" of its
    // caption marks the key that presses it with Alt, shown underlined.
    bool TabStop() const { return m_tabStop; }
    void SetTabStop(bool tabStop);

    // Clicks the button as the mouse would.
    void Click();

    TNotifyEvent OnClick;

protected:
    QString GetControlText() const override { return m_caption; }
    void SetControlText(const QString& text) override;

private:
    friend class TLbButtonWidget;
    void UpdateKeys();
    TLbButtonWidget* Button() const;
    // Draws the SVG picture anew when the glyph was made for another pixel ratio.
    void MatchGlyphTo(qreal devicePixelRatio);

    QString m_caption;
    bool m_tabStop = false;
    QPixmap m_glyph;
    QString m_picturePath; // the SVG file of the glyph, when it came from one
    QSize m_pictureSize;
    TLbButtonStyle m_buttonStyle = bsClassic;
};
