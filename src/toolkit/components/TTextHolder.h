#pragma once

#include "toolkit/components/TComponent.h"

// A non-visual component whose published text properties are texts the user reads in a window
// built in code rather than from components (its title, column headers, messages). Holding
// them as properties lets a language file translate them like a control's caption, and lets
// the translators' tool list them; `Changed` tells whoever shows them to show them again.
//
// A subclass declares each text as `Q_PROPERTY(QString Name MEMBER Name NOTIFY Changed)`, so
// that every write through the property (as translation writes) emits `Changed`.
class TTextHolder : public TComponent {
    Q_OBJECT

public:
    explicit TTextHolder(TComponent* owner) : TComponent(owner) {}

signals:
    void Changed();
};
