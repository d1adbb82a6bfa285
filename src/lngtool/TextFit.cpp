#include "lngtool/TextFit.h"

#include "toolkit/TEdit.h"
#include "toolkit/TForm.h"
#include "toolkit/TGroupBox.h"
#include "toolkit/TLabel.h"
#include "toolkit/TLbSpeedButton.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>

namespace {

using TProblems = std::vector<TFitProblem>;

// Property names as a language file spells them, stored in TFitProblem::Property. kText is no
// property: it is the subject that starts a message.
const QString kCaption = QStringLiteral("Caption");
const QString kLines = QStringLiteral("Lines");
const QString kText = QStringLiteral("text");

// What a translator calls the control, for messages.
QString KindOf(const TControl& control) {
    // qobject_cast also accepts derived classes, so the first match decides. A class that derives
    // from another one tested here has to be tested before it.
    if (qobject_cast<const TForm*>(&control) != nullptr)
        return QStringLiteral("form");
    if (qobject_cast<const TTabSheet*>(&control) != nullptr)
        return QStringLiteral("page");
    if (qobject_cast<const TGroupBox*>(&control) != nullptr)
        return QStringLiteral("group box");
    if (qobject_cast<const TPageControl*>(&control) != nullptr)
        return QStringLiteral("page control");
    if (qobject_cast<const TMemo*>(&control) != nullptr)
        return QStringLiteral("memo");
    if (qobject_cast<const TLbSpeedButton*>(&control) != nullptr)
        return QStringLiteral("button");
    if (qobject_cast<const TLabel*>(&control) != nullptr)
        return QStringLiteral("label");
    if (qobject_cast<const TEdit*>(&control) != nullptr)
        return QStringLiteral("edit box");
    return QStringLiteral("control");
}

// "the group box "grp"", or "the group box" for a control without a name.
QString Describe(const TControl& control) {
    const QString kind = QStringLiteral("the ") + KindOf(control);
    return control.Name().isEmpty() ? kind : kind + QStringLiteral(" \"%1\"").arg(control.Name());
}

void Report(TProblems& problems, const TControl& control, const QString& property,
            const QString& message) {
    problems.push_back({&control, property, message});
}

// A text's extent against the room it has: "text is 212 px wide, the button has room for
// 125 px".
struct TExtent {
    QString Subject;
    // Points to a string literal, "wide" or "high", so nobody has to own or free it.
    const char* Dimension;
    int Needed;
    // Can be negative, when a label starts beyond the edge of its parent; CheckExtent then prints
    // 0.
    int Room;
    // Stands right before "has room for" in the message, so it names the place with its article.
    QString Where;
};

// An exact fit passes: 125 px of text in 125 px of room is no problem, 126 px is one.
void CheckExtent(TProblems& problems, const TControl& control, const QString& property,
                 const TExtent& extent) {
    if (extent.Needed <= extent.Room)
        return;
    Report(problems, control, property,
           QStringLiteral("%1 is %2 px %3, %4 has room for %5 px")
               .arg(extent.Subject)
               .arg(extent.Needed)
               .arg(QLatin1String(extent.Dimension))
               .arg(extent.Where)
               .arg(std::max(0, extent.Room)));
}

// --- Labels ---------------------------------------------------------------------------------

// Where the text of a label is drawn, in its parent's coordinates: from its top-left corner,
// as large as the text, cut at the label's own size. An empty caption draws nothing.
QRect ShownTextRect(const TLabel& label) {
    if (label.Caption().isEmpty())
        return {};
    // The measure that AutoSize gives the label, with the font it draws with.
    const QSize text = QFontMetrics(label.Font()->ToQFont()).size(0, label.Caption());
    return {label.Left(), label.Top(), std::min(text.width(), label.Width()),
            std::min(text.height(), label.Height())};
}

// What a sibling covers on the parent.
QRect ShownRect(const TControl& control) {
    // A label covers only what its text covers, so the unused part of a wide label is no obstacle
    // to its neighbours. Other controls count with their full bounds.
    if (const auto* label = qobject_cast<const TLabel*>(&control))
        return ShownTextRect(*label);
    return control.BoundsRect();
}

// The part of a tab sheet that its page control shows, as the style lays it out for a page
// control of this size; widget geometry cannot be used, it is only set once shown.
QRect PageArea(const TPageControl& pageControl) {
    QTabWidget* tabs = pageControl.TabWidget();
    QStyle* style = tabs->style();
    QStyleOptionTabWidgetFrame option;
    option.initFrom(tabs);
    option.rect = QRect(0, 0, pageControl.Width(), pageControl.Height());
    option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    option.shape = tabs->tabBar()->shape();
    option.tabBarSize = tabs->tabBar()->sizeHint();
    const QRect contents = style->subElementRect(QStyle::SE_TabWidgetTabContents, &option, tabs);
    return {0, 0, contents.width(), contents.height()};
}

// The frame line of a group box is drawn over its children's widgets, so a text reaching it
// reads as cut off; its top is left to the caption.
QRect GroupBoxArea(const TGroupBox& groupBox) {
    QWidget* widget = groupBox.Widget();
    const int frame = widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
    return QRect(0, 0, groupBox.Width(), groupBox.Height())
        .marginsRemoved({frame, 0, frame, frame});
}

// The area of `parent` in which a child's text shows whole, in the parent's coordinates.
QRect ClientArea(const TWinControl& parent) {
    if (const auto* form = qobject_cast<const TForm*>(&parent))
        return {0, 0, form->ClientWidth(), form->ClientHeight()};
    if (const auto* page = qobject_cast<const TTabSheet*>(&parent); page && page->PageControl())
        return PageArea(*page->PageControl());
    if (const auto* groupBox = qobject_cast<const TGroupBox*>(&parent))
        return GroupBoxArea(*groupBox);
    return {0, 0, parent.Width(), parent.Height()};
}

void CheckLabelSize(TProblems& problems, const TLabel& label) {
    const QSize size = QFontMetrics(label.Font()->ToQFont()).size(0, label.Caption());
    const QString where = QStringLiteral("the label");
    CheckExtent(problems, label, kCaption, {kText, "wide", size.width(), label.Width(), where});
    CheckExtent(problems, label, kCaption, {kText, "high", size.height(), label.Height(), where});
}

void CheckLabelInParent(TProblems& problems, const TLabel& label, const QRect& text) {
    const TWinControl& parent = *label.Parent();
    const QRect area = ClientArea(parent);
    const QString where = QStringLiteral("from where the label starts, ") + Describe(parent);
    // QRect::right() is the last column inside the rectangle, left + width - 1, hence the + 1. In
    // an area that starts at 0 and is 300 px wide, a text starting at 250 has 299 + 1 - 250 = 50
    // px of room. bottom() works the same way.
    CheckExtent(problems, label, kCaption,
                {kText, "wide", text.width(), area.right() + 1 - text.left(), where});
    CheckExtent(problems, label, kCaption,
                {kText, "high", text.height(), area.bottom() + 1 - text.top(), where});
}

// Of two overlapping labels, the one whose text runs into the other.
bool RunsInto(const TLabel& label, const TLabel& other) {
    // Of labels at left 10 and left 90, the one at 10 is reported. Each label of a pair meets the
    // other in its own pass through the siblings, so without this one-sided rule the pair would be
    // reported twice.
    if (label.Left() != other.Left())
        return label.Left() < other.Left();
    return label.Top() < other.Top();
}

void CheckLabelOverlaps(TProblems& problems, const TLabel& label, const QRect& text) {
    const TWinControl& parent = *label.Parent();
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const TControl& sibling = *parent.Controls(i);
        // A sibling label without a caption has a null rectangle, which QRect::intersects never
        // matches, so it is passed over here as well.
        if (&sibling == &label || !sibling.Visible() || !ShownRect(sibling).intersects(text))
            continue;
        const auto* otherLabel = qobject_cast<const TLabel*>(&sibling);
        // Only a pair of labels needs the tie-break. Any other sibling makes no overlap report of
        // its own, so the label reports it on whichever side it lies.
        if (otherLabel != nullptr && !RunsInto(label, *otherLabel))
            continue;
        const QRect other = ShownRect(sibling);
        Report(problems, label, kCaption,
               QStringLiteral("text, %1 x %2 px from left %3 top %4, runs into %5 at left %6 "
                              "top %7")
                   .arg(text.width())
                   .arg(text.height())
                   .arg(text.left())
                   .arg(text.top())
                   .arg(Describe(sibling))
                   .arg(other.left())
                   .arg(other.top()));
    }
}

void CheckLabel(TProblems& problems, const TLabel& label) {
    if (label.Caption().isEmpty())
        return;
    const QRect text = ShownTextRect(label);
    CheckLabelSize(problems, label);
    // The two checks below dereference Parent(), so a label without a parent is measured against
    // its own size only.
    if (label.Parent() == nullptr)
        return;
    CheckLabelInParent(problems, label, text);
    CheckLabelOverlaps(problems, label, text);
}

// --- Other controls -------------------------------------------------------------------------

// The button draws picture, spacing and caption centred together on one line.
void CheckButton(TProblems& problems, const TLbSpeedButton& button) {
    const QString caption = button.Caption();
    if (caption.isEmpty())
        return;
    const QPixmap glyph = button.Glyph();
    const int picture =
        glyph.isNull() ? 0 : static_cast<int>(std::ceil(glyph.width() / glyph.devicePixelRatio()));
    const int spacing = glyph.isNull() ? 0 : 4;
    const QFontMetrics metrics(button.Font()->ToQFont());
    const QString where = glyph.isNull() ? QStringLiteral("the button")
                                         : QStringLiteral("beside its picture, the button");
    CheckExtent(problems, button, kCaption,
                {kText, "wide", metrics.horizontalAdvance(caption),
                 button.Width() - picture - spacing, where});
    CheckExtent(problems, button, kCaption,
                {kText, "high", metrics.height(), button.Height(), QStringLiteral("the button")});
}

// The style places the caption inside the frame, with a margin on either side.
void CheckGroupBox(TProblems& problems, const TGroupBox& groupBox) {
    const QString caption = groupBox.Caption();
    if (caption.isEmpty())
        return;
    QWidget* widget = groupBox.Widget();
    QStyleOptionGroupBox option;
    option.initFrom(widget);
    option.rect = QRect(0, 0, groupBox.Width(), groupBox.Height());
    option.fontMetrics = QFontMetrics(groupBox.Font()->ToQFont());
    option.text = caption;
    option.textAlignment = static_cast<QGroupBox*>(widget)->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect label = widget->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                        QStyle::SC_GroupBoxLabel, widget);
    const int margin = std::max(0, label.left());
    CheckExtent(problems, groupBox, kCaption,
                {QStringLiteral("caption"), "wide", label.width(), groupBox.Width() - 2 * margin,
                 QStringLiteral("the group box")});
}

// Qt lays the tabs out from its own metrics; past the page control's width it shows scroll
// arrows and the later tabs only when scrolled to.
void CheckTabs(TProblems& problems, const TPageControl& pageControl) {
    QTabBar* bar = pageControl.TabWidget()->tabBar();
    const int total = bar->sizeHint().width();
    const int room = pageControl.Width();
    if (total <= room)
        return;
    // Tab rectangles are shifted by however far the bar is scrolled now; the first one starts
    // the row.
    const int start = bar->tabRect(0).left();
    for (int i = 0; i < pageControl.PageCount(); ++i) {
        const int end = bar->tabRect(i).right() + 1 - start;
        TTabSheet* page = pageControl.Pages(i);
        if (end <= room || page == nullptr)
            continue;
        Report(problems, *page, kCaption,
               QStringLiteral("tab ends at %1 px, %2 has room for %3 px (all its tabs together "
                              "are %4 px wide)")
                   .arg(end)
                   .arg(Describe(pageControl))
                   .arg(room)
                   .arg(total));
    }
}

bool HasHorizontalBar(const TMemo& memo) {
    return memo.ScrollBars() == TMemo::ssHorizontal || memo.ScrollBars() == TMemo::ssBoth;
}
bool HasVerticalBar(const TMemo& memo) {
    return memo.ScrollBars() == TMemo::ssVertical || memo.ScrollBars() == TMemo::ssBoth;
}

// The part of the memo that shows text: inside the frame, less the scroll bars shown.
QSize MemoViewport(const TMemo& memo) {
    QTextEdit* editor = memo.Editor();
    const int frame = editor->frameWidth();
    const int bar = editor->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, editor);
    return {memo.Width() - 2 * frame - (HasVerticalBar(memo) ? bar : 0),
            memo.Height() - 2 * frame - (HasHorizontalBar(memo) ? bar : 0)};
}

// The blank border the memo's document keeps around the text. The text starts after it; the
// border after the text may go out of sight without cutting anything.
int MemoMargin(const TMemo& memo) {
    return static_cast<int>(std::ceil(memo.Editor()->document()->documentMargin()));
}

// Lays the memo's text out as the memo does: its font, alignment, margin and wrapping at the
// viewport's width.
void CheckMemoHeight(TProblems& problems, const TMemo& memo, const QSize& viewport) {
    QTextDocument document;
    document.setDefaultFont(memo.Font()->ToQFont());
    document.setDocumentMargin(memo.Editor()->document()->documentMargin());
    QTextOption option = memo.Editor()->document()->defaultTextOption();
    option.setWrapMode(memo.WordWrap() ? memo.Editor()->wordWrapMode() : QTextOption::NoWrap);
    document.setDefaultTextOption(option);
    document.setPlainText(memo.Editor()->toPlainText());
    if (memo.WordWrap())
        document.setTextWidth(viewport.width());
    const int margin = MemoMargin(memo);
    const int text = static_cast<int>(std::ceil(document.size().height())) - 2 * margin;
    CheckExtent(problems, memo, kLines,
                {kText, "high", text, viewport.height() - margin, QStringLiteral("the memo")});
}

void CheckMemoLineWidths(TProblems& problems, const TMemo& memo, const QSize& viewport) {
    const QFontMetrics metrics(memo.Font()->ToQFont());
    const int room = viewport.width() - MemoMargin(memo);
    const QStringList lines = memo.Editor()->toPlainText().split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        CheckExtent(problems, memo, kLines,
                    {QStringLiteral("line %1").arg(i + 1), "wide",
                     metrics.horizontalAdvance(lines[i]), room, QStringLiteral("the memo")});
    }
}

void CheckMemo(TProblems& problems, const TMemo& memo) {
    if (memo.Editor()->toPlainText().isEmpty())
        return;
    const QSize viewport = MemoViewport(memo);
    if (!HasVerticalBar(memo))
        CheckMemoHeight(problems, memo, viewport);
    if (!memo.WordWrap() && !HasHorizontalBar(memo))
        CheckMemoLineWidths(problems, memo, viewport);
}

// Declared ahead because CheckChildren and CheckControl call each other.
void CheckControl(TProblems& problems, const TControl& control);

void CheckChildren(TProblems& problems, const TWinControl& parent) {
    for (int i = 0; i < parent.ControlCount(); ++i)
        CheckControl(problems, *parent.Controls(i));
}

void CheckControl(TProblems& problems, const TControl& control) {
    // Returning before the descent below is what leaves out everything on a hidden control.
    if (!control.Visible())
        return;
    if (const auto* label = qobject_cast<const TLabel*>(&control))
        CheckLabel(problems, *label);
    else if (const auto* button = qobject_cast<const TLbSpeedButton*>(&control))
        CheckButton(problems, *button);
    else if (const auto* groupBox = qobject_cast<const TGroupBox*>(&control))
        CheckGroupBox(problems, *groupBox);
    else if (const auto* pageControl = qobject_cast<const TPageControl*>(&control))
        CheckTabs(problems, *pageControl);
    else if (const auto* memo = qobject_cast<const TMemo*>(&control))
        CheckMemo(problems, *memo);
    // Not part of the chain above: a group box or page control has its own text checked there and
    // is then searched for children too.
    if (const auto* parent = qobject_cast<const TWinControl*>(&control))
        CheckChildren(problems, *parent);
}

} // namespace

std::vector<TFitProblem> FindClippedTexts(const TForm& form) {
    TProblems problems;
    // Starting below the form means its own Visible is not asked, so a form that is not on screen
    // can be examined.
    CheckChildren(problems, form);
    return problems;
}
