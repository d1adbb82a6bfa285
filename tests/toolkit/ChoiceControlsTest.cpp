/*
 * Drives a drop-down list and a number field on one shown form, partly through their setters and
 * partly through keys sent to their Qt widgets, and counts the OnChange calls of each. The
 * counting handlers are in place before a test sets a value, so a setter that fired would show up
 * in the counts.
 */
#include "support/QtPrinters.h"

#include "toolkit/controls/TComboBox.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TSpinEdit.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The drop-down list and the number field: a handler that sets the control itself must not
// fire again, so OnChange reports the user's changes only.
class ChoiceControls : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        list = new TComboBox(form.get());
        list->SetParent(form.get());
        list->OnChange = [this](QObject*) { ++listChanges; };
        number = new TSpinEdit(form.get());
        number->SetParent(form.get());
        number->SetRange(0, 18);
        number->OnChange = [this](QObject*) { ++numberChanges; };
        form->Show();
    }

    std::unique_ptr<TForm> form;
    TComboBox* list = nullptr;
    TSpinEdit* number = nullptr;
    int listChanges = 0;
    int numberChanges = 0;
};

TEST_F(ChoiceControls, ListReportsAPickOfAnotherItemOnly) {
    list->SetItems({"English", "French", "German"});
    EXPECT_EQ(list->ItemIndex(), -1);
    list->SetItemIndex(0);
    EXPECT_EQ(listChanges, 0);

    auto* box = static_cast<QComboBox*>(list->Widget());
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(listChanges, 1);
    EXPECT_EQ(list->SelectedItem(), "French");
    emit box->activated(1); // the same item picked again
    EXPECT_EQ(listChanges, 1);

    // The list has three items, so index 7 drops the selection instead of keeping "French".
    list->SetItemIndex(7);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(list->SelectedItem(), "");
}

TEST_F(ChoiceControls, NumberReportsTypedAndSteppedValuesOnlyWithinItsRange) {
    // 40 is clamped to 18, and narrowing the range then pulls 18 down to 10, both without
    // OnChange.
    number->SetValue(40);
    EXPECT_EQ(number->Value(), 18);
    number->SetRange(0, 10);
    EXPECT_EQ(number->Value(), 10);
    EXPECT_EQ(numberChanges, 0);

    auto* spin = static_cast<QSpinBox*>(number->Widget());
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(number->Value(), 9);
    EXPECT_EQ(numberChanges, 1);
    // With everything selected, "4" replaces the 9 instead of joining it, so one key makes one
    // change.
    spin->selectAll();
    QTest::keyClicks(spin, "4");
    EXPECT_EQ(number->Value(), 4);
    EXPECT_EQ(numberChanges, 2);
}

} // namespace
