/*
 * Checks the name lookup of TComponent against a plain scan of the children. A case is a list of
 * steps that create, rename, move and free components under two owners; Apply carries out one
 * step, and the test then asks both lookups for a set of probe names and expects the same pointer.
 * Steps refer to components by slot number, and a step that renames, frees or moves needs a slot
 * whose component is still alive.
 */
#include "TestComponents.h"

#include "toolkit/components/TComponent.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <iterator>
#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// FindComponent as it was before owners kept an index: a pass over every child.
TComponent* ScanForComponent(const TComponent& owner, const QString& name) {
    // Unnamed children would compare equal to an empty name, so it is turned away before the scan.
    if (name.isEmpty())
        return nullptr;
    // QObject keeps its children in the order they were added, so of several equal names the one
    // that joined first wins. A component moved in from another owner joins at the end.
    for (QObject* child : owner.children()) {
        auto* component = qobject_cast<TComponent*>(child);
        if (component != nullptr && component->Name().compare(name, Qt::CaseInsensitive) == 0)
            return component;
    }
    return nullptr;
}

enum class Op {
    Create,          // a component owned by the owner under test, named
    CreateElsewhere, // a component owned by the other owner
    CreateInside,    // a component owned by the component `slot - 1`
    PlainChild,      // a QObject child of the owner that is no component
    Rename,          // SetName
    RenameQuietly,   // SetName while the component's signals are blocked
    SetObjectName,   // QObject::setObjectName, past SetName
    Free,
    MoveIn,  // QObject::setParent to the owner under test
    MoveOut, // QObject::setParent to the other owner
};

struct Step {
    Op op;
    int slot; // the component (or object) the step makes or acts on, numbered by the case
    QString name = {};
};

struct IndexCase {
    const char* name;
    std::vector<Step> steps;
    // With 1 the lookups are compared after each step. A larger value saves time in long cases,
    // and the last step is compared in either case.
    std::size_t checkEvery = 1; // steps between two comparisons with the scan
};

// GoogleTest finds this overload by argument type and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const IndexCase& c, std::ostream* os) {
    *os << c.name;
}

// Every name the case uses in three letter cases, and names nothing has.
QStringList ProbesOf(const IndexCase& c) {
    // The lone high surrogate is a probe because the lookup must also cope with text that is not
    // valid UTF-16.
    QStringList probes = {QString(), u"zz"_s, u"\xD801"_s};
    for (const Step& step : c.steps)
        probes << step.name << step.name.toUpper() << step.name.toLower() << step.name + u'x';
    // Steps without a name add the empty string again and again, and each probe costs two scans
    // per comparison.
    probes.removeDuplicates();
    return probes;
}

class ComponentIndex : public testing::TestWithParam<IndexCase> {
protected:
    void Apply(const Step& step) {
        // The vector must grow before the reference below is taken, since a resize can move its
        // elements.
        if (static_cast<int>(objects.size()) <= step.slot)
            objects.resize(step.slot + 1);
        // A QPointer turns null when its object is deleted, so a freed slot holds no dangling
        // pointer. For a new or freed slot `component` is therefore null, which only the creating
        // steps can work with.
        QPointer<QObject>& object = objects[step.slot];
        auto* component = qobject_cast<TComponent*>(object.data());
        switch (step.op) {
        case Op::Create:
        case Op::CreateElsewhere:
        case Op::CreateInside: {
            // CreateInside takes the slot just before its own as the owner: slot 2 is made inside
            // the component of slot 1.
            TComponent* owner = step.op == Op::Create ? &tested
                                : step.op == Op::CreateElsewhere
                                    ? &other
                                    : qobject_cast<TComponent*>(objects[step.slot - 1].data());
            auto* made = new TTestComponent(owner);
            made->SetName(step.name);
            object = made;
            return;
        }
        case Op::PlainChild:
            object = new QObject(&tested);
            object->setObjectName(step.name);
            return;
        case Op::Rename:
            component->SetName(step.name);
            return;
        case Op::RenameQuietly:
            // While signals are blocked, QObject does not emit objectNameChanged, so the lookup
            // must notice this rename without it.
            component->blockSignals(true);
            component->SetName(step.name);
            component->blockSignals(false);
            return;
        case Op::SetObjectName:
            component->setObjectName(step.name);
            return;
        case Op::Free:
            delete component;
            return;
        case Op::MoveIn:
            component->setParent(&tested);
            return;
        case Op::MoveOut:
            component->setParent(&other);
            return;
        }
    }

    TTestComponent tested;
    TTestComponent other;
    // These pointers own nothing; the components are deleted by their owners or by a Free step.
    std::vector<QPointer<QObject>> objects;
};

TEST_P(ComponentIndex, FindsWhatAScanOfTheChildrenFinds) {
    const IndexCase& c = GetParam();
    const QStringList probes = ProbesOf(c);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        Apply(c.steps[i]);
        // With checkEvery 50 and 600 steps, the comparison runs after steps 0, 50, 100 and so on
        // up to 550, and after step 599.
        if (i % c.checkEvery != 0 && i + 1 != c.steps.size())
            continue;
        for (const QString& probe : probes) {
            SCOPED_TRACE(testing::Message()
                         << "after step " << i << ", name \"" << probe.toStdString() << '"');
            // Both owners are compared, so a moved component must vanish from one lookup and
            // appear in the other.
            EXPECT_EQ(tested.FindComponent(probe), ScanForComponent(tested, probe));
            EXPECT_EQ(other.FindComponent(probe), ScanForComponent(other, probe));
        }
    }
}

// Each case aims at one way for a lookup to go stale. In the first, three components share a name
// apart from letter case: slot 0 is found until it is freed, then slot 1; freeing slot 2 changes
// nothing, and freeing slot 1 leaves no match.
const IndexCase kIndexCases[] = {
    {"duplicates_first_wins_until_freed",
     {{Op::Create, 0, u"dup"_s},
      {Op::Create, 1, u"DUP"_s},
      {Op::Create, 2, u"Dup"_s},
      {Op::Free, 0},
      {Op::Free, 2},
      {Op::Free, 1}}},
    {"renames_keep_creation_order",
     {{Op::Create, 0, u"a"_s},
      {Op::Create, 1, u"b"_s},
      {Op::Rename, 1, u"A"_s},
      {Op::Rename, 0, u"c"_s},
      {Op::Rename, 1, u"C"_s},
      {Op::Rename, 0, u"a"_s},
      {Op::Rename, 1, u"a"_s}}},
    {"letter_case_only_renames",
     {{Op::Create, 0, u"p"_s},
      {Op::Create, 1, u"q"_s},
      {Op::Rename, 1, u"P"_s},
      {Op::Rename, 0, u"P"_s},
      {Op::Rename, 0, QString()},
      {Op::Rename, 1, QString()}}},
    {"unnamed_components_named_later",
     {{Op::Create, 0, QString()},
      {Op::Create, 1, QString()},
      {Op::Rename, 1, u"late"_s},
      {Op::Rename, 0, u"LATE"_s},
      {Op::Rename, 0, QString()}}},
    {"renamed_past_SetName",
     {{Op::Create, 0, u"x"_s},
      {Op::Create, 1, u"y"_s},
      {Op::SetObjectName, 1, u"X"_s},
      {Op::SetObjectName, 0, u"z"_s},
      {Op::RenameQuietly, 1, u"w"_s},
      {Op::Create, 2, u"W"_s}}},
    {"freed_then_made_again",
     {{Op::Create, 0, u"a"_s},
      {Op::Free, 0},
      {Op::Create, 1, u"A"_s},
      {Op::Create, 2, u"a"_s},
      {Op::Free, 1},
      {Op::Create, 3, u"a"_s}}},
    {"moved_between_owners",
     {{Op::CreateElsewhere, 0, u"m"_s},
      {Op::Create, 1, u"m"_s},
      {Op::MoveIn, 0},
      {Op::Free, 1},
      {Op::MoveOut, 0},
      {Op::Rename, 0, u"n"_s},
      {Op::MoveIn, 0},
      {Op::Create, 2, u"N"_s},
      {Op::Rename, 2, u"m"_s},
      {Op::MoveOut, 0}}},
    {"only_own_components_count",
     {{Op::PlainChild, 0, u"plain"_s},
      {Op::Create, 1, u"outer"_s},
      {Op::CreateInside, 2, u"inner"_s},
      {Op::Rename, 1, u"inner"_s},
      {Op::Free, 1}}},
    {"letter_case_beyond_ascii",
     {{Op::Create, 0, u"ärger"_s},
      {Op::Create, 1, u"ÄRGER"_s},
      {Op::Create, 2, u"\u212Aelvin"_s}, // KELVIN SIGN folds to k
      {Op::Create, 3, u"kelvin"_s},
      {Op::Create, 4, u"\U00010400x"_s}, // DESERET CAPITAL LONG I and its small letter
      {Op::Create, 5, u"\U00010428X"_s},
      {Op::Create, 6, u"stra\u00DFe"_s}, // sharp s: no simple folding to "ss"
      {Op::Create, 7, u"STRASSE"_s},
      {Op::Free, 0},
      {Op::Free, 2},
      {Op::Free, 4}}},
};

// Enough components, duplicates, frees and renames to make the index grow and close gaps.
IndexCase ManyComponentsChurned() {
    IndexCase c{"many_components_churned", {}, 50};
    const auto name = [](int n) { return u"c"_s + QString::number(n); };
    // The names run from c0 to c199 and then start over, so slots 200 to 299 duplicate c0 to c99.
    for (int i = 0; i < 300; ++i)
        c.steps.push_back({Op::Create, i, name(i % 200)});
    for (int i = 0; i < 300; i += 3)
        c.steps.push_back({Op::Free, i});
    // The frees took the slots divisible by 3; these leave a remainder of 1 and are still alive.
    // Slot 1 becomes C7, and slot 37 becomes C9, since 259 % 250 is 9.
    for (int i = 1; i < 300; i += 3)
        c.steps.push_back({Op::Rename, i, name(i * 7 % 250).toUpper()});
    // These bring back c0 to c99 in new slots, behind any older component that still has the same
    // name.
    for (int i = 0; i < 100; ++i)
        c.steps.push_back({Op::Create, 300 + i, name(i)});
    return c;
}

std::vector<IndexCase> AllIndexCases() {
    std::vector<IndexCase> cases(std::begin(kIndexCases), std::end(kIndexCases));
    cases.push_back(ManyComponentsChurned());
    return cases;
}

// GoogleTest accepts only letters, digits and underscores in a test's name and wants each to be
// unique, which binds the `name` of a new case.
INSTANTIATE_TEST_SUITE_P(Component, ComponentIndex, testing::ValuesIn(AllIndexCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
