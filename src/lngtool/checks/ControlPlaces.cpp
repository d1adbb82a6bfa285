/*
 * Puts a control into words for messages and works out the rectangle its parent leaves for
 * children. Both questions are settled by trying the control's class against a list of known ones,
 * with a general answer when none fits. The rectangles of pages and group boxes come from the
 * controls themselves.
 */
#include "lngtool/checks/ControlPlaces.h"

#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TGroupBox.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TLbSpeedButton.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/controls/TPageControl.h"

QString KindOf(const TControl& control) {
    // The first class that matches decides, so a class derived from another one in this list has
    // to be tested before its base.
    if (qobject_cast<const TForm*>(&control) != nullptr)
        return QStringLiteral("form");
    if (qobject_cast<const TTabSheet*>(&control) != nullptr)
        return QStringLiteral("page");
    if (qobject_cast<const TGroupBox*>(&control) != nullptr)
        return QStringLiteral("group box");
    if (qobject_cast<const TPageControl*>(&control) != nullptr)
        return QStringLiteral("page control");
    if (qobject_cast<const TMemo*>(&control) != nullptr)
        return QStringLiteral("memo");
    if (qobject_cast<const TLbSpeedButton*>(&control) != nullptr)
        return QStringLiteral("button");
    if (qobject_cast<const TLabel*>(&control) != nullptr)
        return QStringLiteral("label");
    if (qobject_cast<const TEdit*>(&control) != nullptr)
        return QStringLiteral("edit box");
    return QStringLiteral("control");
}

QString Describe(const TControl& control) {
    const QString kind = QStringLiteral("the ") + KindOf(control);
    return control.Name().isEmpty() ? kind : kind + QStringLiteral(" \"%1\"").arg(control.Name());
}

QRect ClientArea(const TWinControl& parent) {
    if (const auto* form = qobject_cast<const TForm*>(&parent))
        return {0, 0, form->ClientWidth(), form->ClientHeight()};
    // A page that belongs to no page control fails this test and ends at the last return, with its
    // own width and height.
    if (const auto* page = qobject_cast<const TTabSheet*>(&parent); page && page->PageControl())
        return page->PageControl()->PageArea();
    if (const auto* groupBox = qobject_cast<const TGroupBox*>(&parent))
        return groupBox->ChildArea();
    return {0, 0, parent.Width(), parent.Height()};
}
