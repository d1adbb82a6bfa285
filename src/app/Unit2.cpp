/*
 * Builds the splash form in code: the constructor sets the form's own properties, then creates
 * both labels through one helper, all before the loader's Finish().
 */
#include "app/Unit2.h"

#include "toolkit/components/TComponentLoader.h"
#include "toolkit/controls/TLabel.h"

Tsplashfrm::Tsplashfrm(TComponent* owner) : TForm(owner) {
    TComponentLoader loader(this);
    ApplyFormProperties();
    Label1 = CreateLabel(QStringLiteral("Label1"), QStringLiteral("Kordalu"), 16, 24);
    Label2 = CreateLabel(QStringLiteral("Label2"), QStringLiteral("KDL-Calculator"), 72, 56);
    loader.Finish();
}

void Tsplashfrm::ApplyFormProperties() {
    SetName(QStringLiteral("splashfrm"));
    SetBorderStyle(bsNone);
    SetCaption(QStringLiteral("MyProject"));
    // Label2 starts at left 72, which leaves 229 - 72 = 157 for its text; a longer caption or
    // larger font must still fit there.
    SetClientHeight(101);
    SetClientWidth(229);
    SetColor(clMaroon);
    Font()->SetColor(clWindowText);
    Font()->SetHeight(-11);
    Font()->SetName(QStringLiteral("MS Sans Serif"));
    SetPosition(poScreenCenter);
}

TLabel* Tsplashfrm::CreateLabel(const QString& name, const QString& caption, int left, int top) {
    auto* label = new TLabel(this);
    label->SetName(name);
    label->SetParent(this);
    label->SetLeft(left);
    label->SetTop(top);
    label->SetCaption(caption);
    // Set on the label itself, so the form's clWindowText at height -11 does not decide its look.
    label->Font()->SetColor(clWhite);
    label->Font()->SetHeight(-13);
    label->Font()->SetName(QStringLiteral("MS Sans Serif"));
    return label;
}
