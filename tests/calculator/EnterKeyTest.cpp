// Enter in any of the four inputs calculates exactly as the Calculate button does.
#include "MainFormFixture.h"

#include <QTest>

namespace {

struct EnterCase {
    const char* Name;
    // A pointer to member, so that a row can name an input without a form at hand; the loop binds
    // it to the running form with ->*.
    TEdit* Tmainfrm::*Input;
    Qt::Key Key;
};

TEST_F(MainForm, EnterInAnInputCalculatesAsTheButtonDoes) {
    const EnterCase cases[] = {
        {"BeginningReturn", &Tmainfrm::begodo, Qt::Key_Return},
        {"EndingReturn", &Tmainfrm::endodo, Qt::Key_Return},
        {"FilledKeypadEnter", &Tmainfrm::filled, Qt::Key_Enter},
        {"PriceKeypadEnter", &Tmainfrm::price, Qt::Key_Enter},
    };
    WriteSettings("[Settings]\nDecimal=2\n");
    Start();
    form->Show();
    for (const EnterCase& row : cases) {
        SCOPED_TRACE(row.Name);
        // The results are emptied before each row, or the figures left by the previous key press
        // would satisfy the checks even if this one did nothing.
        for (TEdit* result : {form->distance, form->mpg, form->litreperkm, form->cost})
            result->SetText(QString());
        form->begodo->SetText(QStringLiteral("1000"));
        form->endodo->SetText(QStringLiteral("1345.6"));
        form->filled->SetText(QStringLiteral("40"));
        form->price->SetText(QStringLiteral("1.5"));
        // Qt marks the Enter of the numeric keypad with KeypadModifier, so the simulated key
        // carries it as well.
        QTest::keyClick((form->*row.Input)->Widget(), row.Key,
                        row.Key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_TRUE(TakeDialogTexts().empty());
        EXPECT_EQ(form->distance->Text(), "345.60");
        // 345.6 / 40 = 8.64, then 40 * 100 / 345.6 = 11.57, and the total of 40 * 1.5 = 60 gives
        // 60 / 345.6 = 0.17.
        EXPECT_EQ(form->mpg->Text(), "8.64");
        EXPECT_EQ(form->litreperkm->Text(), "11.57");
        EXPECT_EQ(form->cost->Text(), "0.17");
    }
}

TEST_F(MainForm, EnterReportsACalculationErrorAsTheButtonDoes) {
    Start();
    form->Show();
    form->begodo->SetText(QStringLiteral("100"));
    form->endodo->SetText(QStringLiteral("100"));
    form->filled->SetText(QStringLiteral("0"));
    form->price->SetText(QStringLiteral("2"));
    // Distance and fuel are both zero, so the second result is 0 / 0, an invalid operation; the
    // distance was written before that.
    QTest::keyClick(form->filled->Widget(), Qt::Key_Return);
    EXPECT_EQ(TakeDialogTexts(), std::vector<QString>{"Invalid floating point operation."});
    EXPECT_EQ(form->distance->Text(), "0.00");
}

} // namespace
