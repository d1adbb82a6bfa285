/*
 * Walks the controls of a form depth first and compares the extent of each visible control's text
 * with the room it has. CheckChildren and CheckControl call each other: CheckControl picks the
 * checker for the control's class, then goes down into the controls it holds. The checkers take
 * their measures from the controls and share only the list of problems, handed on by reference and
 * only appended to, so problems stand in the order of the walk. The overload that takes a TFormSet
 * runs the same walk first and puts the problems of the windows behind it.
 */
#include "lngtool/checks/TextFit.h"

#include "lngtool/FormSet.h"
#include "lngtool/checks/ControlPlaces.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TGroupBox.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TLbSpeedButton.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/controls/TPageControl.h"

namespace {

using TProblems = std::vector<TFitProblem>;

// The first two are the property names a problem is filed under; kText is the subject of a
// message, not a property.
const QString kCaption = QStringLiteral("Caption");
const QString kLines = QStringLiteral("Lines");
const QString kText = QStringLiteral("text");

// Keeps the address of `control`, not a copy, so callers pass the control on the form itself and
// never a temporary.
void Report(TProblems& problems, const TControl& control, const QString& property,
            const QString& message) {
    problems.push_back({&control, property, message});
}

// A text's extent against the room it has: "text is 212 px wide, the button has room for
// 125 px".
struct TExtent {
    QString Subject;
    const char* Dimension;
    int Needed;
    // Zero or negative when a label starts at or past the edge of its parent's area.
    int Room;
    QString Where;
};

// A text that exactly fills its room fits: 125 px in 125 px is no problem, 126 px is one. The
// message never shows negative room: a label at left 210 in an area that ends at 200 has room -10,
// which is reported as 0 px.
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
    // The null rectangle intersects nothing, so a sibling label without text is never found to be
    // overlapped.
    if (label.Caption().isEmpty())
        return {};
    const QSize text = label.TextSize();
    // Cut at the label's size because nothing is drawn beyond it: a text of 212 px on a label 100
    // px wide covers 100 px and cannot run into a sibling further right. The lost 112 px are left
    // to CheckLabelSize.
    return {label.Left(), label.Top(), std::min(text.width(), label.Width()),
            std::min(text.height(), label.Height())};
}

// What a sibling covers on the parent.
QRect ShownRect(const TControl& control) {
    // A label counts by its text and not by its box, so the blank part of a wide label may lie
    // over other controls without a report. Other controls count with their whole bounds.
    if (const auto* label = qobject_cast<const TLabel*>(&control))
        return ShownTextRect(*label);
    return control.BoundsRect();
}

// Measures the whole text again instead of taking the rectangle from ShownTextRect, which is
// already cut at the label's size and so could never exceed it.
void CheckLabelSize(TProblems& problems, const TLabel& label) {
    const QSize size = label.TextSize();
    const QString where = QStringLiteral("the label");
    CheckExtent(problems, label, kCaption, {kText, "wide", size.width(), label.Width(), where});
    CheckExtent(problems, label, kCaption, {kText, "high", size.height(), label.Height(), where});
}

// `text` is the part the label really draws, so a text cut by its own label is reported here only
// if the drawn part also leaves the parent. QRect::right() is the last pixel inside, hence the +
// 1: in an area 200 px wide from 0, right() is 199, and a text at left 150 has 199 + 1 - 150 = 50
// px. The label must have a parent.
void CheckLabelInParent(TProblems& problems, const TLabel& label, const QRect& text) {
    const TWinControl& parent = *label.Parent();
    const QRect area = ClientArea(parent);
    const QString where = QStringLiteral("from where the label starts, ") + Describe(parent);
    CheckExtent(problems, label, kCaption,
                {kText, "wide", text.width(), area.right() + 1 - text.left(), where});
    CheckExtent(problems, label, kCaption,
                {kText, "high", text.height(), area.bottom() + 1 - text.top(), where});
}

// Of two overlapping labels, the one whose text runs into the other.
bool RunsInto(const TLabel& label, const TLabel& other) {
    // Left decides, and Top is only looked at when both labels start at the same Left: a label at
    // left 10 runs into one at left 60, whatever their heights on the form.
    if (label.Left() != other.Left())
        return label.Left() < other.Left();
    return label.Top() < other.Top();
}

// Compares the drawn text with each visible sibling. Rectangles that merely touch do not
// intersect: a text at left 10, 50 px wide, ends at pixel 59 and leaves a sibling at left 60
// alone. The label must have a parent.
void CheckLabelOverlaps(TProblems& problems, const TLabel& label, const QRect& text) {
    const TWinControl& parent = *label.Parent();
    for (int i = 0; i < parent.ControlCount(); ++i) {
        const TControl& sibling = *parent.Controls(i);
        if (&sibling == &label || !sibling.Visible() || !ShownRect(sibling).intersects(text))
            continue;
        // Two overlapping labels meet here twice, once from each side, and RunsInto drops the side
        // that starts later. A sibling of another class has no overlap check of its own, so it is
        // always reported on the label.
        const auto* otherLabel = qobject_cast<const TLabel*>(&sibling);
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
    // The two checks below dereference the parent, so a label without one is only held against its
    // own size.
    if (label.Parent() == nullptr)
        return;
    CheckLabelInParent(problems, label, text);
    CheckLabelOverlaps(problems, label, text);
}

// --- Other controls -------------------------------------------------------------------------

// The button draws picture, spacing and caption centred together on one line.
void CheckButton(TProblems& problems, const TLbSpeedButton& button) {
    if (button.Caption().isEmpty())
        return;
    // Picture and spacing take their share of the width before the caption: on a button 150 px
    // wide, a picture of 16 px and a spacing of 4 px leave 130 px. The height is that of the
    // content as a whole, so it is compared with the full height of the button.
    const TLbSpeedButton::TContentExtent extent = button.ContentExtent();
    const QString where = extent.Glyph == 0 ? QStringLiteral("the button")
                                            : QStringLiteral("beside its picture, the button");
    CheckExtent(
        problems, button, kCaption,
        {kText, "wide", extent.Caption, button.Width() - extent.Glyph - extent.Spacing, where});
    CheckExtent(problems, button, kCaption,
                {kText, "high", extent.Height, button.Height(), QStringLiteral("the button")});
}

// Only the width is checked. Both measures come from the group box itself, so the style's margins
// are not added here.
void CheckGroupBox(TProblems& problems, const TGroupBox& groupBox) {
    if (groupBox.Caption().isEmpty())
        return;
    CheckExtent(problems, groupBox, kCaption,
                {QStringLiteral("caption"), "wide", groupBox.CaptionRect().width(),
                 groupBox.CaptionRoom(), QStringLiteral("the group box")});
}

// Past the page control's width the style shows scroll arrows and the later tabs only when
// scrolled to.
void CheckTabs(TProblems& problems, const TPageControl& pageControl) {
    const int total = pageControl.TabsWidth();
    const int room = pageControl.Width();
    if (total <= room)
        return;
    // Reported on the tab sheet, whose caption makes the tab, and not on the page control. With a
    // width of 200 px and tabs ending at 80, 170 and 260 px, only the third sheet is reported; a
    // tab that ends exactly at 200 px still fits.
    for (int i = 0; i < pageControl.PageCount(); ++i) {
        const int end = pageControl.TabEnd(i);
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

void CheckMemoLineWidths(TProblems& problems, const TMemo& memo, int room) {
    const QList<int> widths = memo.LineWidths();
    for (qsizetype i = 0; i < widths.size(); ++i) {
        CheckExtent(problems, memo, kLines,
                    {QStringLiteral("line %1").arg(i + 1), "wide", widths[i], room,
                     QStringLiteral("the memo")});
    }
}

void CheckMemo(TProblems& problems, const TMemo& memo) {
    if (memo.Text().isEmpty())
        return;
    // A scroll bar makes the overflowing text reachable, so its direction is not checked. The
    // margin is taken off once, for the side before the text: a viewport 100 px high with a margin
    // of 4 px has room for 96 px.
    const QSize viewport = memo.Viewport();
    const int margin = memo.TextMargin();
    if (!memo.HasVerticalScrollBar())
        CheckExtent(problems, memo, kLines,
                    {kText, "high", memo.TextHeight(), viewport.height() - margin,
                     QStringLiteral("the memo")});
    if (!memo.WordWrap() && !memo.HasHorizontalScrollBar())
        CheckMemoLineWidths(problems, memo, viewport.width() - margin);
}

// Declared ahead because CheckChildren and CheckControl call each other.
void CheckControl(TProblems& problems, const TControl& control);

void CheckChildren(TProblems& problems, const TWinControl& parent) {
    for (int i = 0; i < parent.ControlCount(); ++i)
        CheckControl(problems, *parent.Controls(i));
}

// Returning early for a hidden control also skips everything on it, as its children are only
// reached from here.
void CheckControl(TProblems& problems, const TControl& control) {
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
    // A separate test and not one more else branch: a group box has its caption checked above and
    // must still have the controls inside it visited.
    if (const auto* parent = qobject_cast<const TWinControl*>(&control))
        CheckChildren(problems, *parent);
}

} // namespace

// Starts with the children and not with CheckControl on the form, so a form that is not visible is
// checked all the same and its own caption is left out.
std::vector<TFitProblem> FindClippedTexts(const TForm& form) {
    TProblems problems;
    CheckChildren(problems, form);
    return problems;
}

std::vector<TFitProblem> FindClippedTexts(const TForm& form, const TFormSet& forms) {
    TProblems problems = FindClippedTexts(form);
    TProblems windows = forms.ClippedInWindows(form);
    // Moves the problems over instead of copying their strings; `windows` is not used again.
    problems.insert(problems.end(), std::make_move_iterator(windows.begin()),
                    std::make_move_iterator(windows.end()));
    return problems;
}
