// A label measures its text once per caption and font; every change of either must be seen,
// or AutoSize and the translators' clipping check would work from a stale size.
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TLabel.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct LabelChange {
    const char* Name;
    std::function<void(TForm&, TLabel&)> Apply;
};

TEST(LabelSize, FollowsEveryChangeOfCaptionAndFont) {
    const LabelChange changes[] = {
        {"LongerCaption",
         [](TForm&, TLabel& label) { label.SetCaption(QStringLiteral("A far longer caption")); }},
        {"OwnFontLarger", [](TForm&, TLabel& label) { label.Font()->SetSize(30); }},
        {"ParentFontLarger", [](TForm& form, TLabel&) { form.Font()->SetSize(30); }},
        {"SecondLine",
         [](TForm&, TLabel& label) { label.SetCaption(QStringLiteral("Caption\nand more")); }},
    };
    for (const LabelChange& change : changes) {
        SCOPED_TRACE(change.Name);
        TForm form(nullptr);
        auto* label = new TLabel(&form);
        label->SetParent(&form);
        label->SetCaption(QStringLiteral("Caption"));
        const QSize before = label->TextSize();
        change.Apply(form, *label);
        const QSize after = label->TextSize();
        EXPECT_TRUE(after.width() > before.width() || after.height() > before.height());
        EXPECT_EQ(label->Width(), after.width());
        EXPECT_EQ(label->Height(), after.height());
    }
}

} // namespace
