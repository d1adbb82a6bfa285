/*
 * Checks how a dialog's message is prepared and how the box showing it behaves. The first tests
 * call ShownDialogText on plain strings and need no window: a short text passes unchanged, a long
 * run gains break points, a very long text is cut. The later ones build real boxes with
 * CreateMessageBox and look at their size, text format and Esc button.
 */
#include "support/QtPrinters.h"

#include "toolkit/Dialogs.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Zero width space: a line may wrap at it, yet it shows nothing.
const QChar kBreak(0x200B);

QString WithoutBreaks(QString text) {
    return text.remove(kBreak);
}

// The longest run of characters between two places where a line may break.
qsizetype LongestUnbrokenRun(const QString& text) {
    qsizetype longest = 0;
    qsizetype run = 0;
    for (const QChar c : text) {
        // A space or break point restarts the count, so "ab cde" gives 3 and an empty text 0.
        run = (c.isSpace() || c == kBreak) ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST(ShownDialogText, LeavesAnOrdinaryMessageAsItIs) {
    const QString text =
        QStringLiteral("'abc' is not a valid floating point value.\nLanguage file: /x/y.lng");
    EXPECT_EQ(ShownDialogText(text), text);
}

TEST(ShownDialogText, LetsALongRunBreakWithoutChangingWhatIsRead) {
    const QString text = "'" + QString(300, u'9') + "' is not a valid integer value.";
    const QString shown = ShownDialogText(text);
    EXPECT_EQ(WithoutBreaks(shown), text);
    // The quotes join the 300 digits into a run of 302. Equality also fails a text broken into
    // shorter runs than the limit allows.
    EXPECT_EQ(LongestUnbrokenRun(shown), kUnbrokenRun);
}

TEST(ShownDialogText, CutsAVeryLongTextInTheMiddle) {
    const QString text = "'" + QString(3000, u'7') + "' is not a valid integer value.";
    const QString shown = WithoutBreaks(ShownDialogText(text));
    // The uncut text has 1 + 3000 + 31 = 3032 characters. The limit counts the ellipsis put in the
    // middle, but not the break points, which are removed first.
    EXPECT_EQ(shown.size(), kMaxShownCharacters);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("'777")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("7' is not a valid integer value.")));
    EXPECT_EQ(shown.count(QChar(0x2026)), 1);
}

// A long value must not make the box wider or higher than the screen, nor be taken as
// markup.
TEST(MessageBox, StaysWithinTheScreenForAVeryLongMessage) {
    const QString text = "'" + QString(3000, u'1') + "<b>' is not a valid integer value.";
    const auto box = CreateMessageBox(
        {"KDL", text, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, {QStringLiteral("OK")}});
    box->show();
    // frameGeometry includes the window frame, so the box must be on screen before it is measured.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(box->frameGeometry().width(), screen.width() / 2 + 100);
    EXPECT_LE(box->frameGeometry().height(), screen.height());
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->buttons().size(), 1);
}

// A box that asks must let the user leave it by Esc or its close button, which answer Cancel.
TEST(MessageBox, EscapeAnswersCancelWhereThereIsOne) {
    struct Row {
        const char* name;
        std::vector<TMsgDlgBtn> buttons;
        QString escape; // the caption of the button Esc presses; empty for none
    };
    const std::vector<Row> rows = {
        {"RetryCloseCancel",
         {TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbClose, TMsgDlgBtn::mbCancel},
         "Cancel"},
        {"YesNo", {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, "No"},
        {"OkOnly", {TMsgDlgBtn::mbOK}, "OK"},
        {"RetryClose", {TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbClose}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<QString> captions;
        // Retry and Close both become "Other", which no row expects, so choosing either for Esc
        // fails the RetryClose row.
        for (const TMsgDlgBtn button : row.buttons)
            captions.push_back(button == TMsgDlgBtn::mbCancel ? "Cancel"
                               : button == TMsgDlgBtn::mbNo   ? "No"
                               : button == TMsgDlgBtn::mbOK   ? "OK"
                                                              : "Other");
        const auto box =
            CreateMessageBox({"KDL", "?", TMsgDlgType::mtError, row.buttons, captions});
        QAbstractButton* escape = box->escapeButton();
        EXPECT_EQ(escape != nullptr ? escape->text() : QString(), row.escape);
    }
}

} // namespace
