/*
 * Checks how components own, find and free one another and how the design and loading states
 * spread among them. The tests of order read a log to which TLoggingComponent adds a line when it
 * is loaded and when it is destroyed, so the order of the lines is the order of the events. The
 * log must outlive the components, because their destructors still write to it.
 */
#include "TestComponents.h"

#include "toolkit/components/TComponentLoader.h"
#include "toolkit/components/TypInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Records its Loaded() and destruction in a shared log.
class TLoggingComponent : public TComponent {
    Q_OBJECT

public:
    TLoggingComponent(TComponent* owner, const QString& name, std::vector<QString>& log)
        : TComponent(owner), m_log(log) {
        SetName(name);
    }
    // The base part is still whole while this body runs, so Name() can be read.
    ~TLoggingComponent() override { m_log.push_back(QStringLiteral("free ") + Name()); }
    void Loaded() override {
        TComponent::Loaded();
        m_log.push_back(QStringLiteral("loaded ") + Name());
    }

private:
    std::vector<QString>& m_log;
};

TEST(Component, AnOwnerListsAndFreesItsComponentsInCreationOrder) {
    std::vector<QString> log;
    {
        TLoggingComponent root(nullptr, QStringLiteral("root"), log);
        new TLoggingComponent(&root, QStringLiteral("first"), log);
        auto* second = new TLoggingComponent(&root, QStringLiteral("second"), log);
        new TLoggingComponent(second, QStringLiteral("inner"), log);
        new TLoggingComponent(&root, QStringLiteral("third"), log);

        // "inner" belongs to `second`, so the root counts three components and not four.
        ASSERT_EQ(root.ComponentCount(), 3);
        EXPECT_EQ(root.Components(1), second);
        EXPECT_EQ(root.Components(3), nullptr);
        EXPECT_EQ(second->Owner(), &root);
        EXPECT_EQ(root.Owner(), nullptr);
    }
    // The root's own destructor runs first; its components go before its QObject does.
    EXPECT_EQ(log, (std::vector<QString>{"free root", "free first", "free second", "free inner",
                                         "free third"}));
}

TEST(Component, FindComponentMatchesOwnedNamesIgnoringCase) {
    TTestComponent root;
    // Left without a name on purpose, so that a lookup of the empty name has something it could
    // wrongly match.
    auto* empty = new TTestComponent(&root);
    auto* edit = new TTestComponent(&root);
    edit->SetName(QStringLiteral("begodo"));
    auto* grandChild = new TTestComponent(edit);
    grandChild->SetName(QStringLiteral("deep"));

    EXPECT_EQ(root.FindComponent(QStringLiteral("BEGODO")), edit);
    EXPECT_EQ(root.FindComponent(QStringLiteral("deep")), nullptr); // owned by edit, not root
    EXPECT_EQ(root.FindComponent(QString()), nullptr);              // despite `empty`
    EXPECT_EQ(empty->Name(), QString());
    EXPECT_EQ(GetPropInfo(edit, QStringLiteral("Name"))->Property.read(edit).toString(),
              QStringLiteral("begodo"));
}

TEST(Component, DesignModeReachesOwnedComponents) {
    TTestComponent root;
    auto* child = new TTestComponent(&root);
    // The child exists already, so the state must reach components made before the call.
    root.SetDesigning(true);
    EXPECT_TRUE(child->ComponentState().testFlag(csDesigning));
    root.SetDesigning(false);
    EXPECT_FALSE(child->IsDesigning());
}

class Loader : public testing::Test {
protected:
    // As a member of the fixture, the log outlives the components that a test body declares.
    std::vector<QString> log;
};

TEST_F(Loader, RunsFixupsThenLoadedRootFirstThenClearsLoading) {
    TLoggingComponent root(nullptr, QStringLiteral("root"), log);
    TLoggingComponent* child = nullptr;
    {
        // The loader comes before the child, which takes over the loading state from its owner
        // when it is made.
        TComponentLoader loader(&root);
        EXPECT_TRUE(root.IsLoading());
        child = new TLoggingComponent(&root, QStringLiteral("child"), log);
        new TLoggingComponent(child, QStringLiteral("inner"), log);
        EXPECT_TRUE(child->IsLoading());
        loader.AddFixup([&] {
            log.push_back(child->IsLoading() ? QStringLiteral("fixup while loading")
                                             : QStringLiteral("fixup after loading"));
        });
        // Neither the fixup nor Loaded() may run before Finish().
        EXPECT_TRUE(log.empty());
        loader.Finish();
    }
    // The log holds no "free" line here because the root is still alive.
    EXPECT_EQ(log, (std::vector<QString>{"fixup while loading", "loaded root", "loaded child",
                                         "loaded inner"}));
    EXPECT_FALSE(root.IsLoading());
    EXPECT_FALSE(child->IsLoading());
    auto* later = new TLoggingComponent(&root, QStringLiteral("later"), log);
    EXPECT_FALSE(later->IsLoading());
}

TEST_F(Loader, AbandonedLoadingSendsNothingButEndsTheLoadingState) {
    TLoggingComponent root(nullptr, QStringLiteral("root"), log);
    TLoggingComponent* child = nullptr;
    {
        // Finish() is never called: the end of the block destroys the loader, which must drop the
        // fixup and still clear the loading state of both components.
        TComponentLoader loader(&root);
        child = new TLoggingComponent(&root, QStringLiteral("child"), log);
        loader.AddFixup([&] { log.push_back(QStringLiteral("fixup")); });
    }
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(root.IsLoading());
    EXPECT_FALSE(child->IsLoading());
}

} // namespace

#include "ComponentTest.moc"
