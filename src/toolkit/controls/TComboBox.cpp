#include "toolkit/controls/TComboBox.h"

#include <QComboBox>

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner, new QComboBox) {
    InitDefaults(clWindow, false);
    SetTabStop(true);
    SetBounds(0, 0, 145, 21);
    ComboBox()->setEditable(false);
    // "activated" is the user's pick only; "currentIndexChanged" would also report the
    // program's own selections.
    connect(ComboBox(), &QComboBox::activated, this, [this](int index) {
        if (index != m_announcedIndex) {
            m_announcedIndex = index;
            DispatchNotify(OnChange, this);
        }
    });
}

// The widget goes with the base part: nothing it reports while it goes may reach this part,
// already gone then.
TComboBox::~TComboBox() {
    disconnect(ComboBox(), nullptr, this, nullptr);
}

QComboBox* TComboBox::ComboBox() const {
    return static_cast<QComboBox*>(Widget());
}

QStringList TComboBox::Items() const {
    QStringList items;
    for (int i = 0; i < ComboBox()->count(); ++i)
        items += ComboBox()->itemText(i);
    return items;
}

void TComboBox::SetItems(const QStringList& items) {
    ComboBox()->clear();
    ComboBox()->addItems(items);
    SetItemIndex(-1);
}

int TComboBox::ItemIndex() const {
    return ComboBox()->currentIndex();
}

void TComboBox::SetItemIndex(int index) {
    if (index < 0 || index >= ComboBox()->count())
        index = -1;
    ComboBox()->setCurrentIndex(index);
    m_announcedIndex = index;
}

QString TComboBox::SelectedItem() const {
    return ItemIndex() < 0 ? QString() : ComboBox()->currentText();
}
