/*
 * Checks ResolvePath against a plain reference resolver that scans properties and children anew on
 * every call. For each change made to a fresh test form, both resolve the same list of paths, and
 * their targets are compared as text. The expected results are thus never written down: the
 * reference defines them, and with it the order of precedence and the choice among duplicates. A
 * change to the lookup rules has to be made in ScanResolvePath too.
 */
#include "localisation/bsPropertyPath.h"

#include "localisation/bsCtrlUtils.h"
#include "toolkit/components/TypInfo.h"

#include "TestForms.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>

using namespace Qt::StringLiterals;

namespace {

// Without a dot the whole path is the head; a path that starts with a dot has an empty head. The
// result is a view into the caller's text and must not outlive it.
QStringView Head(QStringView path) {
    const qsizetype dot = path.indexOf(u'.');
    return dot < 0 ? path : path.first(dot);
}

// Just one dot is consumed, so "grp..Caption" leaves ".Caption", whose own head is empty.
QStringView Tail(QStringView path) {
    const qsizetype dot = path.indexOf(u'.');
    return dot < 0 ? QStringView() : path.sliced(dot + 1);
}

// The lookups as they were before components and classes kept indexes: passes over every
// property of the class chain and over every child.
bool ScanForProperty(const QObject* object, const QString& name) {
    // The walk goes from the most derived class upwards and stops before QObject, so objectName
    // does not count as a property. Starting at propertyOffset visits the properties each class
    // adds itself, without repeating inherited ones.
    for (const QMetaObject* meta = object->metaObject();
         meta != nullptr && meta != &QObject::staticMetaObject; meta = meta->superClass()) {
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            if (QString::fromLatin1(meta->property(i).name()).compare(name, Qt::CaseInsensitive) ==
                0)
                return true;
        }
    }
    return false;
}

TComponent* ScanForComponent(const TComponent* owner, const QString& name) {
    // Without this check an empty head, as in ".Caption", would match the first component that has
    // no name.
    if (name.isEmpty())
        return nullptr;
    // Children are visited in list order, so the earliest of several components with equal names
    // wins.
    for (QObject* child : owner->children()) {
        auto* component = qobject_cast<TComponent*>(child);
        if (component != nullptr && component->Name().compare(name, Qt::CaseInsensitive) == 0)
            return component;
    }
    return nullptr;
}

// ResolvePath as it was: property, then owned component, then child control, by scans.
std::optional<TPathTarget> ScanResolvePath(QStringView path, TComponent* component) {
    const QString head = Head(path).toString();
    // The first kind of match is final. With a label named WIDTH on the form, "Width.Caption"
    // still goes to the Width property, and a failure further along the path does not fall back to
    // the label.
    if (ScanForProperty(component, head))
        return ResolveProperty(head, Tail(path), component);
    if (TComponent* owned = ScanForComponent(component, head))
        return ScanResolvePath(Tail(path), owned);
    if (IsWinControl(component)) {
        if (TControl* child = FindChildControl(static_cast<TWinControl*>(component), head))
            return ScanResolvePath(Tail(path), child);
    }
    return std::nullopt;
}

// Where a target leads, as text that tells apart objects of the same name.
std::string Describe(const std::optional<TPathTarget>& target) {
    // The object's address is part of the text, so two descriptions can be compared only when both
    // come from the same live form.
    if (!target)
        return "nothing";
    std::ostringstream text;
    text << ClassNameOf(target->Object).toStdString() << " at " << target->Object << ", property "
         << target->Property->Name.toStdString() << ", kind " << static_cast<int>(target->Kind)
         << ", rest \"" << target->IgnoredRest.toStdString() << '"';
    return text.str();
}

// Owner and parent are separate: the owner decides where a search by component name finds the
// label, the parent where it is placed as a control.
TLabel* AddLabel(TComponent* owner, const QString& name, TWinControl* parent) {
    auto* label = new TLabel(owner);
    label->SetName(name);
    label->SetParent(parent);
    return label;
}

// A change to the test form before the keys are resolved.
struct PathCase {
    const char* name;
    std::function<void(Ttestfrm&)> change;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class ResolvePathOrder : public testing::TestWithParam<PathCase> {};

const QString kPaths[] = {
    u"Caption"_s,
    u"CAPTION.Caption"_s,
    u"caption.x"_s,
    u"begodolbl.Caption"_s,
    u"BEGODOLBL.CAPTION"_s,
    u"begodolbl"_s,
    u"begodolbl.Caption.x"_s,
    u"grp.endodolbl.Caption"_s,
    u"endodolbl.Caption"_s,
    u"grp.dup.Caption"_s,
    u"dup.Caption"_s,
    u"Font.Name"_s,
    u"font.Caption"_s,
    u"Width.Caption"_s,
    u"twin.Caption"_s,
    u"TWIN.Caption"_s,
    u"probe.Items(1).Caption"_s,
    u"probe.List.Strings"_s,
    u"probe.Sub.Title"_s,
    u"nobody.Caption"_s,
    u""_s,
    u".Caption"_s,
    u"grp..Caption"_s,
    u"moved.Caption"_s,
    u"renamed.Caption"_s,
    u"\u212Aelvin.Caption"_s,
};

TEST_P(ResolvePathOrder, ReachesWhatTheScansReach) {
    Ttestfrm form;
    GetParam().change(form);
    for (const QString& path : kPaths) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(Describe(ResolvePath(path, &form)), Describe(ScanResolvePath(path, &form)));
    }
}

const PathCase kPathCases[] = {
    {"as_built", [](Ttestfrm&) {}},
    {"components_named_like_properties",
     [](Ttestfrm& form) {
         AddLabel(&form, u"Font"_s, &form);
         AddLabel(&form, u"WIDTH"_s, &form);
     }},
    {"duplicates_in_other_letter_case",
     [](Ttestfrm& form) {
         AddLabel(&form, u"twin"_s, &form)->SetCaption(u"first"_s);
         AddLabel(&form, u"TWIN"_s, &form)->SetCaption(u"second"_s);
     }},
    {"first_duplicate_freed",
     [](Ttestfrm& form) {
         delete AddLabel(&form, u"twin"_s, &form);
         AddLabel(&form, u"Twin"_s, &form);
     }},
    {"renamed_into_and_out_of_a_name",
     [](Ttestfrm& form) {
         form.begodolbl->SetName(u"renamed"_s);
         form.endodolbl->SetName(u"BegodoLbl"_s);
         form.captionLabel->SetName(u"\u212Aelvin"_s);
     }},
    {"removed_then_inserted_again",
     [](Ttestfrm& form) {
         delete form.begodolbl;
         AddLabel(&form, u"BEGODOLBL"_s, form.grp);
         delete form.childDup;
     }},
    {"moved_to_another_owner",
     [](Ttestfrm& form) {
         // The lower-case setParent is QObject's and changes the owner; SetParent would change the
         // placement. Renamed to dup, this label is then found through grp as an owned component.
         form.endodolbl->setParent(form.grp); // now owned by grp, still placed in it
         form.endodolbl->SetName(u"dup"_s);
         form.ownedDup->setParent(&form);
         form.ownedDup->SetName(u"moved"_s);
     }},
};

INSTANTIATE_TEST_SUITE_P(bsPropertyPath, ResolvePathOrder, testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
