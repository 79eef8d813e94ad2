// Child order, component lookups down the tree, and the moves a hierarchy refuses.
#include <gtest/gtest.h>

#include "tests/support/HeadlessLoop.h"
#include "tests/support/LogCapture.h"

namespace {

// The id lets a test tell which component a lookup returned.
struct Marker : engine::Component {
    explicit Marker(int id) : id(id) {}
    int id;
};

std::string ChildNames(const engine::GameObject& parent) {
    std::string names;
    for (std::size_t i = 0; i < parent.childCount(); ++i) names += parent.child(i).name();
    return names;
}

class HierarchyTest : public ::testing::Test {
protected:
    // Has to come before root, whose initialiser already creates an object through it.
    support::HeadlessLoop loop;
    engine::GameObject& root = loop.engine.scenes.CreateObject("root");
};

TEST_F(HierarchyTest, SiblingOrderCanBeChanged) {
    for (const char* name : {"a", "b", "c", "d"}) root.AddChild(name);
    engine::GameObject& c = *root.FindChild("c");
    c.SetAsFirstSibling();
    EXPECT_EQ(ChildNames(root), "cabd");
    c.SetAsLastSibling();
    EXPECT_EQ(ChildNames(root), "abdc");
    // The index counts after c has been taken out: "abd" with c put in at 1 gives "acbd".
    c.SetSiblingIndex(1);
    EXPECT_EQ(ChildNames(root), "acbd");
    EXPECT_EQ(c.siblingIndex(), 1u);
    // An index past the end is brought down to the last place.
    root.FindChild("a")->SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(root), "cbda");
}

TEST_F(HierarchyTest, ComponentLookupsSkipInactiveBranchesUnlessAsked) {
    root.AddChild("visible").AddComponent<Marker>(1);
    engine::GameObject& hidden = root.AddChild("hidden");
    hidden.AddChild("deep").AddComponent<Marker>(2);
    hidden.SetActive(false);
    // Added last but found before "deep", because the walk finishes the "visible" branch before it
    // goes on to "hidden".
    root.FindChild("visible")->AddChild("leaf").AddComponent<Marker>(3);

    ASSERT_NE(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>()->id, 1);
    std::vector<int> active;
    for (Marker* m : root.GetComponentsInChildren<Marker>()) active.push_back(m->id);
    EXPECT_EQ(active, (std::vector<int>{1, 3}));
    std::vector<int> all;
    for (Marker* m : root.GetComponentsInChildren<Marker>(true)) all.push_back(m->id);
    // Depth first, in child order.
    EXPECT_EQ(all, (std::vector<int>{1, 3, 2}));
    // The starting object's own inactive state counts too, not just that of the branches below it.
    EXPECT_EQ(hidden.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(hidden.GetComponentInChildren<Marker>(true)->id, 2);
}

TEST_F(HierarchyTest, ObjectCannotGoUnderItsOwnDescendant) {
    engine::GameObject& child = root.AddChild("child");
    engine::GameObject& grandchild = child.AddChild("grandchild");
    // Has to exist before the refused moves to catch the errors they log.
    support::LogCapture log;
    root.SetParent(&grandchild);
    root.SetParent(&root);
    // Both moves would close a loop in the tree, so the root stays parentless and the path below
    // it is unchanged.
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(grandchild.Path(), "root/child/grandchild");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"root\""));
}

TEST_F(HierarchyTest, ReparentingIntoAnInactiveBranchDeactivates) {
    engine::GameObject& shelf = loop.engine.scenes.CreateObject("shelf");
    shelf.SetActive(false);
    engine::GameObject& ball = root.AddChild("ball");
    ball.SetParent(&shelf);
    // The object's own flag survives the move; only the state worked out from its ancestors
    // changes, which is why moving back is enough to make it live again.
    EXPECT_TRUE(ball.activeSelf());
    EXPECT_FALSE(ball.activeInHierarchy());
    ball.SetParent(&root);
    EXPECT_TRUE(ball.activeInHierarchy());
}

TEST_F(HierarchyTest, RotateAroundMovesAndTurnsTogether) {
    engine::Transform& t = root.transform();
    // The pivot has the same height, so the arm being turned is (5, 0, 0). With no parent, the
    // local position is also the world position.
    t.localPosition = {5, 13.95f, 0};
    t.RotateAround({0, 13.95f, 0}, engine::kUp, 90.0f);
    // A quarter turn about +y carries +x to −z and turns the forward from +z to +x.
    EXPECT_NEAR(t.position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(t.position().z, -5.0f, 1e-4f);
    EXPECT_NEAR(t.forward().x, 1.0f, 1e-4f);
}

}  // namespace
