/*
 * Walks two copies of one form in step, the English one and the one with a section's lines
 * replayed on it, and reports where the second hides, shrinks, misplaces or overlaps controls.
 * CheckLayout starts CheckChildren, which recurses through CheckControl, and then runs CheckFonts.
 * Most problems are stored at once, but controls that lost their room are gathered per parent and
 * become problems only in Take, so Take has to come last. Line numbers come from searching the
 * applied lines backwards.
 */
#include "lngtool/checks/LayoutCheck.h"

#include "lngtool/SectionReplay.h"
#include "lngtool/checks/ControlPlaces.h"
#include "toolkit/controls/TFont.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TPageControl.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// Setting any of these can put a control in the wrong place. Faults of size alone are looked up
// through kSize, since Left and Top take no width or height away.
const QStringList kPlace = {"Left", "Top", "Width", "Height", "ClientWidth", "ClientHeight"};
const QStringList kSize = {"Width", "Height", "ClientWidth", "ClientHeight"};
// Either property changes how large a font is, so whichever was set last gets the blame.
const QStringList kFontSize = {"Size", "Height"};

QString SizeOf(const QRect& rect) {
    return QStringLiteral("%1 x %2 px").arg(rect.width()).arg(rect.height());
}

QString PlaceOf(const QRect& rect) {
    return QStringLiteral("%1 at left %2 top %3")
        .arg(SizeOf(rect))
        .arg(rect.left())
        .arg(rect.top());
}

// A page's own bounds are never compared. CheckPlace also uses this test to step from a page to
// the control that holds it.
bool IsPage(const TControl& control) {
    return qobject_cast<const TTabSheet*>(&control) != nullptr;
}

// A label's size and place follow its text (AutoSize); the text-fit check measures that text
// against the label, its parent and its siblings.
bool IsLabel(const TControl& control) {
    return qobject_cast<const TLabel*>(&control) != nullptr;
}

// The room a parent has: a form's client area, another control's bounds.
QRect RoomOf(const TControl& control) {
    const auto* form = qobject_cast<const TForm*>(&control);
    return form != nullptr ? ClientArea(*form) : control.BoundsRect();
}

// A parent whose area no longer holds controls that stayed where they were.
struct TCrowded {
    // The English twin of the map's key, kept so that Take can print the former size next to the
    // new one.
    const TControl* English = nullptr;
    QStringList Names; // the controls that no longer fit
};

// Serves one run over one form: it keeps a reference to the replay, which must outlive it, and
// Take hands over the collected problems and leaves it spent.
class TLayoutCheck {
public:
    TLayoutCheck(const TReplayedSection& replay, int headerLine)
        : m_replay(replay), m_header(headerLine) {}

    void CheckChildren(const TWinControl& english, const TWinControl& translated);
    void CheckFonts(const TForm& english, const TForm& translated);
    TProblems Take();

private:
    void CheckControl(const TControl& english, const TControl& translated);
    bool CheckSize(const TControl& english, const TControl& translated);
    void CheckPlace(const TControl& english, const TControl& translated);
    void CheckOverlap(const TControl& englishA, const TControl& a, const TControl& englishB,
                      const TControl& b);
    // The last applied line that set one of `properties` of `object`, or the header.
    int LineSetting(const QObject* object, const QStringList& properties) const;

    const TReplayedSection& m_replay;
    const int m_header;
    TProblems m_problems;
    // Keyed by the translated parent, so that all controls which one parent can no longer hold end
    // up in one problem. The order is that of addresses and means nothing.
    std::map<const TControl*, TCrowded> m_crowded;
};

int TLayoutCheck::LineSetting(const QObject* object, const QStringList& properties) const {
    for (auto line = m_replay.Applied.rbegin(); line != m_replay.Applied.rend(); ++line) {
        if (line->Target.Object == object &&
            properties.contains(line->Target.Property->Name, Qt::CaseInsensitive))
            return line->Line;
    }
    return m_header;
}

// Children are paired by index, which holds because both windows are the same form built twice;
// the smaller count bounds the loops.
void TLayoutCheck::CheckChildren(const TWinControl& english, const TWinControl& translated) {
    for (int i = 0; i < translated.ControlCount() && i < english.ControlCount(); ++i)
        CheckControl(*english.Controls(i), *translated.Controls(i));
    // Each pair is compared once, as j starts after i: three children give 0-1, 0-2 and 1-2.
    for (int i = 0; i < translated.ControlCount() && i < english.ControlCount(); ++i) {
        for (int j = i + 1; j < translated.ControlCount() && j < english.ControlCount(); ++j)
            CheckOverlap(*english.Controls(i), *translated.Controls(i), *english.Controls(j),
                         *translated.Controls(j));
    }
}

void TLayoutCheck::CheckControl(const TControl& english, const TControl& translated) {
    if (!english.Visible())
        return; // nothing the English window shows
    // Returning here also skips what the control holds, so a hidden panel is one problem and not
    // one more for each child.
    if (!translated.Visible()) {
        m_problems.push_back({LineSetting(&translated, {"Visible"}),
                              QStringLiteral("%1 is hidden, but the English window shows it")
                                  .arg(Describe(translated))});
        return;
    }
    // A control reported as shrunk to nothing skips the place check, so that one fault does not
    // give two problems.
    if (!IsPage(translated) && !IsLabel(translated) && !CheckSize(english, translated))
        CheckPlace(english, translated);
    // Only a TWinControl can hold others; for anything else the recursion ends here.
    const auto* englishParent = qobject_cast<const TWinControl*>(&english);
    const auto* parent = qobject_cast<const TWinControl*>(&translated);
    if (englishParent != nullptr && parent != nullptr)
        CheckChildren(*englishParent, *parent);
}

// True when the control shrank to nothing, which is then reported.
bool TLayoutCheck::CheckSize(const TControl& english, const TControl& translated) {
    // The English size must be above 0, so a control that is empty in both windows is no fault of
    // the translation.
    const bool noWidth = translated.Width() == 0 && english.Width() > 0;
    const bool noHeight = translated.Height() == 0 && english.Height() > 0;
    if (!noWidth && !noHeight)
        return false;
    // When both sizes are 0, only the width is named.
    const QString message =
        noWidth ? QStringLiteral("%1 is 0 px wide (%2 px in English), so nothing of it shows")
                      .arg(Describe(translated))
                      .arg(english.Width())
                : QStringLiteral("%1 is 0 px high (%2 px in English), so nothing of it shows")
                      .arg(Describe(translated))
                      .arg(english.Height());
    m_problems.push_back({LineSetting(&translated, kSize), message});
    return true;
}

void TLayoutCheck::CheckPlace(const TControl& english, const TControl& translated) {
    if (english.Parent() == nullptr || translated.Parent() == nullptr)
        return;
    // The area is taken from the translated parent, which may itself have been resized by the
    // section.
    const QRect area = ClientArea(*translated.Parent());
    const QRect bounds = translated.BoundsRect();
    // A control that already stuck out in English is left alone. Empty bounds can still arrive
    // here, since CheckSize passes a control that has no size in English either.
    if (!ClientArea(*english.Parent()).contains(english.BoundsRect()) || area.contains(bounds) ||
        bounds.isEmpty())
        return;
    // Unchanged bounds mean that the parent shrank. A button at left 300, 80 px wide, ends at 380:
    // it fits an area 400 px wide but not one of 350.
    if (bounds == english.BoundsRect()) {
        // It stayed where it was: its parent (a page's page control) lost the room.
        const TControl* parent = translated.Parent();
        const TControl* englishParent = english.Parent();
        // The page control gives a page its size, so the loss is charged to that control, which
        // also joins the losses of several pages in one problem. Both sides climb together, so the
        // sizes printed later belong to the same control.
        if (IsPage(*parent) && parent->Parent() != nullptr && englishParent->Parent() != nullptr) {
            parent = parent->Parent();
            englishParent = englishParent->Parent();
        }
        m_crowded[parent].English = englishParent;
        m_crowded[parent].Names += translated.Name();
        return;
    }
    const bool form = qobject_cast<const TForm*>(translated.Parent()) != nullptr;
    m_problems.push_back(
        {LineSetting(&translated, kPlace),
         QStringLiteral("%1, %2, lies %3 %4, whose area is %5; in English it lies inside")
             .arg(Describe(translated), PlaceOf(bounds),
                  area.intersects(bounds) ? QStringLiteral("partly") : QStringLiteral("wholly"),
                  form ? QStringLiteral("off the window")
                       : QStringLiteral("outside ") + Describe(*translated.Parent()),
                  SizeOf(area))});
}

void TLayoutCheck::CheckOverlap(const TControl& englishA, const TControl& a,
                                const TControl& englishB, const TControl& b) {
    // Siblings share a parent, so their bounds can be compared directly. An English twin that is
    // hidden rules the pair out as well.
    const auto compared = [](const TControl& english, const TControl& control) {
        return english.Visible() && control.Visible() && !IsPage(control) && !IsLabel(control) &&
               !control.BoundsRect().isEmpty();
    };
    if (!compared(englishA, a) || !compared(englishB, b) ||
        !a.BoundsRect().intersects(b.BoundsRect()) ||
        englishA.BoundsRect().intersects(englishB.BoundsRect()))
        return;
    // 0 stands for a control that kept its English bounds. Both cannot be 0 here, because two
    // unmoved controls would overlap in English too and have returned above.
    const int lineA = a.BoundsRect() == englishA.BoundsRect() ? 0 : LineSetting(&a, kPlace);
    const int lineB = b.BoundsRect() == englishB.BoundsRect() ? 0 : LineSetting(&b, kPlace);
    const TControl& moved = lineB > lineA ? b : a;
    const TControl& other = &moved == &a ? b : a;
    m_problems.push_back({std::max(lineA, lineB),
                          QStringLiteral("%1, now %2, lies on %3 at left %4 top %5; in English "
                                         "they do not overlap")
                              .arg(Describe(moved), PlaceOf(moved.BoundsRect()), Describe(other))
                              .arg(other.Left())
                              .arg(other.Top())});
}

void TLayoutCheck::CheckFonts(const TForm& english, const TForm& translated) {
    // The applied lines are read forwards, so a later line overwrites an earlier one and each font
    // is judged once, by its final height.
    std::map<const QObject*, int> lastLine; // each font set, and the last line that sized it
    for (const TAppliedLine& line : m_replay.Applied) {
        if (qobject_cast<const TFont*>(line.Target.Object) != nullptr &&
            kFontSize.contains(line.Target.Property->Name, Qt::CaseInsensitive))
            lastLine[line.Target.Object] = line.Line;
    }
    for (const auto& [object, line] : lastLine) {
        // The cast needs no test, because only objects that passed as TFont were put in the map.
        const auto* font = static_cast<const TFont*>(object);
        const auto* control = qobject_cast<const TControl*>(OwningComponent(font));
        // The form is paired with the English form directly, and any other control is found by its
        // name.
        const auto* englishControl = control == &translated
                                         ? &english
                                         : qobject_cast<const TControl*>(english.FindComponent(
                                               control ? control->Name() : QString()));
        // A font's height may be negative, so its magnitude is compared.
        const int height = std::abs(font->Height());
        // A font 400 px high in a window 300 px high is reported, unless the English font already
        // exceeded its own window.
        if (englishControl == nullptr || height <= translated.ClientHeight() ||
            std::abs(englishControl->Font()->Height()) > english.ClientHeight())
            continue;
        m_problems.push_back({line, QStringLiteral("the font is %1 px high, higher than the whole "
                                                   "window (%2 px), so no text in it shows whole")
                                        .arg(height)
                                        .arg(translated.ClientHeight())});
    }
}

TProblems TLayoutCheck::Take() {
    for (const auto& [parent, crowded] : m_crowded) {
        // At most six names are listed: nine crowded controls give six names and "3 more", while
        // the message still counts nine.
        QStringList names = crowded.Names.mid(0, 6);
        if (crowded.Names.size() > names.size())
            names += QStringLiteral("%1 more").arg(crowded.Names.size() - names.size());
        // Its size, or its font (a taller tab row or group box caption), took the room.
        const int line =
            std::max(LineSetting(parent, kSize), LineSetting(parent->Font(), kFontSize));
        m_problems.push_back(
            {line,
             QStringLiteral("%1, now %2 (%3 in English), no longer has room for %4 of the "
                            "controls on it: %5")
                 .arg(Describe(*parent), SizeOf(RoomOf(*parent)), SizeOf(RoomOf(*crowded.English)))
                 .arg(crowded.Names.size())
                 .arg(names.join(QStringLiteral(", ")))});
    }
    m_crowded.clear();
    // Without the move, returning a member would copy the whole list.
    return std::move(m_problems);
}

} // namespace

TProblems CheckLayout(const TReplayedSection& replay, const TForm& english, int headerLine) {
    // A replay without a form has nothing to compare.
    if (!replay.Form)
        return {};
    TLayoutCheck check(replay, headerLine);
    check.CheckChildren(english, *replay.Form);
    check.CheckFonts(english, *replay.Form);
    return check.Take();
}
