/*
 * Tests the application object: the texts it derives for error boxes and titles, its handling of
 * errors, the life of its main form, and its choice of style and decimal separator. Pure text
 * rules run as tables of rows. The tests that need a live application share a fixture that puts a
 * recording presenter in place of the dialogs, so an error box becomes an entry in a list instead
 * of waiting for a click. Style, separator and presenter are state of the whole process, which is
 * why the fixture puts the presenter back.
 */
#include "support/QtPrinters.h"

#include "common/DecimalSeparator.h"
#include "runtime/Exceptions.h"
#include "support/TableRows.h"
#include "toolkit/Dialogs.h"
#include "toolkit/TApplication.h"

#include <QApplication>
#include <QLocale>
#include <QStyle>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

using TableRows::PrintTo;

struct BoxTextRow {
    const char* name;
    QString message;
    QString shown;
};

class ErrorBoxText : public testing::TestWithParam<BoxTextRow> {};

// The last character alone decides: one with a code above the full stop (U+002E) gets a stop
// added. Letters, digits, the slash (U+002F) and U+00E9 lie above it; the quote (U+0027), the
// blank and the stop itself do not, and an empty message stays empty.
TEST_P(ErrorBoxText, AppendsAFullStopAfterACharacterAboveIt) {
    EXPECT_EQ(TApplication::ErrorBoxText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    TApplication, ErrorBoxText,
    testing::ValuesIn(std::vector<BoxTextRow>{
        {"Empty", "", ""},
        {"Letter", "Floating point division by zero", "Floating point division by zero."},
        {"Digit", "Code 5", "Code 5."},
        {"FullStop", "Core polyglot is not assigned.", "Core polyglot is not assigned."},
        {"Quote", "'x' is 'y'", "'x' is 'y'"},             // ' is below .
        {"Blank", "ends in a blank ", "ends in a blank "}, // so is a blank
        {"Slash", "a/", "a/."},                            // / is just above .
        {"NonAscii", QStringLiteral("Preis \u00e9"), QStringLiteral("Preis \u00e9.")},
    }),
    RowName());

struct TitleRow {
    const char* name;
    QString path;
    QString title;
};

class Title : public testing::TestWithParam<TitleRow> {};

// The folder goes first, then everything from the first dot on, then the rest after the first
// character is lowered: "a/KDL.Calc.exe" gives "KDL" and then "Kdl". The first character keeps its
// case, so "mYCALC" becomes "mycalc" and not "Mycalc".
TEST_P(Title, IsTheFileNameUpToItsFirstDotInLowerCaseAfterTheFirstCharacter) {
    EXPECT_EQ(TApplication::TitleFromExecutable(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(TApplication, Title,
                         testing::ValuesIn(std::vector<TitleRow>{
                             {"Extension", "/opt/bin/MyCalc.EXE", "Mycalc"},
                             {"NoExtension", "/usr/bin/Kdl-Calculator", "Kdl-calculator"},
                             {"TwoDots", "a/KDL.Calc.exe", "Kdl"},
                             {"LowerFirst", "x/mYCALC", "mycalc"},
                         }),
                         RowName());

// The application with its dialogs captured.
class ApplicationFixture : public testing::Test {
protected:
    void SetUp() override {
        // Installed before the application exists, so a dialog raised during its construction is
        // recorded as well. Answering mbOK at once keeps the test from waiting for a user.
        m_previous = SetDialogPresenter([this](const TDialogRequest& request) {
            requests.push_back(request);
            return TMsgDlgBtn::mbOK;
        });
        app = std::make_unique<TApplication>();
    }
    void TearDown() override {
        // The application goes first, while the recording presenter is still in place. The
        // presenter must then be replaced, because its lambda holds this fixture, which is about
        // to be destroyed.
        app.reset();
        SetDialogPresenter(m_previous);
    }

    std::unique_ptr<TApplication> app;
    // The captured dialogs in the order they were requested.
    std::vector<TDialogRequest> requests;

private:
    TDialogPresenter m_previous;
};

TEST_F(ApplicationFixture, WithoutOnExceptionTheErrorBoxShowsTheMessageUnderTheTitle) {
    app->SetTitle(QStringLiteral("KDL-Calculator\u00ae"));
    DispatchGuarded(app.get(), [] { throw EZeroDivide(u"Floating point division by zero"); });
    // An error from outside the program's own Exception family must reach the same box and get the
    // same full stop.
    DispatchGuarded(app.get(), [] { throw std::runtime_error("plain error"); });
    // ASSERT rather than EXPECT, since the lines below index into the list.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Text, QStringLiteral("Floating point division by zero."));
    EXPECT_EQ(requests[0].Caption, QStringLiteral("KDL-Calculator\u00ae"));
    EXPECT_EQ(requests[0].Type, TMsgDlgType::mtError);
    EXPECT_EQ(requests[0].Buttons, std::vector<TMsgDlgBtn>{TMsgDlgBtn::mbOK});
    EXPECT_EQ(requests[1].Text, QStringLiteral("plain error."));
}

// A note says what the message cannot (such as the file an error came from), on a line of
// its own, without changing the message.
TEST_F(ApplicationFixture, ANoteFollowsTheMessageOnALineOfItsOwn) {
    app->HandleException(app.get(), std::make_exception_ptr(EConvertError(u"Bad value")),
                         QStringLiteral("Language file: /x/English.lng"));
    // An empty note must add neither a line break nor an empty second line.
    app->HandleException(app.get(), std::make_exception_ptr(EConvertError(u"Bad value")), {});
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Text, QStringLiteral("Bad value.\nLanguage file: /x/English.lng"));
    EXPECT_EQ(requests[1].Text, QStringLiteral("Bad value."));
}

TEST_F(ApplicationFixture, OnExceptionReplacesTheErrorBox) {
    QObject* seenSender = nullptr;
    app->OnException = [&](QObject* sender, const std::exception& error) {
        seenSender = sender;
        // The cast succeeds only if the handler receives the error in its own class, not as a copy
        // cut down to std::exception.
        EXPECT_NE(dynamic_cast<const EOverflow*>(&error), nullptr);
    };
    DispatchGuarded(app.get(), [] { throw EOverflow(u"Floating point overflow"); });
    EXPECT_EQ(seenSender, app.get());
    EXPECT_TRUE(requests.empty());
}

TEST_F(ApplicationFixture, TheCustomDialogCaptionIsTheTitle) {
    app->SetTitle(QStringLiteral("Fuel"));
    MessageDlg(QStringLiteral("x"), TMsgDlgType::mtCustom, {TMsgDlgBtn::mbOK});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Caption, QStringLiteral("Fuel"));
}

TEST_F(ApplicationFixture, TheFirstFormIsTheMainFormAndTerminateBeforeRunEndsAtOnce) {
    TForm* first = app->CreateForm<TForm>();
    int created = 0;
    app->CreateForm<TForm>()->OnCreate = [&](QObject*) { ++created; };
    EXPECT_EQ(app->MainForm(), first);
    EXPECT_EQ(first->Owner(), app.get());
    // Run must notice the earlier request and return without showing the form; if it entered its
    // event loop, nothing here would end it.
    app->Terminate();
    app->Run();
    EXPECT_FALSE(first->Visible());
}

TEST_F(ApplicationFixture, RunShowsTheMainFormUntilItIsClosed) {
    TForm* form = app->CreateForm<TForm>();
    bool wasVisible = false;
    // A timer of zero fires only once an event loop is running, so this executes inside Run, after
    // the form should have been shown. Closing the form is what lets Run return.
    QTimer::singleShot(0, form, [&] {
        wasVisible = form->Widget()->isVisible();
        form->Close();
    });
    app->Run();
    EXPECT_TRUE(wasVisible);
    EXPECT_TRUE(app->Terminated());
}

struct StyleRow {
    const char* name;
    QStringList arguments;
    QString style;
};

class StyleChoice : public testing::TestWithParam<StyleRow> {};

// The option is accepted with one or two dashes, and its value as the next argument or after an
// equals sign. The word "style" without a dash is no option, and an option with no value after it
// leaves the default.
TEST_P(StyleChoice, IsTheLayoutStyleUnlessQtsStyleOptionNamesAnother) {
    EXPECT_EQ(TApplication::StyleFromArguments(GetParam().arguments), GetParam().style);
}

INSTANTIATE_TEST_SUITE_P(TApplication, StyleChoice,
                         testing::ValuesIn(std::vector<StyleRow>{
                             {"NoArguments", {}, "Fusion"},
                             {"OtherArguments", {"--verbose", "style"}, "Fusion"},
                             {"Separate", {"-style", "Windows"}, "Windows"},
                             {"DoubleDash", {"--style", "Windows"}, "Windows"},
                             {"Joined", {"x", "-style=Windows"}, "Windows"},
                             {"DoubleDashJoined", {"--style=Windows"}, "Windows"},
                             {"NameMissing", {"-style"}, "Fusion"},
                         }),
                         RowName());

TEST(UseStyle, FallsBackToTheLayoutStyleForAnUnknownName) {
    // Moving away from Fusion first makes the fallback visible; otherwise the last check could
    // pass without any change.
    TApplication::UseStyle(QStringLiteral("Windows"));
    // The style reports its name in lower case, whatever spelling was asked for.
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("windows"));
    TApplication::UseStyle(QStringLiteral("NoSuchStyle"));
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
}

TEST_F(ApplicationFixture, TheDecimalSeparatorIsTakenAgainOnALocaleChange) {
    app->Initialize();
    const char16_t system = QLocale::system().decimalPoint().at(0).unicode();
    // Sets a separator that the system does not use, so the final check can pass only if the event
    // changes it back: with a system comma this is the full stop, otherwise the comma.
    SetDecimalSeparator(system == u',' ? u'.' : u',');
    QEvent change(QEvent::LocaleChange);
    // sendEvent delivers before it returns, so the result can be checked without running an event
    // loop.
    QCoreApplication::sendEvent(qApp, &change);
    EXPECT_EQ(DecimalSeparator(), system);
}

} // namespace
