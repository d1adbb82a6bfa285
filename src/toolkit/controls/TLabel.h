#pragma once

#include "toolkit/controls/TControl.h"

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <optional>

class QLabel;

// A text on its parent's background. With AutoSize (the default) the label takes the size of
// its text whenever the caption or the font changes.
class TLabel : public TControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)

public:
    explicit TLabel(TComponent* owner);

    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool autoSize);
    // The control this label names: a screen reader reads the caption as that control's
    // name, in whatever language the caption is in. The label is drawn as before.
    void SetFocusControl(TControl* control);

    // The size of the text in the font it is drawn with: what AutoSize gives the label.
    // Measured once per caption and font, since a long text is costly to lay out.
    QSize TextSize() const;

protected:
    QString GetControlText() const override;
    void SetControlText(const QString& text) override;
    void FontChanged() override;

private:
    QLabel* Label() const;
    void AdjustSize();

    void NameFocusControl();

    bool m_autoSize = true;
    QPointer<QWidget> m_named; // the focus control's widget
    mutable std::optional<QSize> m_textSize;
};
