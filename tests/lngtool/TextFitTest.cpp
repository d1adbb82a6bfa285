#include "lngtool/checks/TextFit.h"

#include "calculator/Unit1.h"
#include "localisation/TbsCorePolyglot.h"
#include "support/NewControl.h"
#include "support/TableRows.h"
#include "support/TempFolder.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TGroupBox.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TLbSpeedButton.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/controls/TPageControl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// A failing expectation lists the problems as a translator would read them. Static: found by
// argument lookup here without clashing with a printer of another test file.
static void PrintTo(const TFitProblem& problem, std::ostream* os) {
    *os << problem.Component->Name().toStdString() << '.' << problem.Property.toStdString() << ": "
        << problem.Message.toStdString();
}

namespace {

using TableRows::PrintTo;

using testing::AllOf;
using testing::Contains;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Property;

// Far wider than any room on these forms with any font of the forms' 11 px size.
const QString kLongText = QString(60, u'W');
const QString kShortText = QStringLiteral("Wx");
// Forty short lines: far higher than any memo here.
const QString kManyLines = QStringLiteral("W\n").repeated(40);

MATCHER_P2(ProblemAt, name, property, "a problem of " + std::string(name) + "." + property) {
    return arg.Component->Name() == QLatin1String(name) && arg.Property == QLatin1String(property);
}

auto MessageHas(const char* text) {
    return Field(&TFitProblem::Message, Property(&QString::toStdString, HasSubstr(text)));
}

// --- The calculator's main form ---------------------------------------------------------------

// The calculator's main form with its built-in texts: a localisation core in a temporary
// folder without language files must exist while it does.
class RealForm : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.IsValid());
        m_core = std::make_unique<TbsCorePolyglot>(m_folder.Path());
        form = std::make_unique<Tmainfrm>(nullptr);
    }
    void TearDown() override {
        form.reset();
        m_core.reset();
    }

    std::unique_ptr<Tmainfrm> form;

private:
    TTempFolder m_folder;
    std::unique_ptr<TbsCorePolyglot> m_core;
};

TEST_F(RealForm, BuiltInTextsAllFit) {
    EXPECT_THAT(FindClippedTexts(*form), IsEmpty());
}

// One translated text of the main form: where it goes, and a text that cannot fit there.
struct TMainFormText {
    const char* Name;
    const char* Component; // reported as the control that does not fit
    const char* Property;
    std::function<void(Tmainfrm&, const QString&)> SetText;
    QString LongText = kLongText;
    // Part of the message that depends on the form's sizes only, not on the font.
    const char* MessageHas = "";
};

void SetCaptionOf(TControl* control, const QString& text) {
    control->SetCaption(text);
}

const TMainFormText kMainFormTexts[] = {
    {.Name = "label of the left column running into the right one",
     .Component = "begodolbl",
     .Property = "Caption",
     .SetText = [](Tmainfrm& f, const QString& t) { SetCaptionOf(f.begodolbl, t); },
     // Wider than the 200 px to the next label, narrower than the group box.
     .LongText = QString(30, u'W'),
     .MessageHas = "runs into the label \"distancelbl\""},
    {.Name = "label of the right column passing the group box",
     .Component = "costlbl",
     .Property = "Caption",
     .SetText = [](Tmainfrm& f, const QString& t) { SetCaptionOf(f.costlbl, t); },
     .MessageHas = "the group box \"grp\""},
    {.Name = "button caption beside its 32 px picture",
     .Component = "calcbtn",
     .Property = "Caption",
     .SetText = [](Tmainfrm& f, const QString& t) { SetCaptionOf(f.calcbtn, t); },
     .MessageHas = "room for 125 px"},
    {.Name = "group box caption",
     .Component = "grp",
     .Property = "Caption",
     .SetText = [](Tmainfrm& f, const QString& t) { SetCaptionOf(f.grp, t); }},
    {.Name = "caption of the last tab",
     .Component = "howtab",
     .Property = "Caption",
     .SetText = [](Tmainfrm& f, const QString& t) { SetCaptionOf(f.howtab, t); },
     .MessageHas = "369 px"},
    {.Name = "wrapped memo lines higher than the memo",
     .Component = "howinfo",
     .Property = "Lines",
     .SetText = [](Tmainfrm& f, const QString& t) { f.howinfo->Lines()->SetText(t); },
     .LongText = kManyLines,
     .MessageHas = "px high"},
    {.Name = "memo line wider than the memo without word wrap",
     .Component = "howinfo",
     .Property = "Lines",
     .SetText =
         [](Tmainfrm& f, const QString& t) {
             f.howinfo->SetWordWrap(false);
             f.howinfo->Lines()->SetText(t);
         },
     .MessageHas = "line 1 is"},
    // The Log page, built in code rather than loaded, and not the page shown first.
    {.Name = "label of the log page",
     .Component = "lastlbl",
     .Property = "Caption",
     .SetText = [](Tmainfrm& f, const QString& t) { SetCaptionOf(f.lastlbl, t); }},
    {.Name = "total's label of the log page",
     .Component = "totdistlbl",
     .Property = "Caption",
     .SetText = [](Tmainfrm& f, const QString& t) { SetCaptionOf(f.totdistlbl, t); }},
    {.Name = "button of the log page",
     .Component = "openlogbtn",
     .Property = "Caption",
     .SetText = [](Tmainfrm& f, const QString& t) { SetCaptionOf(f.openlogbtn, t); },
     .MessageHas = "the button"},
    {.Name = "hint of the log page",
     .Component = "recordhint",
     .Property = "Caption",
     .SetText = [](Tmainfrm& f, const QString& t) { SetCaptionOf(f.recordhint, t); }},
};

class MainFormText : public RealForm, public testing::WithParamInterface<TMainFormText> {};

TEST_P(MainFormText, TooLongIsReportedOnItsControl) {
    const TMainFormText& row = GetParam();
    row.SetText(*form, row.LongText);
    EXPECT_THAT(FindClippedTexts(*form), Contains(AllOf(ProblemAt(row.Component, row.Property),
                                                        MessageHas(row.MessageHas))));
}

TEST_P(MainFormText, ShortTextIsNotReported) {
    GetParam().SetText(*form, kShortText);
    EXPECT_THAT(FindClippedTexts(*form), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Controls, MainFormText, testing::ValuesIn(kMainFormTexts), RowName());

// --- A small form of our own, for what the main form does not show ----------------------------

// A form of 300 x 200 client pixels with the controls a case places on it.
class FixtureForm {
public:
    FixtureForm() {
        form.SetClientWidth(300);
        form.SetClientHeight(200);
    }

    // An auto-sized label at `left`, `top`.
    TLabel* Label(TWinControl* parent, const char* name, int left, int top,
                  const QString& caption) {
        auto* label = NewControl<TLabel>(&form, QString::fromLatin1(name), parent);
        label->SetLeft(left);
        label->SetTop(top);
        label->SetCaption(caption);
        return label;
    }
    template <class T> T* Control(TWinControl* parent, const char* name, QRect bounds) {
        T* control = NewControl<T>(&form, QString::fromLatin1(name), parent);
        control->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        return control;
    }

    TForm form{nullptr};
};

// A problem expected on the component named `Component`, with `MessageHas` in its message.
struct TExpected {
    const char* Component;
    const char* Property;
    const char* MessageHas;
};

struct TFixtureCase {
    const char* Name;
    std::function<void(FixtureForm&)> Build;
    std::vector<TExpected> Problems; // in the order reported
};

const TFixtureCase kFixtureCases[] = {
    {"label passing the form's client area",
     [](FixtureForm& f) { f.Label(&f.form, "far", 250, 10, QString(30, u'W')); },
     {{"far", "Caption", "the form has room for 50 px"}}},
    {"label without AutoSize cut at its own width",
     [](FixtureForm& f) {
         TLabel* label = f.Control<TLabel>(&f.form, "fixed", {10, 10, 20, 30});
         label->SetAutoSize(false);
         label->SetCaption(QString(30, u'W'));
     },
     {{"fixed", "Caption", "the label has room for 20 px"}}},
    {"label running into an edit box",
     [](FixtureForm& f) {
         f.Label(&f.form, "lbl", 10, 10, QString(15, u'W'));
         f.Control<TEdit>(&f.form, "edit1", {100, 5, 100, 21});
     },
     {{"lbl", "Caption", "runs into the edit box \"edit1\" at left 100 top 5"}}},
    {"two overlapping labels reported once, on the one running into the other",
     [](FixtureForm& f) {
         f.Label(&f.form, "b", 100, 10, kShortText);
         f.Label(&f.form, "a", 10, 10, QString(15, u'W'));
     },
     {{"a", "Caption", "runs into the label \"b\""}}},
    {"label on a page against the page, not the unshown page's widget",
     [](FixtureForm& f) {
         auto* pages = f.Control<TPageControl>(&f.form, "pages", {0, 0, 200, 100});
         auto* page = new TTabSheet(&f.form);
         page->SetName(QStringLiteral("page1"));
         page->SetPageControl(pages);
         page->SetCaption(QStringLiteral("P"));
         f.Label(page, "onpage", 10, 10, QString(30, u'W'));
     },
     {{"onpage", "Caption", "the page \"page1\""}}},
    {"hidden controls and what is on them",
     [](FixtureForm& f) {
         f.Label(&f.form, "hiddenlbl", 250, 10, QString(30, u'W'))->Hide();
         auto* box = f.Control<TGroupBox>(&f.form, "box", {0, 50, 100, 100});
         box->SetCaption(kLongText);
         box->Hide();
         f.Label(box, "inbox", 10, 20, kLongText);
         f.Label(&f.form, "overhidden", 10, 160, QString(15, u'W'));
         f.Control<TEdit>(&f.form, "hiddenedit", {100, 160, 100, 21})->Hide();
     },
     {}},
    {"memo without scroll bars",
     [](FixtureForm& f) {
         auto* memo = f.Control<TMemo>(&f.form, "memo1", {0, 0, 100, 50});
         memo->SetWordWrap(false);
         memo->Lines()->SetText(kManyLines + kLongText);
     },
     {{"memo1", "Lines", "px high"}, {"memo1", "Lines", "line 41 is"}}},
    {"memo whose scroll bars show the rest",
     [](FixtureForm& f) {
         auto* memo = f.Control<TMemo>(&f.form, "memo1", {0, 0, 100, 50});
         memo->SetWordWrap(false);
         memo->SetScrollBars(TMemo::ssBoth);
         memo->Lines()->SetText(kManyLines + kLongText);
     },
     {}},
};

class FixtureFormCase : public testing::TestWithParam<TFixtureCase> {};

TEST_P(FixtureFormCase, ReportsExactlyTheClippedTexts) {
    FixtureForm fixture;
    GetParam().Build(fixture);
    std::vector<testing::Matcher<TFitProblem>> expected;
    for (const TExpected& problem : GetParam().Problems) {
        expected.push_back(
            AllOf(ProblemAt(problem.Component, problem.Property), MessageHas(problem.MessageHas)));
    }
    EXPECT_THAT(FindClippedTexts(fixture.form), testing::ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, FixtureFormCase, testing::ValuesIn(kFixtureCases), RowName());

} // namespace
