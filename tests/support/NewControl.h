#pragma once

#include "toolkit/controls/TControl.h"

#include <QString>

// A control of class T owned by `owner`, named `name` and placed on `parent` (on nothing when
// `parent` is null), as a stored form creates its controls.
template <class T> T* NewControl(TComponent* owner, const QString& name, TWinControl* parent) {
    T* control = new T(owner);
    control->SetName(name);
    if (parent != nullptr)
        control->SetParent(parent);
    return control;
}
