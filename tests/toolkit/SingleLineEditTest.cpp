/*
 * Checks that a line edit drops line breaks, and the blanks next to them, from text that is
 * pasted, dropped or set by the program. One table of entered and held texts drives three
 * parameterized tests: the bare conversion, a paste through the clipboard and SetText. The fixture
 * records the text at every OnChange, so a text announced with its breaks still in it would show
 * up as a wrong or extra entry. Two separate tests cover the cursor after a paste and a drop.
 */
#include "support/QtPrinters.h"

#include "support/TableRows.h"
#include "toolkit/controls/TEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using TableRows::PrintTo;

struct LineCase {
    const char* name;
    QString entered;
    QString held;
};

std::vector<LineCase> LineCases() {
    return {
        {"OneLine", "1345.6", "1345.6"},
        {"TrailingLineFeed", "1345.6\n", "1345.6"},
        {"TrailingCrLf", "1345.6\r\n", "1345.6"},
        {"LeadingLineBreakAndBlanks", " \t\n 40", "40"},
        {"BlanksAroundABreak", "12 \n 34", "1234"},
        {"SeveralBreaks", "1\n\n2\r3", "123"},
        {"UnicodeSeparators", QStringLiteral("4\u20285\u20296\u00857"), "4567"},
        {"VerticalTabAndFormFeed", "8\v9\f", "89"},
        // Blanks away from a line break are the parser's business, not the field's.
        {"BlanksWithoutABreak", " 1 2\t", " 1 2\t"},
        {"OnlyBreaks", "\r\n\n", ""},
    };
}

class SingleLine : public testing::TestWithParam<LineCase> {
protected:
    void SetUp() override {
        edit = std::make_unique<TEdit>(nullptr);
        edit->OnChange = [this](QObject*) { announced.push_back(edit->Text()); };
    }

    // The cast is unchecked: it relies on TEdit's widget being a QLineEdit.
    QLineEdit* LineEdit() const { return static_cast<QLineEdit*>(edit->Widget()); }

    std::unique_ptr<TEdit> edit;
    QStringList announced; // the text at every OnChange
};

TEST_P(SingleLine, TextLosesItsLineBreaks) {
    EXPECT_EQ(TEdit::SingleLine(GetParam().entered), GetParam().held);
}

// Whichever way the text enters, the field holds one line and never announces another.
TEST_P(SingleLine, PastedTextEntersAsOneLine) {
    QGuiApplication::clipboard()->setText(GetParam().entered);
    LineEdit()->paste();
    EXPECT_EQ(edit->Text(), GetParam().held);
    EXPECT_EQ(LineEdit()->text(), GetParam().held);
    // The field starts empty, so a text of breaks only, such as "\r\n\n", changes nothing and must
    // not be announced. Any other row gives exactly one entry.
    const QStringList expected =
        GetParam().held.isEmpty() ? QStringList{} : QStringList{GetParam().held};
    EXPECT_EQ(announced, expected);
}

TEST_P(SingleLine, TextSetByTheProgramIsOneLine) {
    // For "1345.6\n" the field then holds "1345.6", so the second call has to be judged by the
    // converted text; comparing the entered text with the held one would announce a change again.
    edit->SetText(GetParam().entered);
    EXPECT_EQ(edit->Text(), GetParam().held);
    edit->SetText(GetParam().entered); // the same text again changes nothing
    const QStringList expected =
        GetParam().held.isEmpty() ? QStringList{} : QStringList{GetParam().held};
    EXPECT_EQ(announced, expected);
}

INSTANTIATE_TEST_SUITE_P(TEdit, SingleLine, testing::ValuesIn(LineCases()), RowName());

TEST(SingleLineEdit, PasteInTheMiddleKeepsTheCursorAfterThePastedText) {
    TEdit edit(nullptr);
    auto* lineEdit = static_cast<QLineEdit*>(edit.Widget());
    edit.SetText(QStringLiteral("1.5"));
    // Between "1" and ".5": the two digits pasted there move the cursor from 1 to 3, and the
    // dropped line feed must not count.
    lineEdit->setCursorPosition(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("23\n"));
    lineEdit->paste();
    EXPECT_EQ(edit.Text(), QStringLiteral("123.5"));
    EXPECT_EQ(lineEdit->cursorPosition(), 3);
}

TEST(SingleLineEdit, DroppedTextEntersAsOneLine) {
    TEdit edit(nullptr);
    auto* lineEdit = static_cast<QLineEdit*>(edit.Widget());
    edit.Show();
    // The events keep only a pointer to the data, so it has to outlive all three of them.
    QMimeData data;
    data.setText(QStringLiteral("40\n"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(lineEdit, &enter);
    QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(lineEdit, &move);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(lineEdit, &drop);
    EXPECT_EQ(edit.Text(), QStringLiteral("40"));
}

} // namespace
