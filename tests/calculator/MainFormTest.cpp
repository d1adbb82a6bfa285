/*
 * Drives the main form as a user would and compares what it shows, asks and writes with fixed
 * expectations. Most tests call Start, show the form, send keys and clicks through QTest, then
 * read the controls' texts, the captured dialogs and the bytes of the settings file. One table of
 * expected controls feeds two tests, on each control's properties and on the complete list of
 * component names. A settings file that is to place the window has to be written before Start,
 * because FormCreate reads it there, while the decimals are read at calculation and may change
 * later. Captured dialogs pile up in the fixture's list until a test takes or clears them.
 */
#include "MainFormFixture.h"
#include "support/AccessibleNames.h"

#include "calculator/settings/SettingsFile.h"
#include "localisation/TbsPolyglotManager.h"
#include "localisation/TbsPolyglotTranslator.h"
#include "support/TableRows.h"
#include "toolkit/Dialogs.h"
#include "toolkit/TApplication.h"
#include "toolkit/controls/TComboBox.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TGroupBox.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TLbSpeedButton.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/controls/TPageControl.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using TableRows::PrintTo;

// --- Layout ------------------------------------------------------------------------------

struct LayoutRow {
    // Looked up with FindComponent and also listed as an expected component name, so it must match
    // the component's Name exactly.
    const char* name;
    const char* className;
    // Name of the direct parent, not of the owner: the form owns all these components, but
    // "begodo" sits in "grp", which sits in "tab".
    const char* parent;
    QRect bounds; // width or height -1: sized by its text, not checked
    QString text;
    // Here and in the fields below, an empty optional means that the property is not compared for
    // this control.
    std::optional<bool> readOnly;
    std::optional<int> tabOrder;
    std::optional<TColor> color;
    std::optional<TColor> fontColor;
};

// Lends its size alone; At puts the position in its place.
const QRect kEdit(0, 0, 121, 21);

// Without a size the result has width and height -1, which the layout test takes as "do not
// compare". At(8, 16) therefore checks a label's corner but not its extent, which depends on the
// font.
QRect At(int left, int top, QRect size = QRect(0, 0, -1, -1)) {
    return QRect(left, top, size.width(), size.height());
}

// The expected controls, shared by two tests. A control added to the form needs a row here, or
// HoldsItsComponentsAndNothingElse fails; a row without its control fails both.
std::vector<LayoutRow> LayoutRows() {
    // An edit the user types in: writable and in the window colour. Its font colour is left
    // unchecked.
    const auto input = [](const char* name, int left, int top, int tabOrder) {
        return LayoutRow{name,     "TEdit",  "grp", At(left, top, kEdit), "", false,
                         tabOrder, clWindow, {}};
    };
    // An edit that shows a result: it differs from an input by being read-only, silver and black,
    // yet it keeps a tab order, since the Tab key stops at results too.
    const auto output = [](const char* name, int left, int top, int tabOrder) {
        return LayoutRow{name,     "TEdit",  "grp",  At(left, top, kEdit), "", true,
                         tabOrder, clSilver, clBlack};
    };
    // A label has no tab order to compare, and its colour is left open. The font colour tells the
    // captions of inputs (red) from those of results (window text).
    const auto label = [](const char* name, int left, int top, const char* caption,
                          std::optional<TColor> fontColor) {
        return LayoutRow{name, "TLabel", "grp", At(left, top), caption, {}, {}, {}, fontColor};
    };
    // Tab orders count from 0 within each parent, so "grp", "setgrp" and "loggrp" each start anew.
    // In "grp" the total has 8 although it stands under the inputs: it is reached after the four
    // results on the right, which have 4 to 7.
    return {
        {"tabs", "TPageControl", "mainfrm", QRect(0, 0, 369, 297), "", {}, 0, {}, {}},
        {"tab", "TTabSheet", "tabs", At(0, 0), "Calculator", {}, {}, {}, {}},
        {"grp", "TGroupBox", "tab", QRect(0, 0, 361, 269), "", {}, 0, {}, {}},
        label("begodolbl", 8, 16, "Beginning odometer reading", clRed),
        input("begodo", 32, 32, 0),
        label("endodolbl", 8, 56, "Ending odometer reading", clRed),
        input("endodo", 32, 72, 1),
        label("filledlbl", 8, 96, "Fuels used/filled", clRed),
        input("filled", 32, 112, 2),
        label("pricelbl", 8, 136, "Price per litre/gallon", clRed),
        input("price", 32, 152, 3),
        label("totallbl", 8, 176, "Total price", clWindowText),
        output("total", 32, 192, 8),
        label("distancelbl", 208, 16, "Kilometres/miles travelled", clWindowText),
        output("distance", 232, 32, 4),
        label("mpglbl", 208, 56, "MPG or km/litre", clWindowText),
        output("mpg", 232, 72, 5),
        label("litreperkmlbl", 208, 96, "litres/100 kilometres", clWindowText),
        output("litreperkm", 232, 112, 6),
        label("costlbl", 208, 176, "cost per kilometre or mile", clWindowText),
        output("cost", 232, 192, 7),
        {"calcbtn", "TLbSpeedButton", "grp", QRect(16, 224, 161, 41), "Calculate", {}, {}, {}, {}},
        {"closebtn", "TLbSpeedButton", "grp", QRect(192, 224, 161, 41), "Close", {}, {}, {}, {}},
        {"howtab", "TTabSheet", "tabs", At(0, 0), "How to calculate", {}, {}, {}, {}},
        {"howinfo", "TMemo", "howtab", QRect(0, 0, 361, 269), "", true, 0, clSilver, clBlue},
        {"settab", "TTabSheet", "tabs", At(0, 0), "Settings", {}, {}, {}, {}},
        {"setgrp", "TGroupBox", "settab", QRect(0, 0, 361, 269), "", {}, 0, {}, {}},
        {"langlbl", "TLabel", "setgrp", At(8, 16), "Language", {}, {}, {}, clRed},
        {"langbox", "TComboBox", "setgrp", QRect(32, 32, 161, 21), "", {}, 0, {}, {}},
        {"decimalslbl",
         "TLabel",
         "setgrp",
         At(8, 64),
         "Decimals of the results",
         {},
         {},
         {},
         clRed},
        {"decimalsbox", "TSpinEdit", "setgrp", QRect(32, 80, 65, 21), "", {}, 1, {}, {}},
        {"logtab", "TTabSheet", "tabs", At(0, 0), "Log", {}, {}, {}, {}},
        {"loggrp", "TGroupBox", "logtab", QRect(0, 0, 361, 269), "", {}, 0, {}, {}},
        {"vehiclelbl", "TLabel", "loggrp", At(8, 16), "Vehicle", {}, {}, {}, clRed},
        {"vehiclebox", "TComboBox", "loggrp", QRect(32, 32, 105, 21), "", {}, 0, {}, {}},
        {"addvehiclebtn",
         "TLbSpeedButton",
         "loggrp",
         QRect(141, 32, 60, 21),
         "&Add…",
         {},
         {},
         {},
         {}},
        {"lastlbl",
         "TLabel",
         "loggrp",
         At(8, 56),
         "Last fill-ups: date, distance, fuel",
         {},
         {},
         {},
         clRed},
        {"lastfills", "TMemo", "loggrp", QRect(8, 72, 193, 121), "", true, 1, {}, {}},
        {"totdistlbl", "TLabel", "loggrp", At(208, 16), "Total distance", {}, {}, {}, {}},
        {"totdist", "TEdit", "loggrp", At(232, 32, kEdit), "", true, 2, clSilver, clBlack},
        {"totfuellbl", "TLabel", "loggrp", At(208, 56), "Total fuel", {}, {}, {}, {}},
        {"totfuel", "TEdit", "loggrp", At(232, 72, kEdit), "", true, 3, clSilver, clBlack},
        {"totmpglbl", "TLabel", "loggrp", At(208, 96), "Distance per fuel unit", {}, {}, {}, {}},
        {"totmpg", "TEdit", "loggrp", At(232, 112, kEdit), "", true, 4, clSilver, clBlack},
        {"totper100lbl", "TLabel", "loggrp", At(208, 136), "Fuel per 100 distance", {}, {}, {}, {}},
        {"totper100", "TEdit", "loggrp", At(232, 152, kEdit), "", true, 5, clSilver, clBlack},
        {"totcostlbl", "TLabel", "loggrp", At(208, 176), "Cost per distance unit", {}, {}, {}, {}},
        {"totcost", "TEdit", "loggrp", At(232, 192, kEdit), "", true, 6, clSilver, clBlack},
        {"recordhint",
         "TLabel",
         "loggrp",
         At(8, 200),
         "Calculate a tankful to record it.",
         {},
         {},
         {},
         {}},
        {"recordbtn",
         "TLbSpeedButton",
         "loggrp",
         QRect(16, 224, 161, 41),
         "&Record this tankful",
         {},
         {},
         {},
         {}},
        {"openlogbtn",
         "TLbSpeedButton",
         "loggrp",
         QRect(192, 224, 161, 41),
         "&Open the log",
         {},
         {},
         {},
         {}},
    };
}

TEST_F(MainForm, ComponentsAreLaidOutAsDesigned) {
    Start();
    for (const LayoutRow& row : LayoutRows()) {
        SCOPED_TRACE(row.name);
        // The cast gives null both for a missing component and for one that is not a control, so
        // the assertion below covers the two cases before the pointer is used.
        auto* control = qobject_cast<TControl*>(form->FindComponent(row.name));
        ASSERT_NE(control, nullptr);
        // Compares the characters of two C strings; EXPECT_EQ would compare their addresses.
        EXPECT_STREQ(control->metaObject()->className(), row.className);
        ASSERT_NE(control->Parent(), nullptr);
        EXPECT_EQ(control->Parent()->Name(), row.parent);
        EXPECT_EQ(control->Left(), row.bounds.left());
        EXPECT_EQ(control->Top(), row.bounds.top());
        // The width decides for both dimensions, so a row must give both or neither.
        if (row.bounds.width() >= 0) {
            EXPECT_EQ(control->Width(), row.bounds.width());
            EXPECT_EQ(control->Height(), row.bounds.height());
        }
        // A memo's text is its lines, so the empty text in the memo rows is not compared. The
        // lines of "howinfo" have a test of their own.
        if (!qobject_cast<TMemo*>(control)) {
            EXPECT_EQ(control->Caption(), row.text);
        }
        if (row.readOnly) {
            // Read by name through Qt's property system, so edits and memos share this line
            // without a cast to either class.
            EXPECT_EQ(control->property("ReadOnly").toBool(), *row.readOnly);
        }
        if (row.tabOrder) {
            // The cast is not checked at run time: a tab order may be given only in rows whose
            // control is a TWinControl.
            EXPECT_EQ(static_cast<TWinControl*>(control)->TabOrder(), *row.tabOrder);
        }
        if (row.color) {
            EXPECT_EQ(control->Color(), *row.color);
        }
        if (row.fontColor) {
            EXPECT_EQ(control->Font()->Color(), *row.fontColor);
        }
    }
}

TEST_F(MainForm, HoldsItsComponentsAndNothingElse) {
    Start();
    QStringList names;
    for (int i = 0; i < form->ComponentCount(); ++i)
        names << form->Components(i)->Name();
    // Besides the controls: the localisation components and the log window's texts.
    QStringList expected = {"client1", "lngmanager", "logtexts"};
    for (const LayoutRow& row : LayoutRows())
        expected << row.name;
    // Both lists are sorted because the order of creation does not matter here. They keep repeats,
    // so a component present twice would show as a difference as well.
    names.sort();
    expected.sort();
    EXPECT_EQ(names, expected);
}

TEST_F(MainForm, CarriesATranslatorAttachedToItsManager) {
    Start();
    // The link is checked from both ends: the translator knows its manager, and the manager lists
    // this one translator.
    EXPECT_EQ(form->client1->Manager(), form->lngmanager);
    ASSERT_EQ(form->lngmanager->TranslatorCount(), 1);
    EXPECT_EQ(form->lngmanager->Translators(0), form->client1);
    // Error messages stay the built-in English texts.
    EXPECT_FALSE(form->lngmanager->TranslateResourceStrings());
    // FormCreate moved the languages folder beside the executable.
    EXPECT_EQ(form->lngmanager->LangsDir(), LanguagesFolder(ExecutableDir()));
}

TEST_F(MainForm, IsAFixedWindowWithACloseButtonOnly) {
    Start();
    // The instance name, which the layout table gives as the parent of "tabs"; the class name on
    // the next line is what heads the form's section in a language file.
    EXPECT_EQ(form->Name(), "mainfrm");
    EXPECT_STREQ(form->metaObject()->className(), "Tmainfrm");
    EXPECT_EQ(form->Caption(), "Kordalu");
    EXPECT_EQ(form->BorderStyle(), TForm::bsSingle);
    EXPECT_EQ(form->BorderIcons(), TForm::TBorderIcons(TForm::biSystemMenu));
    const Qt::WindowFlags flags = form->Widget()->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes are how Qt fixes a window's size, so the user cannot drag
    // its border.
    EXPECT_EQ(form->Widget()->minimumSize(), form->Widget()->maximumSize());
    EXPECT_EQ(form->Color(), clBtnFace);
    EXPECT_EQ(form->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(form->Font()->Height(), -11);
    EXPECT_EQ(form->tabs->ActivePage(), form->tab);
    EXPECT_EQ(form->tab->PageIndex(), 0);
    EXPECT_EQ(form->howtab->PageIndex(), 1);
}

TEST_F(MainForm, ShowsOnePageAtATime) {
    Start();
    form->Show();
    // Widgets count as visible once their ancestors are shown, so the visibility checks need the
    // window on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    EXPECT_TRUE(form->grp->Widget()->isVisible());
    EXPECT_FALSE(form->howinfo->Widget()->isVisible());
    // Clicks the middle of the second tab itself instead of calling SetActivePage, so the way from
    // Qt's tab bar to ActivePage is tested too. Index 1 is the page of "howtab".
    QTest::mouseClick(form->tabs->TabWidget()->tabBar(), Qt::LeftButton, {},
                      form->tabs->TabWidget()->tabBar()->tabRect(1).center());
    EXPECT_EQ(form->tabs->ActivePage(), form->howtab);
    EXPECT_FALSE(form->grp->Widget()->isVisible());
    EXPECT_TRUE(form->howinfo->Widget()->isVisible());
}

TEST_F(MainForm, ClientAreaIsAsDesignedBeforeTheSettingsPlaceTheWindow) {
    // Start is not used, as it would run FormCreate and take the place from the settings. The core
    // it would have created must still exist before the form.
    CreateCore();
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* designed = new Tmainfrm(owner.get()); // no FormCreate: the stored layout only
    // This is the area inside the frame. The 387 by 333 that the placement test expects without a
    // settings file is the outer size, 16 wider and 36 higher.
    EXPECT_EQ(designed->ClientWidth(), 371);
    EXPECT_EQ(designed->ClientHeight(), 297);
}

TEST_F(MainForm, ButtonsShowTheirPicturesAndTakeNoFocus) {
    Start();
    for (TLbSpeedButton* button : {form->calcbtn, form->closebtn}) {
        SCOPED_TRACE(button->Name().toStdString());
        EXPECT_EQ(button->Glyph().size(), QSize(32, 32));
        EXPECT_EQ(button->ButtonStyle(), TLbSpeedButton::bsModern);
        // A button that took the focus on a click would pull it out of the field the user is
        // typing in.
        EXPECT_EQ(button->Widget()->focusPolicy(), Qt::NoFocus);
    }
    // The pictures differ and are not blank.
    const QImage calculator = form->calcbtn->Glyph().toImage();
    EXPECT_NE(calculator, form->closebtn->Glyph().toImage());
    // Pixel (16, 16) lies at the middle of the 32 by 32 picture; a fully transparent one would
    // have alpha 0 there.
    EXPECT_NE(calculator.pixelColor(16, 16).alpha(), 0);
}

TEST_F(MainForm, HowToTextHasItsFifteenLinesCentredAndWrapped) {
    Start();
    const QStringList expected = {
        "How To Calculate",
        "Fill your tank and write down the mileage on your odometer. ",
        "When your tank is almost empty, fill it and write down : ",
        "- the mileage on your odometer ",
        "- the number of gallons or litres needed to fill the tank ",
        "Substract your old odometer reading from your new odometer reading. ",
        "That's the number of miles travelled. ",
        "- divide the result by the number of gallons purchased. You obtain your ",
        "MPG ",
        "- divide the number of litres purchased by the number of miles. Then multiply ",
        "by 100. You get your l/100 km ",
        "It is recommended to sum your stats over a significant number of fillups to ",
        "get a more ",
        "precise value : divide the total number of miles by the total number of ",
        "gallons. ",
    };
    // Compares the whole list, so the number of lines, their order and the space at the end of
    // most of them count.
    EXPECT_EQ(form->howinfo->Lines()->ToStringList(), expected);
    EXPECT_EQ(form->howinfo->Alignment(), TMemo::taCenter);
    EXPECT_TRUE(form->howinfo->WordWrap());
    EXPECT_EQ(form->howinfo->ScrollBars(), TMemo::ssNone);
    // Asks the Qt editor as well, so that the ScrollBars property is known to have reached the
    // widget.
    EXPECT_EQ(form->howinfo->Editor()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(MainForm, TabKeyVisitsInputsThenResultsThenTotal) {
    Start();
    form->Show();
    form->Widget()->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks below depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    form->begodo->SetFocus();
    const std::vector<TEdit*> order = {form->begodo,     form->endodo,   form->filled,
                                       form->price,      form->distance, form->mpg,
                                       form->litreperkm, form->cost,     form->total};
    // Stops one short: each turn checks the focus and then presses Tab, so nine edits take eight
    // presses, and the last edit is checked after the loop.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        SCOPED_TRACE(order[i]->Name().toStdString());
        EXPECT_EQ(QApplication::focusWidget(), order[i]->Widget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), order.back()->Widget());
}

// --- Typing and calculating --------------------------------------------------------------

TEST_F(MainForm, TotalFollowsFilledAndPriceKeyByKey) {
    Start();
    form->Show();
    struct Step {
        TEdit* edit;
        const char* keys;
        const char* total;
        const char* error; // the error box text at this keystroke, or none
    };
    // Each row is one keystroke on top of the earlier ones. Filled 4 times price 1 gives 4, 40
    // times 1 gives 40, and 40 times 1.5 gives 60; after the backspace 4 times 1.5 gives 6. An
    // empty filled leaves that 6 standing until "2" gives 2 times 1.5, which is 3.
    const std::vector<Step> steps = {
        {form->filled, "4", "", nullptr}, // price still empty
        {form->price, "1", "4", nullptr},
        {form->filled, "0", "40", nullptr},
        {form->price, ".", "40", nullptr}, // "1." reads as 1
        {form->price, "5", "60", nullptr},
        {form->filled, "\b", "6", nullptr}, // backspace: filled "4"
        {form->filled, "\b", "6", nullptr}, // filled empty: total stays
        {form->filled, "2", "3", nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.edit->Name().toStdString() + " <- " + step.keys);
        // The backspace character is this table's mark for the Backspace key, which is sent as a
        // key of its own and not as typed text.
        if (step.keys[0] == '\b')
            QTest::keyClick(step.edit->Widget(), Qt::Key_Backspace);
        else
            QTest::keyClicks(step.edit->Widget(), step.keys);
        EXPECT_EQ(form->total->Text(), step.total);
        // Taking the texts also empties the list, so a dialog is blamed on the step that raised
        // it.
        EXPECT_TRUE(TakeDialogTexts().empty());
    }
}

TEST_F(MainForm, MinusTypedFirstInPriceShowsTheErrorAtThatKeystroke) {
    Start();
    form->Show();
    QTest::keyClicks(form->filled->Widget(), "40");
    QTest::keyClicks(form->price->Widget(), "2");
    ASSERT_EQ(form->total->Text(), "80");
    // Leaves the price empty, which is no error and keeps the total at 80. The minus sign is then
    // the first character of a new number.
    QTest::keyClick(form->price->Widget(), Qt::Key_Backspace);

    QTest::keyClicks(form->price->Widget(), "-");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].Text, "'-' is not a valid floating point value.");
    EXPECT_EQ(dialogs[0].Caption, kTitle);
    EXPECT_EQ(dialogs[0].Type, TMsgDlgType::mtError);
    EXPECT_EQ(form->total->Text(), "80");
    // Without this the check after the next key would find the old dialog again.
    dialogs.clear();

    QTest::keyClicks(form->price->Widget(), "3");
    EXPECT_TRUE(dialogs.empty());
    // The price now reads "-3", and 40 times -3 is -120: the failed keystroke did not stop later
    // ones from calculating.
    EXPECT_EQ(form->total->Text(), "-120");
}

// Types the four inputs as a user would.
void TypeInputs(Tmainfrm& form, const char* begodo, const char* endodo, const char* filled,
                const char* price) {
    // Goes key by key, so the total is already worked out while filled and price are typed, before
    // any click on the calculate button.
    QTest::keyClicks(form.begodo->Widget(), begodo);
    QTest::keyClicks(form.endodo->Widget(), endodo);
    QTest::keyClicks(form.filled->Widget(), filled);
    QTest::keyClicks(form.price->Widget(), price);
}

void ClickLeft(TControl* control) {
    QTest::mouseClick(control->Widget(), Qt::LeftButton);
}

TEST_F(MainForm, CalculateClickWritesTheFourResultsWithTheDecimalsOfTheSettingsFile) {
    WriteSettings("[Settings]\nDecimal=3\n");
    Start();
    form->Show();
    TypeInputs(*form, "1000", "1345.6", "40", "1.5");
    ClickLeft(form->calcbtn);
    EXPECT_TRUE(dialogs.empty());
    // The total keeps its short form: the three decimals of the settings apply to the four results
    // below and not to it.
    EXPECT_EQ(form->total->Text(), "60");
    // 1345.6 - 1000 = 345.6 travelled; 345.6 / 40 = 8.64 per unit of fuel; 40 * 100 / 345.6 =
    // 11.574 per hundred; 60 / 345.6 = 0.1736, which rounds to 0.174.
    EXPECT_EQ(form->distance->Text(), "345.600");
    EXPECT_EQ(form->mpg->Text(), "8.640");
    EXPECT_EQ(form->litreperkm->Text(), "11.574");
    EXPECT_EQ(form->cost->Text(), "0.174");
}

TEST_F(MainForm, DecimalsAreReadAnewForEveryResult) {
    WriteSettings("[Settings]\nDecimal=3\n");
    Start();
    form->Show();
    TypeInputs(*form, "1000", "1345.6", "40", "1.5");
    // The file changes while the calculation runs, right after the distance is written.
    form->distance->OnChange = [this](QObject*) { WriteSettings("[Settings]\nDecimal=0\n"); };
    ClickLeft(form->calcbtn);
    // This text was already formatted with three decimals when its change event rewrote the file.
    // The results after it are formatted with none: 8.64 becomes 9, 11.574 becomes 12 and 0.174
    // becomes 0.
    EXPECT_EQ(form->distance->Text(), "345.600");
    EXPECT_EQ(form->mpg->Text(), "9");
    EXPECT_EQ(form->litreperkm->Text(), "12");
    EXPECT_EQ(form->cost->Text(), "0");

    // The handler has to go first, or the next calculation would set the file back to 0 decimals
    // as soon as the distance is written.
    form->distance->OnChange = nullptr;
    WriteSettings("[Settings]\nDecimal=1\n");
    ClickLeft(form->calcbtn);
    EXPECT_EQ(form->distance->Text(), "345.6");
    EXPECT_EQ(form->mpg->Text(), "8.6");
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(MainForm, CalculateErrorReachesTheErrorBoxAndKeepsEarlierResults) {
    Start();
    form->Show();
    // Equal readings and no fuel: the distance is 0 and the next result would be 0 / 0, which is
    // an invalid operation rather than a division by zero.
    TypeInputs(*form, "100", "100", "0", "2");
    ClickLeft(form->calcbtn);
    EXPECT_EQ(TakeDialogTexts(), std::vector<QString>{"Invalid floating point operation."});
    // The distance was written before the error and stays. It has two decimals although there is
    // no settings file, so two is the default.
    EXPECT_EQ(form->distance->Text(), "0.00");
    EXPECT_EQ(form->mpg->Text(), "");
}

// --- Closing -----------------------------------------------------------------------------

TEST_F(MainForm, CloseClearsTheNineFieldsThenClosesAndWritesTheBounds) {
    Start();
    form->Show();
    TypeInputs(*form, "1000", "1345.6", "40", "1.5");
    ClickLeft(form->calcbtn);
    form->SetBounds(15, 25, 400, 350);

    std::vector<QString> textsWhenClosing;
    // Keeps the form's own handler, which the replacement calls at its end so that the close goes
    // on as usual.
    const TForm::TCloseEvent formClose = form->OnClose;
    // Reads the fields at the moment of closing, which shows that they were cleared before and not
    // after. The handler refers to locals of this test, so the close has to happen inside the test
    // body, as the click below makes it.
    form->OnClose = [&](QObject* sender, TForm::TCloseAction& action) {
        for (TEdit* edit : NineEdits())
            textsWhenClosing.push_back(edit->Text());
        formClose(sender, action);
    };
    ClickLeft(form->closebtn);

    // Nine default strings; Qt treats a null QString as equal to an empty one.
    EXPECT_EQ(textsWhenClosing, std::vector<QString>(9));
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(dialogs.empty());
    // There was no settings file, so these are all its bytes. SetBounds takes left, top, width,
    // height, while the file lists top, left, height, width.
    EXPECT_EQ(SettingsBytes(), "[Position]\nTop=25\nLeft=15\nHeight=350\nWidth=400\n");
}

TEST_F(MainForm, ClosingOtherwiseKeepsTheFieldsAndWritesTheBounds) {
    // A file with a comment and one of the four keys: the close must change Top where it stands,
    // add the other three after it and keep the comment.
    WriteSettings("; mine\n[Position]\nTop=1\n");
    Start();
    form->Show();
    QTest::keyClicks(form->begodo->Widget(), "12");
    form->SetBounds(-40, 5, 390, 340); // left of the primary screen
    form->Widget()->close();           // the title bar's close button
    // Clearing the fields belongs to the form's own close button; the title bar's leaves them as
    // typed.
    EXPECT_EQ(form->begodo->Text(), "12");
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(SettingsBytes(), "; mine\n[Position]\nTop=5\nLeft=-40\nHeight=340\nWidth=390\n");
}

// Keys any desktop program answers: F1 shows how to calculate from any page, Ctrl+Q ends the
// program as the title bar's close button does.
// A screen reader names every input, result, list and button of every page, in the language
// shown: the inputs by their labels.
TEST_F(MainForm, EveryControlHasANameForAScreenReader) {
    Start();
    EXPECT_EQ(UnnamedControls(*form->Widget()), QStringList());
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(form->begodo->Widget());
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->text(QAccessible::Name), form->begodolbl->Caption());
    // Changes the label as a translation would. The same interface must then give the new name, so
    // the name follows the caption and is not fixed when the form is built.
    form->begodolbl->SetCaption(QStringLiteral("Kilometerstand zu Beginn"));
    EXPECT_EQ(reading->text(QAccessible::Name), "Kilometerstand zu Beginn");
    QAccessibleInterface* result = QAccessible::queryAccessibleInterface(form->mpg->Widget());
    EXPECT_TRUE(result->state().readOnly) << "a result says it cannot be typed in";
}

TEST_F(MainForm, F1ShowsHowToCalculateAndCtrlQQuits) {
    Start();
    form->Show();
    form->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    // Digits typed at once go to the first reading.
    EXPECT_EQ(QApplication::focusWidget(), form->begodo->Widget());
    // Leaves the first page so that F1 has to change the page from somewhere other than where the
    // program starts.
    form->tabs->SetActivePage(form->settab);
    QTest::keyClick(form->Widget(), Qt::Key_F1);
    EXPECT_EQ(form->tabs->ActivePage(), form->howtab);
    QTest::keyClicks(form->begodo->Widget(), "12");
    QTest::keyClick(form->Widget(), Qt::Key_Q, Qt::ControlModifier);
    // The typed digits survive, so Ctrl+Q does not go through the form's close button, which would
    // have cleared them.
    EXPECT_EQ(form->begodo->Text(), "12");
    EXPECT_TRUE(Application->Terminated());
    EXPECT_TRUE(SettingsBytes().contains("[Position]"));
}

// The pages turn from the keyboard wherever the focus is: a language list or a spin box must
// not take Ctrl+PgDn for itself (which changed the language).
TEST_F(MainForm, CtrlTabAndCtrlPageKeysTurnThePagesFromAnyControl) {
    Start();
    form->Show();
    form->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    form->tabs->SetActivePage(form->settab);
    const QString language = form->lngmanager->CurrentLang();
    form->langbox->Widget()->setFocus();
    // Starts from the settings page. Ctrl+PgDn goes on to the log, Ctrl+Tab wraps round from this
    // last page to the first, Shift turns that back to the log, and Ctrl+PgUp returns to the
    // settings. Qt reports Shift+Tab as Key_Backtab.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        TTabSheet* page;
    } steps[] = {{Qt::Key_PageDown, Qt::ControlModifier, form->logtab},
                 {Qt::Key_Tab, Qt::ControlModifier, form->tab},
                 {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, form->logtab},
                 {Qt::Key_PageUp, Qt::ControlModifier, form->settab}};
    for (const auto& step : steps) {
        // Sent to whatever holds the focus at that moment, since turning a page may move it.
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        EXPECT_EQ(form->tabs->ActivePage(), step.page)
            << QKeySequence(step.key).toString().toStdString();
    }
    // The language list had the focus for the first key and must not have acted on it.
    EXPECT_EQ(form->lngmanager->CurrentLang(), language);
}

// The user is asked at every attempt; a question closed without choosing to quit keeps
// the window open (the user's choices are tried in MainFormFaultsTest).
TEST_F(MainForm, ReadOnlySettingsFileAsksAtEveryAttemptToClose) {
    WriteSettings("[Position]\nTop=3\n");
    ASSERT_TRUE(QFile::setPermissions(SettingsPath(), QFileDevice::ReadOwner));
    Start();
    form->Show();
    QTest::keyClicks(form->begodo->Widget(), "7");
    // Covers the first line of the question with its line break; the lines after it are left to
    // ExpectTheQuestion.
    const QString message = "Unable to write to " + SettingsPath() + ".\n";

    ClickLeft(form->closebtn);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(TakeDialogTexts()[0].startsWith(message));
    EXPECT_EQ(form->begodo->Text(), ""); // cleared before the close was tried
    // The fixture's presenter answers OK, which is neither Retry nor Close, so the program must
    // not end.
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(form->Widget()->isVisible());

    form->Widget()->close();
    // The count is 1 again because the first question was taken from the list, so this one comes
    // from the second attempt.
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(TakeDialogTexts()[0].startsWith(message));
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(form->Widget()->isVisible());
    // Two failed attempts must leave the file byte for byte as it was.
    EXPECT_EQ(SettingsBytes(), "[Position]\nTop=3\n");
}

// --- Creation ----------------------------------------------------------------------------

struct PlacementRow {
    const char* name;
    // A null array means that no file is written at all, which is not the same as an empty file.
    QByteArray settings;
    QRect outer; // left, top, width, height
};

class MainFormPlacement : public MainForm, public testing::WithParamInterface<PlacementRow> {};

TEST_P(MainFormPlacement, FormCreatePlacesTheWindowFromTheSettingsFile) {
    if (!GetParam().settings.isNull())
        WriteSettings(GetParam().settings);
    Start();
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(form->BoundsRect(), GetParam().outer);
    // Opening the settings file touches no file: only a close writes one.
    if (GetParam().settings.isNull()) {
        // "<missing>" is the text the fixture's reader gives for a file that does not exist.
        EXPECT_EQ(SettingsBytes(), "<missing>");
    }
}

// With no file the window opens at 0, 0 in its default size. The last row shows that section and
// key names ignore case, that "abc" falls back to the default 0, that 0x200 is read as 512, and
// that the absent Height gives the default 333. Left=-20 is kept, so a window partly off the
// screen's left edge stays there.
INSTANTIATE_TEST_SUITE_P(Settings, MainFormPlacement,
                         testing::ValuesIn(std::vector<PlacementRow>{
                             {"NoFile", QByteArray(), QRect(0, 0, 387, 333)},
                             {"AllKeys", "[Position]\nTop=40\nLeft=30\nHeight=350\nWidth=420\n",
                              QRect(30, 40, 420, 350)},
                             {"BadAndHexValues", "[POSITION]\ntop=abc\nLeft=-20\nWidth=0x200\n",
                              QRect(-20, 0, 512, 333)},
                         }),
                         RowName());

} // namespace
