// Scene-graph helpers: children read as the walk goes, paths, destroying children at once, and
// making objects from resource paths.
#include "core/helpers/SceneObjectExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"

namespace delve {
namespace {

// An empty component used as a tag: DestroyChildrenWithImmediate selects children by this type
// alone, so it needs no data.
class Marker : public engine::Component {};

// Collects the names through Children itself, so each order check made with it exercises the walk
// as well as the tree.
std::vector<std::string> Names(engine::GameObject& parent) {
    std::vector<std::string> out;
    for (engine::GameObject* child : SceneObjectExtensions::Children(parent))
        out.push_back(child->name());
    return out;
}

class SceneObjectExtensionsTest : public ::testing::Test {
protected:
    // Declared before root because members are initialised in declaration order, and the object
    // must be created while the engine exists.
    engine::Engine engine;
    engine::GameObject& root = engine::GameObject::Create("Root");
};

TEST_F(SceneObjectExtensionsTest, ChildrenAreReadInChildOrderAsTheWalkGoes) {
    EXPECT_TRUE(Names(root).empty());
    root.AddChild("a");
    // AddChild returns the new child, so "nested" becomes a grandchild of root; its absence from
    // the expected names shows that the walk stays on one level.
    root.AddChild("b").AddChild("nested");
    root.AddChild("c");
    EXPECT_EQ(Names(root), (std::vector<std::string>{"a", "b", "c"}));
    // A child added during the walk is seen; the walk is lazy.
    std::vector<std::string> seen;
    // The parent grows while it is being walked: at "a" the child "d" is appended after "c". A
    // walk over a list copied at the start would end with a, b, c.
    for (engine::GameObject* child : SceneObjectExtensions::Children(root)) {
        seen.push_back(child->name());
        if (child->name() == "a") root.AddChild("d");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(SceneObjectExtensionsTest, GetPathNamesEveryLevelEachFollowedByASlash) {
    engine::GameObject& leaf = root.AddChild("Panel").AddChild("Leaf");
    // The object's own name is part of its path, and the slash follows the last level too, even
    // for an object without a parent.
    EXPECT_EQ(SceneObjectExtensions::GetPath(root), "Root/");
    EXPECT_EQ(SceneObjectExtensions::GetPath(leaf), "Root/Panel/Leaf/");
}

TEST_F(SceneObjectExtensionsTest, DestroyChildrenImmediateTakesEveryChildAtOnce) {
    for (const char* name : {"a", "b", "c"}) root.AddChild(name);
    // No engine step runs between this call and the count, so destruction put off to the end of a
    // frame would still show 3 children.
    SceneObjectExtensions::DestroyChildrenImmediate(root.transform());
    EXPECT_EQ(root.childCount(), 0);
}

TEST_F(SceneObjectExtensionsTest, DestroyChildrenWithImmediateKeepsTheChildrenWithoutTheComponent) {
    // Tagged and untagged children alternate, so the check covers both the choice and the order of
    // those that stay.
    root.AddChild("keep1");
    root.AddChild("go1").AddComponent<Marker>();
    root.AddChild("keep2");
    root.AddChild("go2").AddComponent<Marker>();
    SceneObjectExtensions::DestroyChildrenWithImmediate<Marker>(root.transform());
    EXPECT_EQ(Names(root), (std::vector<std::string>{"keep1", "keep2"}));
}

TEST_F(SceneObjectExtensionsTest, InstantiateFromResourcesMakesTheTemplateOrNothing) {
    // The callback receives the new object and fills it in. It gives no name: "Stone" comes from
    // the last part of the resource path.
    engine.Resources().RegisterTemplate("Blocks/Stone", [](engine::GameObject& r) {
        r.transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
        r.AddChild("Mesh");
    });
    engine::GameObject* made = SceneObjectExtensions::InstantiateFromResources("Blocks/Stone");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Stone");
    EXPECT_EQ(made->childCount(), 1);
    EXPECT_FLOAT_EQ(made->transform().position().y, 2.0f);
    // This overload returns a pointer, so an unknown path can answer nullptr; the overload below
    // returns a reference and has to throw instead.
    EXPECT_EQ(SceneObjectExtensions::InstantiateFromResources("Blocks/Missing"), nullptr);

    // The given position replaces the one set by the template, so x is 5 and not 1.
    engine::GameObject& placed = SceneObjectExtensions::InstantiateFromResources(
        "Blocks/Stone", {5.0f, 0.0f, 0.0f}, engine::Quaternion::identity());
    EXPECT_FLOAT_EQ(placed.transform().position().x, 5.0f);
    EXPECT_THROW(SceneObjectExtensions::InstantiateFromResources("Blocks/Missing", {},
                                                                 engine::Quaternion::identity()),
                 std::invalid_argument);
}

}  // namespace
}  // namespace delve
