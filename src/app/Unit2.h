#pragma once

#include "toolkit/controls/TForm.h"

class TLabel;

// The splash window shown while the main form is being created (component name
// "splashfrm"): borderless, centred on the screen, maroon, with two white labels. It has no
// handlers and is never translated.
class Tsplashfrm : public TForm {
    Q_OBJECT

public:
    explicit Tsplashfrm(TComponent* owner);

    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;

private:
    void ApplyFormProperties();
    TLabel* CreateLabel(const QString& name, const QString& caption, int left, int top);
};
