#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

// The controls of `window` a user works (inputs, buttons, lists and tables) whose accessible
// name, what a screen reader says for them, is empty: each as "class objectName". Hidden
// controls count too, since a page or tab not shown now is shown later.
inline QStringList UnnamedControls(const QWidget& window) {
    QStringList unnamed;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const bool worked = qobject_cast<QLineEdit*>(control) != nullptr ||
                            qobject_cast<QAbstractSpinBox*>(control) != nullptr ||
                            qobject_cast<QComboBox*>(control) != nullptr ||
                            qobject_cast<QAbstractButton*>(control) != nullptr ||
                            qobject_cast<QAbstractItemView*>(control) != nullptr ||
                            qobject_cast<QPlainTextEdit*>(control) != nullptr;
        // Parts of another control (a spin box's or combo box's own line edit and list, a
        // table's corner button) are named through it.
        bool part = false;
        for (QWidget* up = control->parentWidget(); up != nullptr && up != &window;
             up = up->parentWidget())
            part = part || qobject_cast<QAbstractSpinBox*>(up) != nullptr ||
                   qobject_cast<QComboBox*>(up) != nullptr ||
                   qobject_cast<QAbstractItemView*>(up) != nullptr;
        if (!worked || part)
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        if (accessible == nullptr || accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.append(QStringLiteral("%1 %2").arg(
                QString::fromLatin1(control->metaObject()->className()), control->objectName()));
    }
    return unnamed;
}
