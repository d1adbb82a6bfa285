#pragma once

#include "toolkit/controls/TWinControl.h"

#include <QRect>

class QGroupBox;

// A framed box with an optional caption that holds child controls.
class TGroupBox : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TGroupBox(TComponent* owner);

    // Where the style draws the caption, in the box's coordinates, for the box's Width and
    // Height (valid before the box is shown).
    QRect CaptionRect() const;
    // How wide a caption can be between the style's margins on either side.
    int CaptionRoom() const;
    // The part of the box in which children show whole: the frame lines are drawn over their
    // widgets; the top is left to the caption.
    QRect ChildArea() const;

protected:
    QString GetControlText() const override;
    void SetControlText(const QString& text) override;

private:
    QGroupBox* GroupBox() const;
};
