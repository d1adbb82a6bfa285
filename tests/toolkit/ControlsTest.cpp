/*
 * Exercises the controls, forms and page control on real Qt widgets, with input sent as key, mouse
 * and window events or through the controls' own setters. Most tests use ControlFixture, which
 * creates an application, collects the errors that reach OnException and shows a TTestForm. The
 * remaining ones build a bare TForm on the stack and hang their controls on it. Where an event
 * handler is involved, the tests count its calls or look at what it changed.
 */
#include "support/QtPrinters.h"

#include "runtime/Exceptions.h"
#include "support/NewControl.h"
#include "toolkit/TApplication.h"
#include "toolkit/components/TComponentLoader.h"
#include "toolkit/components/TypInfo.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TGroupBox.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TLbSpeedButton.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/controls/TPageControl.h"
#include "toolkit/files/QtText.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A small form built in code the way the program's forms are: stored properties while
// loading, handlers after.
class TTestForm : public TForm {
    Q_OBJECT

public:
    TGroupBox* grp;
    TEdit* filled;
    TEdit* total;
    TLabel* filledlbl;
    TLbSpeedButton* calcbtn;
    int changes = 0;

    // The loader spans the whole construction, so the controls are created and given their stored
    // values in the loading state.
    explicit TTestForm(TComponent* owner) : TForm(owner) {
        TComponentLoader loader(this);
        SetName(QStringLiteral("testfrm"));
        // The group box hangs on the form itself and the other four controls hang on the group
        // box, while the form owns all five. The lookup tests rely on this difference.
        grp = NewControl<TGroupBox>(this, QStringLiteral("grp"), this);
        filledlbl = NewControl<TLabel>(this, QStringLiteral("filledlbl"), grp);
        filledlbl->SetCaption(QStringLiteral("Fuels used/filled"));
        filled = NewControl<TEdit>(this, QStringLiteral("filled"), grp);
        filled->SetText(QStringLiteral("stored"));
        total = NewControl<TEdit>(this, QStringLiteral("total"), grp);
        total->SetReadOnly(true);
        calcbtn = NewControl<TLbSpeedButton>(this, QStringLiteral("calcbtn"), grp);
        calcbtn->SetBounds(16, 224, 161, 41);
        loader.Finish();
        // Assigned after Finish(), so the text "stored" set above leaves `changes` at 0.
        filled->OnChange = [this](QObject*) { ++changes; };
    }
};

// An application whose errors are captured instead of shown.
class ControlFixture : public testing::Test {
protected:
    void SetUp() override {
        // The application must exist before the global Application is used below.
        m_app = std::make_unique<TApplication>();
        Application->OnException = [this](QObject* sender, const std::exception& error) {
            senders.push_back(sender);
            messages.push_back(QString::fromUtf8(error.what()));
        };
        // The first form created becomes the main form, on which the closing tests depend.
        form = Application->CreateForm<TTestForm>();
        form->Show();
    }
    // Ends the application while `senders` and `messages`, which its handler fills, still exist.
    void TearDown() override { m_app.reset(); }

    TTestForm* form = nullptr;
    // Filled together with `messages`: the same index in both belongs to one error.
    std::vector<QObject*> senders;
    QStringList messages;

private:
    std::unique_ptr<TApplication> m_app;
};

TEST_F(ControlFixture, EditChangeFiresOnEveryChangeButNotForTheSameText) {
    EXPECT_EQ(form->changes, 0) << "loading must not fire the handler";
    // Each typed character is a change of its own, so two keys count twice.
    QTest::keyClicks(form->filled->Widget(), QStringLiteral("12"));
    EXPECT_EQ(form->changes, 2);
    EXPECT_EQ(form->filled->Text(), QStringLiteral("stored12"));

    form->filled->SetText(QStringLiteral("40"));
    EXPECT_EQ(form->changes, 3);
    // Setting the text that is already there changes nothing, so the count stays at 3.
    form->filled->SetText(QStringLiteral("40"));
    EXPECT_EQ(form->changes, 3);
    form->filled->SetText(QString());
    EXPECT_EQ(form->changes, 4);
}

TEST_F(ControlFixture, AReadOnlyEditIsSelectableAndAStopOfTheTabKey) {
    form->total->SetText(QStringLiteral("60"));
    auto* lineEdit = static_cast<QLineEdit*>(form->total->Widget());
    // The key goes straight to the line edit, so the unchanged text shows that the edit refuses
    // it, not that it lacked the focus.
    QTest::keyClicks(lineEdit, QStringLiteral("9"));
    EXPECT_EQ(form->total->Text(), QStringLiteral("60"));
    lineEdit->selectAll();
    EXPECT_EQ(lineEdit->selectedText(), QStringLiteral("60"));
    EXPECT_TRUE(lineEdit->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(form->filled->Widget()->nextInFocusChain(), lineEdit);
}

TEST_F(ControlFixture, AnErrorInAHandlerReachesOnExceptionAndTheProgramGoesOn) {
    // Replaces the counting handler of the form with one that throws on each change.
    form->filled->OnChange = [](QObject*) {
        throw EConvertError(u"'-' is not a valid floating point value");
    };
    QTest::keyClicks(form->filled->Widget(), QStringLiteral("-1"));
    // Two keys give two errors. The second one, and the full text "stored-1" below, show that the
    // first error did not stop the input.
    EXPECT_EQ(messages, QStringList({"'-' is not a valid floating point value",
                                     "'-' is not a valid floating point value"}));
    // The sender is the control, not the Qt widget inside it.
    EXPECT_EQ(senders.front(), form->filled);
    EXPECT_EQ(form->filled->Text(), QStringLiteral("stored-1"));

    // An exception from the standard library takes the same route as the toolkit's own.
    form->calcbtn->OnClick = [](QObject*) { throw std::runtime_error("plain"); };
    QTest::mouseClick(form->calcbtn->Widget(), Qt::LeftButton);
    EXPECT_EQ(messages.back(), QStringLiteral("plain"));
}

TEST_F(ControlFixture, ControlsAreFoundByNameInTheirParentInInsertionOrder) {
    EXPECT_EQ(form->grp->ControlCount(), 4);
    EXPECT_EQ(form->grp->Controls(0), form->filledlbl);
    EXPECT_EQ(form->grp->FindChildControl(QStringLiteral("FILLED")), form->filled);
    EXPECT_EQ(form->grp->FindChildControl(QStringLiteral("grp")), nullptr);
    // The form owns the button and the edit, so FindComponent sees them. Its only child control is
    // the group box, so FindChildControl does not find "filled" there.
    EXPECT_EQ(form->FindComponent(QStringLiteral("Calcbtn")), form->calcbtn);
    EXPECT_EQ(form->FindChildControl(QStringLiteral("filled")), nullptr);
    EXPECT_EQ(form->filled->Widget()->parentWidget(), form->grp->Widget());
    EXPECT_TRUE(IsWinControl(form->grp));
    EXPECT_FALSE(IsWinControl(form->filledlbl));
}

TEST_F(ControlFixture, QtsOwnWidgetPropertiesAreNotPublished) {
    for (const char* name : {"geometry", "windowTitle", "placeholderText", "objectName"}) {
        SCOPED_TRACE(name);
        // GetPropInfo must hide what QMetaObject would list for these objects, because only
        // published properties may be reached by name.
        EXPECT_FALSE(GetPropInfo(form->filled, QString::fromLatin1(name)).has_value());
        EXPECT_FALSE(GetPropInfo(form, QString::fromLatin1(name)).has_value());
    }
    EXPECT_EQ(GetPropInfo(form->filled, QStringLiteral("text"))->Kind, TTypeKind::tkString);
    EXPECT_EQ(GetPropInfo(form->filledlbl, QStringLiteral("font"))->Kind, TTypeKind::tkClass);
}

TEST_F(ControlFixture, ALabelFollowsItsParentsFontUntilItsOwnIsChanged) {
    // The label sits inside the group box, so the new height has to pass through two levels.
    form->Font()->SetHeight(-13);
    EXPECT_EQ(form->filledlbl->Font()->Height(), -13);
    EXPECT_TRUE(form->filledlbl->ParentFont());
    const int autoWidth = form->filledlbl->Width();
    // Changing the colour alone is enough to cut the label off from its parent's font.
    form->filledlbl->Font()->SetColor(clRed);
    EXPECT_FALSE(form->filledlbl->ParentFont());
    EXPECT_EQ(form->filledlbl->Widget()->palette().color(QPalette::WindowText), QColor(Qt::red));
    // The label sizes itself to its caption, so a longer text must make it wider.
    form->filledlbl->SetCaption(QStringLiteral("A much longer caption than before"));
    EXPECT_GT(form->filledlbl->Width(), autoWidth);
}

TEST_F(ControlFixture, TheSpeedButtonTakesNoFocusAndIsWorkedWithTheMouse) {
    int clicks = 0;
    form->calcbtn->OnClick = [&](QObject* sender) {
        EXPECT_EQ(sender, form->calcbtn);
        ++clicks;
    };
    // Gives the focus to another control first, so that a button which took it on the click would
    // be noticed.
    form->filled->SetFocus();
    QWidget* button = form->calcbtn->Widget();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(button->hasFocus());
    // The key is sent to the button itself, so the count of 1 shows that it ignores the space bar
    // and not merely that it has no focus.
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlFixture, TheSpeedButtonCaptionIsBlueAndUnderlinedWhileTheMouseIsOverIt) {
    QWidget* button = form->calcbtn->Widget();
    EXPECT_FALSE(form->calcbtn->CaptionFont().underline());
    // The mouse is not moved; the button only gets the event. sendEvent delivers it before it
    // returns, so the look can be checked at once.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(button, &enter);
    EXPECT_TRUE(form->calcbtn->CaptionFont().underline());
    EXPECT_EQ(form->calcbtn->CaptionColor(), QColor(Qt::blue));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    EXPECT_FALSE(form->calcbtn->CaptionFont().underline());
    EXPECT_NE(form->calcbtn->CaptionColor(), QColor(Qt::blue));
}

TEST_F(ControlFixture, ASpeedButtonDisabledUnderTheMouseStopsLookingPressable) {
    QWidget* button = form->calcbtn->Widget();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(button, &enter);
    // No leave event follows, so disabling the button must end the highlighted look by itself.
    form->calcbtn->SetEnabled(false);
    EXPECT_FALSE(form->calcbtn->CaptionFont().underline());
    EXPECT_NE(form->calcbtn->CaptionColor(), QColor(Qt::blue));
}

// Disabled, a speed button is drawn apart from its enabled self: caption and picture greyed.
TEST_F(ControlFixture, ADisabledSpeedButtonLooksDisabled) {
    // The darkest pixel is the caption's: greyed, it is lighter.
    const auto darkest = [](const QImage& image) {
        // Starts at white, so the first darker pixel replaces it and an empty image gives 255.
        int gray = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                gray = std::min(gray, qGray(image.pixel(x, y)));
        return gray;
    };
    TLbSpeedButton& button = *form->calcbtn;
    button.SetCaption(QStringLiteral("Record this tankful"));
    const int enabled = darkest(button.Widget()->grab().toImage());
    button.SetEnabled(false);
    // The margin of 40 grey levels keeps a slight difference in drawing from passing as greyed:
    // with a darkest pixel of 0 before, it must now be above 40.
    EXPECT_GT(darkest(button.Widget()->grab().toImage()), enabled + 40);
}

TEST_F(ControlFixture, ClosingTheMainFormAsksOnCloseThenTerminates) {
    // One answer for each close request, taken from the front. The handler must not run a third
    // time, as the list would be empty.
    std::vector<TForm::TCloseAction> answers{TForm::caNone, TForm::caHide};
    form->OnClose = [&](QObject*, TForm::TCloseAction& action) {
        // The handler is offered caHide and may change it through the reference.
        EXPECT_EQ(action, TForm::caHide);
        action = answers.front();
        answers.erase(answers.begin());
    };
    // The first request is answered with caNone, so the form stays visible and the program runs
    // on. The second comes through Close() and gets caHide, which for the main form ends the
    // program.
    form->Widget()->close(); // the title bar's close button
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(form->Visible());
    form->Close();
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(ControlFixture, AnErrorInOnCloseKeepsTheWindowOpen) {
    // An error leaves the handler without an answer, which must count as a refusal to close.
    form->OnClose = [](QObject*, TForm::TCloseAction&) { throw EInOutError(u"disk full"); };
    form->Widget()->close();
    EXPECT_EQ(messages, QStringList({"disk full"}));
    EXPECT_FALSE(Application->Terminated());
    EXPECT_TRUE(form->Widget()->isVisible());
}

TEST_F(ControlFixture, AnotherFormIsHiddenOrFreedByItsCloseAction) {
    auto* second = Application->CreateForm<TForm>();
    EXPECT_EQ(Application->MainForm(), form);
    second->Show();
    // With no OnClose handler the form is only hidden, so it can be closed a second time below.
    second->Close();
    EXPECT_FALSE(second->Widget()->isVisible());
    // Turns null when the form is deleted, so the deletion can be checked without touching freed
    // memory.
    QPointer<TForm> guard(second);
    second->OnClose = [](QObject*, TForm::TCloseAction& action) { action = TForm::caFree; };
    second->Close();
    // No event loop runs in the test, so the deferred deletion is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_FALSE(Application->Terminated());
}

TEST(Form, ClientSizeAndOuterBoundsAreSetAndReadBack) {
    TForm form(nullptr);
    form.SetBorderStyle(TForm::bsSingle);
    // The client size is the size of the widget without the window's frame.
    form.SetClientWidth(371);
    form.SetClientHeight(297);
    EXPECT_EQ(form.Widget()->size(), QSize(371, 297));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(form.Widget()->minimumSize(), form.Widget()->maximumSize()) << "fixed border";
    // These are outer bounds, frame included. They are set before the window is shown and must
    // read back unchanged afterwards.
    form.SetBounds(10, 20, 387, 333);
    form.Show();
    EXPECT_EQ(form.BoundsRect().topLeft(), QPoint(10, 20));
    EXPECT_EQ(form.BoundsRect().size(), QSize(387, 333));
    form.SetCaption(QStringLiteral("Kordalu"));
    EXPECT_EQ(form.Widget()->windowTitle(), QStringLiteral("Kordalu"));
}

TEST(Form, BorderIconsDecideTheTitleBarButtons) {
    TForm form(nullptr);
    form.SetBorderStyle(TForm::bsSingle);
    form.SetBorderIcons(TForm::biSystemMenu);
    const Qt::WindowFlags flags = form.Widget()->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST(Memo, LinesAreTheWidgetsTextAndAreReplacedInOneAssignment) {
    TForm form(nullptr);
    auto* memo = new TMemo(&form);
    memo->SetParent(&form);
    int textChanges = 0;
    // Listens to the editor itself, so a text put in line by line would count more than once.
    QObject::connect(memo->Editor(), &QTextEdit::textChanged, memo, [&] { ++textChanges; });
    memo->Lines()->SetText(QStringLiteral("How To Calculate\r\nFill your tank. \r\n"));
    EXPECT_EQ(textChanges, 1);
    // The last line break ends the second line and does not open a third.
    EXPECT_EQ(memo->Lines()->Count(), 2);
    EXPECT_EQ(memo->Lines()->Strings(1), QStringLiteral("Fill your tank. "));
    memo->Lines()->Add(QStringLiteral("MPG "));
    EXPECT_EQ(memo->Editor()->toPlainText(),
              QStringLiteral("How To Calculate\nFill your tank. \nMPG "));
    // A QTextDocument keeps one block even when it is empty, yet the memo must report no lines.
    memo->Lines()->SetText(QString());
    EXPECT_EQ(memo->Lines()->Count(), 0);

    SetEnumProp(memo, *GetPropInfo(memo, QStringLiteral("Alignment")), QStringLiteral("taCenter"));
    EXPECT_EQ(memo->Editor()->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
}

TEST(Memo, EmptyLastLineSurvivesTheWidget) {
    TForm form(nullptr);
    auto* memo = new TMemo(&form);
    memo->SetParent(&form);
    // The texts end in a line break, so "a", "b" and an empty line become "a\r\nb\r\n\r\n" and
    // must come back as three lines. A single empty line is "\r\n", which has to stay different
    // from no text at all.
    const QStringList cases[] = {
        {QStringLiteral("a"), QStringLiteral("b"), QString()}, {QString()}, {QString(), QString()}};
    for (const QStringList& lines : cases) {
        SCOPED_TRACE(lines.join(u'|').toStdString());
        memo->Lines()->SetText(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        // Stops here on a wrong count, so the loop does not ask for lines that do not exist.
        ASSERT_EQ(memo->Lines()->Count(), lines.size());
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_EQ(memo->Lines()->Strings(i), lines[i]);
    }
}

TEST(PageControl, OnlyTheActivePageIsShown) {
    TForm form(nullptr);
    auto* tabs = new TPageControl(&form);
    tabs->SetParent(&form);
    auto* first = new TTabSheet(&form);
    first->SetPageControl(tabs);
    auto* second = new TTabSheet(&form);
    second->SetPageControl(tabs); // joining last must not draw it over the first
    form.Show();
    // A page's isVisible() also depends on the window around it, so the window has to be on the
    // screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
    EXPECT_TRUE(first->Widget()->isVisible());
    EXPECT_FALSE(second->Widget()->isVisible());
    tabs->SetActivePage(second);
    EXPECT_FALSE(first->Widget()->isVisible());
    EXPECT_TRUE(second->Widget()->isVisible());
}

TEST(PageControl, TabSheetsArePagesWithCaptionsAndOneIsActive) {
    TForm form(nullptr);
    auto* tabs = new TPageControl(&form);
    tabs->SetParent(&form);
    auto* tab = new TTabSheet(&form);
    tab->SetPageControl(tabs);
    tab->SetCaption(QStringLiteral("Calculator"));
    auto* howtab = new TTabSheet(&form);
    howtab->SetCaption(QStringLiteral("How to calculate"));
    // SetParent must join the page just as SetPageControl does, and the caption set before joining
    // must still reach the tab.
    howtab->SetParent(tabs);
    EXPECT_EQ(tabs->PageCount(), 2);
    EXPECT_EQ(tabs->TabWidget()->tabText(1), QStringLiteral("How to calculate"));
    tabs->SetActivePage(howtab);
    EXPECT_EQ(tabs->ActivePage(), howtab);
    const auto info = GetPropInfo(tabs, QStringLiteral("ActivePage"));
    EXPECT_EQ(GetObjectProp(tabs, *info), howtab);
    // The active page is deleted, so the page control has to forget it and make the remaining one
    // active.
    delete howtab;
    EXPECT_EQ(tabs->PageCount(), 1);
    EXPECT_EQ(tabs->ActivePage(), tab);
}

TEST(PageControl, ReportsPageChangesButNoneWhileItIsFreed) {
    TForm form(nullptr);
    auto* tabs = new TPageControl(&form);
    tabs->SetParent(&form);
    int changes = 0;
    tabs->OnChange = [&changes](QObject*) { ++changes; };
    for (int i = 0; i < 2; ++i)
        (new TTabSheet(&form))->SetPageControl(tabs);
    // Adding pages may fire OnChange too, so the count is taken here and only later changes are
    // judged.
    const int afterAdding = changes;
    tabs->SetActivePage(tabs->Pages(1));
    EXPECT_EQ(changes, afterAdding + 1);
    // The pages still hang in the tab widget that goes with the control's base part.
    delete tabs;
    EXPECT_EQ(changes, afterAdding + 1);
}

} // namespace

#include "ControlsTest.moc"
