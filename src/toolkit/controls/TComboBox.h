#pragma once

#include "toolkit/components/Events.h"
#include "toolkit/controls/TWinControl.h"

#include <QStringList>

class QComboBox;

// A drop-down list to pick one of its items from; the user cannot type a text of their own.
// OnChange fires when the user picks an item other than the selected one, never when the
// program sets the items or the selection, so a handler may do both without firing itself.
class TComboBox : public TWinControl {
    Q_OBJECT

public:
    explicit TComboBox(TComponent* owner);
    ~TComboBox() override;

    QStringList Items() const;
    // Replaces the items; nothing is selected afterwards.
    void SetItems(const QStringList& items);
    // The selected item's index, -1 when none is selected.
    int ItemIndex() const;
    // Selects the item at `index`; an index outside the items selects none.
    void SetItemIndex(int index);
    // The selected item, empty when none is selected.
    QString SelectedItem() const;

    TNotifyEvent OnChange;

protected:
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Button; }

private:
    QComboBox* ComboBox() const;

    int m_announcedIndex = -1; // the selection the program or the last OnChange left
};
