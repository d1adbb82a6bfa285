#pragma once

#include "toolkit/TControl.h"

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

protected:
    QString GetControlText() const override;
    void SetControlText(const QString& text) override;
    void FontChanged() override { AdjustSize(); }

private:
    QLabel* Label() const;
    void AdjustSize();

    bool m_autoSize = true;
};
