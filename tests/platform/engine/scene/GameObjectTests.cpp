// The hierarchy of game objects and the component queries.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/io/Log.h"
#include "tests/platform/engine/Probe.h"

namespace delve::engine {
namespace {

using testing::Probe;

// A plain component that is not a Behaviour, so it has no enabled state. The tables below use it
// to tell changes in the set of components from changes in what is active.
class Marker : public Component {
public:
    explicit Marker(int id = 0) : id(id) {}
    int id;
};

// A Ref may name a class that is only declared, as headers that forward-declare do.
class DeclaredLater;
// Placed before the class is defined, so it compiles only as long as declaring a Ref member does
// not need the complete type.
struct HoldsADeclaredClass {
    Ref<DeclaredLater> later;
};
class DeclaredLater : public Component {};

// Component classes for the "is it a T" table: a plain line, a second base beside Component (a
// cross cast), and a class both asked for and derived from.
class Hears {
public:
    // Not derived from Component, so a query for it must cross over inside the object instead of
    // walking one line of base classes.
    virtual ~Hears() = default;
    [[nodiscard]] virtual int heard() const = 0;
};
class Shape : public Component {};
class Square : public Shape {};
class Round : public Shape, public Hears {
public:
    [[nodiscard]] int heard() const override { return 1; }
};
// Matches queries for Shape, Square and Hears alike. Its answer of 2 tells it from Round, which
// answers 1.
class LoudSquare : public Square, public Hears {
public:
    [[nodiscard]] int heard() const override { return 2; }
};

class GameObjectTest : public ::testing::Test {
protected:
    // The two trees the tables of change numbers work on: top > parent > {child, sibling}, the
    // child with a behaviour; and another top-level object.
    struct Trees {
        // These references are valid only until ExpectRises destroys the trees, so each case needs
        // a fresh set.
        GameObject& top;
        GameObject& parent;
        GameObject& child;
        GameObject& sibling;
        GameObject& other;
    };
    Trees MakeTrees() {
        GameObject& top = GameObject::Create("top");
        GameObject& parent = top.AddChild("parent");
        GameObject& child = parent.AddChild("child");
        // The probe gives the cases a behaviour to disable on the child.
        child.AddComponent<Probe>(&log, "probe");
        GameObject& sibling = parent.AddChild("sibling");
        return {top, parent, child, sibling, GameObject::Create("other")};
    }
    // Makes `change` to the trees and checks whose numbers (read by `version`) moved: the top's,
    // the parent's, the child's, the sibling's, the other tree's; then destroys the trees.
    static void ExpectRises(const Trees& trees, std::uint64_t (GameObject::*version)() const,
                            const std::function<void()>& change, const std::array<bool, 5>& rise,
                            const char* name) {
        // The order here must match the five flags of each table row, which are compared by
        // position.
        const std::array<GameObject*, 5> objects = {&trees.top, &trees.parent, &trees.child,
                                                    &trees.sibling, &trees.other};
        std::array<std::uint64_t, 5> before{};
        // All five numbers are read before the change, so a rise in an object that should have
        // stayed still is caught as well.
        for (std::size_t i = 0; i < objects.size(); ++i) before[i] = (objects[i]->*version)();
        change();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            // Tests whether the number differs, not by how much, so a change may move it by
            // several steps.
            EXPECT_EQ((objects[i]->*version)() != before[i], rise[i])
                << name << ": " << objects[i]->name();
        }
        // Destroying both roots also covers a child that the change moved into the other tree.
        Object::DestroyImmediate(trees.top);
        Object::DestroyImmediate(trees.other);
    }

    // Declared before the engine and so destroyed after it: the probes hold a pointer to this log
    // while the engine is taken down.
    testing::Log log;
    Engine engine;
};

TEST_F(GameObjectTest, ChildrenKeepTheirOrderAndSiblingIndexMovesThem) {
    GameObject& root = GameObject::Create("root");
    GameObject& a = root.AddChild("a");
    GameObject& b = root.AddChild("b");
    GameObject& c = root.AddChild("c");
    // Joins the names in child order, so one short string shows the whole order.
    auto names = [&] {
        std::string out;
        for (GameObject* child : root.Children()) out += child->name();
        return out;
    };
    EXPECT_EQ(names(), "abc");
    EXPECT_EQ(b.siblingIndex(), 1);
    c.SetAsFirstSibling();
    EXPECT_EQ(names(), "cab");
    // An index past the end means the last place: "cab" becomes "abc".
    c.SetSiblingIndex(99);
    EXPECT_EQ(names(), "abc");
    // The index is the place after the move. Taking a from place 0 to place 1 turns "abc" into
    // "bac".
    a.SetSiblingIndex(1);
    EXPECT_EQ(names(), "bac");
    EXPECT_EQ(root.GetChild(2), &c);
    // An index outside the children gives null on either side, with no clamping as in
    // SetSiblingIndex.
    EXPECT_EQ(root.GetChild(3), nullptr);
    EXPECT_EQ(root.GetChild(-1), nullptr);
    // Top-level objects are ordered within their scene too.
    GameObject& other = GameObject::Create("other");
    EXPECT_EQ(other.siblingIndex(), root.siblingIndex() + 1);
    other.SetAsFirstSibling();
    EXPECT_EQ(other.siblingIndex(), 0);
}

TEST_F(GameObjectTest, FindWalksAPathOfChildNamesIncludingInactiveOnes) {
    GameObject& root = GameObject::Create("root");
    GameObject& panel = root.AddChild("Panel");
    GameObject& first = panel.AddChild("Button");
    // A second child of the same name: the path search must return the first one in child order.
    panel.AddChild("Button");
    panel.SetActive(false);
    EXPECT_EQ(root.Find("Panel"), &panel);
    EXPECT_EQ(root.Find("Panel/Button"), &first);
    EXPECT_EQ(root.Find("Button"), nullptr);  // direct children only
    EXPECT_EQ(root.Find("Panel/Missing"), nullptr);
    // An empty part in a path matches no child, so the doubled slash is not skipped over.
    EXPECT_EQ(root.Find("Panel//Button"), nullptr);
    EXPECT_EQ(root.Find(""), nullptr);
    EXPECT_EQ(&first.root(), &root);
    EXPECT_TRUE(first.IsChildOf(root));
    // An object counts as a child of itself, so callers that want true descendants must exclude
    // that case.
    EXPECT_TRUE(first.IsChildOf(first));
    EXPECT_FALSE(root.IsChildOf(first));
}

TEST_F(GameObjectTest, ReparentingKeepsWorldPoseAndRefusesCycles) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    a.transform().SetPosition({5, 0, 0});
    a.transform().SetRotation(Quaternion::Euler(0, 90, 0));
    a.transform().SetLocalScale({2, 2, 2});
    b.transform().SetPosition({1, 2, 3});
    // By default the world pose is kept, so the local one is worked out anew. Under a parent
    // scaled by 2, b needs a local scale of 0.5 to keep a world scale of 1.
    b.SetParent(&a);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(b.transform().position(), {1, 2, 3}));
    EXPECT_TRUE(Quaternion::ApproximatelyEqual(b.transform().rotation(), Quaternion::identity()));
    EXPECT_TRUE(Vector3::ApproximatelyEqual(b.transform().lossyScale(), Vector3::one()));
    // Passing false keeps the local numbers, so the world pose may jump. At the top level the two
    // are the same, which is what the next check uses.
    b.SetParent(nullptr, false);  // keep the local pose instead
    EXPECT_EQ(b.parent(), nullptr);
    EXPECT_TRUE(
        Vector3::ApproximatelyEqual(b.transform().position(), b.transform().localPosition()));

    io::LogCapture capture;
    b.SetParent(&a);
    // b is under a at this point, so this would close a loop. It is refused: a keeps its null
    // parent and a message is logged. Parenting an object to itself is treated the same way.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    a.SetParent(&a);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_TRUE(capture.Contains("cannot be parented under itself"));
}

TEST_F(GameObjectTest, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    GameObject& inactive = GameObject::Create("inactive");
    inactive.SetActive(false);
    GameObject& mover = GameObject::Create("mover");
    mover.AddComponent<Probe>(&log, "m");
    // Drops the callbacks from creation, so only those caused by the moves remain.
    log.clear();
    mover.SetParent(&inactive);
    EXPECT_FALSE(mover.activeInHierarchy());
    mover.SetParent(nullptr);
    EXPECT_TRUE(mover.activeInHierarchy());
    // Each move gives exactly one callback. The object's own active setting is never touched; only
    // its place under an inactive parent matters.
    EXPECT_EQ(log, (testing::Log{"m.OnDisable", "m.OnEnable"}));
}

TEST_F(GameObjectTest, ComponentQueriesSearchInOrderAndHonourActivity) {
    GameObject& root = GameObject::Create("root");
    GameObject& hidden = root.AddChild("hidden");
    GameObject& shown = root.AddChild("shown");
    GameObject& leaf = hidden.AddChild("leaf");
    // Turned off before the markers are added, so the leaf is inactive through its parent while
    // its own setting stays on.
    hidden.SetActive(false);
    root.AddComponent<Marker>(1);
    root.AddComponent<Marker>(2);
    leaf.AddComponent<Marker>(3);
    shown.AddComponent<Marker>(4);

    EXPECT_EQ(root.GetComponent<Marker>()->id, 1);
    // Queries on the object itself return all matches in the order they were added; GetComponent
    // gives the first.
    EXPECT_EQ(root.GetComponents<Marker>().size(), 2u);
    EXPECT_EQ(root.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(shown.GetComponentInChildren<Marker>()->id, 4);
    auto ids = [](const std::vector<Marker*>& markers) {
        std::vector<int> out;
        for (const Marker* m : markers) out.push_back(m->id);
        return out;
    };
    // The search starts with the object itself and finishes one child's subtree before the next.
    // Marker 3 is left out because its branch is inactive, and with true it takes its place before
    // 4.
    EXPECT_EQ(ids(root.GetComponentsInChildren<Marker>()), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(ids(root.GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3, 4}));
    // The starting object is held to the same rule: it is inactive itself, so nothing below it is
    // found.
    EXPECT_EQ(hidden.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(hidden.GetComponentInChildren<Marker>(true)->id, 3);
    EXPECT_EQ(leaf.GetComponentInParent<Marker>()->id, 1);  // leaf and hidden are inactive
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(true)->id, 3);
    // The upward search begins at the object itself, so its own marker wins over those of the
    // root.
    EXPECT_EQ(shown.GetComponentInParent<Marker>()->id, 4);
    EXPECT_EQ(shown.GetComponent<Marker>()->GetComponentInParent<Marker>()->id, 4);
    EXPECT_EQ(root.GetComponentAt(1), root.GetComponents<Marker>()[1]);
    EXPECT_EQ(&root.GetComponent<Marker>()->gameObject(), &root);
}

TEST_F(GameObjectTest, LayersOutsideZeroToThirtyOneAreIgnored) {
    GameObject& o = GameObject::Create();
    EXPECT_EQ(o.name(), "GameObject");
    EXPECT_EQ(o.tag(), GameObject::kUntagged);
    o.SetLayer(31);
    o.SetLayer(32);
    // Ignored does not mean clamped: clamping -1 would give 0, but the layer must still read 31.
    o.SetLayer(-1);
    EXPECT_EQ(o.layer(), 31);
}

TEST_F(GameObjectTest, RefsReadAsGoneOnceTheirObjectIsDestroyed) {
    GameObject& o = GameObject::Create("o");
    Marker& marker = o.AddComponent<Marker>(9);
    const Ref<GameObject> object(o);
    const Ref<Marker> component(marker);
    // The copies below are separate refs of other types, yet each must notice the destruction by
    // itself.
    const Ref<Component> base = component;  // converts to a base class
    const Ref<Object> copy = object;
    EXPECT_TRUE(object);
    EXPECT_EQ(component->id, 9);
    EXPECT_EQ(base, component);
    EXPECT_EQ(RefCast<Marker>(base).Get(), &marker);
    // A cast to a class the object does not have gives an empty ref and does not throw.
    EXPECT_FALSE(RefCast<Probe>(base));
    EXPECT_NE(object, nullptr);

    Object::DestroyImmediate(o);
    EXPECT_FALSE(object);
    // Destroying the game object takes its components along, so the ref to the marker goes empty
    // too.
    EXPECT_FALSE(component);
    EXPECT_FALSE(copy);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(component.Get(), nullptr);
    // Refs to different things compare equal once both are gone, because each then counts as null.
    // Code that uses refs as keys must allow for this.
    EXPECT_EQ(object, component);  // both gone
    // Going through an empty ref throws and does not read freed memory, whereas Get() just returns
    // null.
    EXPECT_THROW((void)component->id, MissingObjectError);
    EXPECT_FALSE(Ref<Marker>());

    HoldsADeclaredClass holder;
    // By now the class is complete, so the ref declared earlier can be filled and tested.
    holder.later = GameObject::Create("later").AddComponent<DeclaredLater>();
    EXPECT_TRUE(holder.later);
}

// What moves the versions that caches of hierarchy lookups are checked against.
// The same answers as dynamic_cast, the first time a pair of classes meets and every time after.
TEST_F(GameObjectTest, ComponentQueriesByKindAnswerAsADynamicCastWould) {
    GameObject& a = GameObject::Create("a");
    a.AddComponent<Marker>(1);
    // The object holds two classes that are Hears by different routes, and a plain Square that is
    // not, so a wrong match or a skipped one shows up in the list.
    a.AddComponent<LoudSquare>();
    a.AddComponent<Square>();
    a.AddComponent<Round>();
    GameObject& b = GameObject::Create("b");
    b.AddComponent<Round>();
    b.AddComponent<Marker>(2);
    const auto check = [&]<class T>(const char* kind) {
        // The first round meets a pair of classes for the first time and the later ones repeat the
        // question, so a remembered answer is checked as well as a fresh one.
        for (int round = 0; round < 3; ++round) {
            for (GameObject* o : {&a, &b}) {
                std::vector<T*> expected;
                for (int i = 0; i < o->componentCount(); ++i) {
                    // Builds the expected list from the components in index order, so the order of
                    // the results is tested along with the matches.
                    if (T* t = dynamic_cast<T*>(o->GetComponentAt(i))) expected.push_back(t);
                }
                EXPECT_EQ(o->GetComponents<T>(), expected) << kind << " on " << o->name();
                EXPECT_EQ(o->GetComponent<T>(), expected.empty() ? nullptr : expected.front())
                    << kind << " on " << o->name();
            }
        }
    };
    // T appears in no argument and cannot be deduced, so it is named through the call operator.
    check.operator()<Shape>("Shape");
    check.operator()<Square>("Square");
    check.operator()<Round>("Round");
    check.operator()<Hears>("Hears");
    check.operator()<const Hears>("const Hears");
    check.operator()<Marker>("Marker");
    check.operator()<Component>("Component");
    // None of the classes added above is a Behaviour, so this covers a query that matches none of
    // them.
    check.operator()<Behaviour>("Behaviour");
    // A cross cast lands on the right part of the object.
    std::vector<int> heard;
    for (Hears* h : a.GetComponents<Hears>()) heard.push_back(h->heard());
    // The values come from virtual calls through the returned pointers. A pointer that was not
    // adjusted to the Hears part would not give 2 for LoudSquare and 1 for Round.
    EXPECT_EQ(heard, (std::vector<int>{2, 1}));
    EXPECT_EQ(b.GetComponent<Marker>()->id, 2);
}

// Destroys a child of one of two trees (`fill` readies it first) and checks that the number
// `version` reads changed for its parent's tree and not for the other.
void ExpectADestroyedChildChangesOnlyItsParentsTree(std::uint64_t (GameObject::*version)() const,
                                                    const std::function<void(GameObject&)>& fill) {
    GameObject& top = GameObject::Create("top");
    GameObject& child = top.AddChild("child");
    // Runs before the numbers are read, so what it adds to the child does not count as the change.
    fill(child);
    GameObject& other = GameObject::Create("other");
    const std::uint64_t topBefore = (top.*version)();
    const std::uint64_t otherBefore = (other.*version)();
    Object::DestroyImmediate(child);
    EXPECT_NE((top.*version)(), topBefore);
    EXPECT_EQ((other.*version)(), otherBefore);
    // The child is already gone here, so only the two roots are left to destroy.
    Object::DestroyImmediate(top);
    Object::DestroyImmediate(other);
}

TEST_F(GameObjectTest, TreeNumbersRiseAtTheChangedObjectAndAboveItOnly) {
    struct Case {
        const char* change;
        std::function<void(GameObject& child, GameObject& other)> make;
        // Whether the numbers of: the top, the parent, the child, its sibling, the other tree.
        std::array<bool, 5> rise;
    };
    // A move counts in the old tree and in the new one, since both lose or gain a subtree. The
    // child is made before its sibling, so putting it last really changes the order.
    const Case cases[] = {
        {"component added to the child",
         [](GameObject& c, GameObject&) { c.AddComponent<Marker>(); },
         {true, true, true, false, false}},
        {"behaviour of the child disabled",
         [](GameObject& c, GameObject&) { c.GetComponent<Probe>()->SetEnabled(false); },
         {true, true, true, false, false}},
        {"child moved to the other tree",
         [](GameObject& c, GameObject& o) { c.SetParent(&o); },
         {true, true, true, false, true}},
        {"child put last",
         [](GameObject& c, GameObject&) { c.SetAsLastSibling(); },
         {true, true, true, false, false}},
        {"child turned off and moved",
         [](GameObject& c, GameObject&) {
             // Activity and position are not part of this number: anything cached against it must
             // watch activationVersion for objects being turned on or off.
             c.SetActive(false);
             c.transform().SetLocalPosition({1, 2, 3});
         },
         {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        // Trees are made anew for each case, because ExpectRises destroys them when it is done.
        const Trees trees = MakeTrees();
        // The extra markers come before ExpectRises reads the numbers, so adding them is not taken
        // for a rise.
        trees.sibling.AddComponent<Marker>();
        trees.other.AddComponent<Marker>();
        ExpectRises(
            trees, &GameObject::subtreeVersion, [&] { c.make(trees.child, trees.other); }, c.rise,
            c.change);
    }
    // A destroyed child counts as a change of its parent's tree.
    ExpectADestroyedChildChangesOnlyItsParentsTree(&GameObject::subtreeVersion, [](GameObject&) {});
}

// What is shown in a tree changes when an object in it turns on or off in the hierarchy or a
// behaviour in it starts or stops being active and enabled; nothing else moves the numbers.
TEST_F(GameObjectTest, ActivationNumbersRiseAtTheObjectWhoseShowingChangedAndAboveItOnly) {
    struct Case {
        const char* change;
        std::function<void(GameObject& parent, GameObject& child, GameObject& other)> make;
        // Whether the numbers of: the top, the parent, the child, its sibling, the other tree.
        std::array<bool, 5> rise;
    };
    // The numbers follow the effective state, not the setting. Turning off the parent raises its
    // children's numbers too, because they stop being shown along with it.
    const Case cases[] = {
        {"child turned off",
         [](GameObject&, GameObject& c, GameObject&) { c.SetActive(false); },
         {true, true, true, false, false}},
        {"parent turned off",
         [](GameObject& p, GameObject&, GameObject&) { p.SetActive(false); },
         {true, true, true, true, false}},  // the behaviours below stop as well
        {"child turned off under a parent already off",
         [](GameObject& p, GameObject& c, GameObject&) {
             p.SetActive(false);
             // The numbers are read between the two steps. The child was already hidden by its
             // parent, so its own switch must move nothing; the rises in this row all come from
             // turning off the parent.
             const std::uint64_t child = c.activationVersion();
             const std::uint64_t parent = p.activationVersion();
             c.SetActive(false);
             EXPECT_EQ(c.activationVersion(), child);
             EXPECT_EQ(p.activationVersion(), parent);
         },
         {true, true, true, true, false}},
        {"behaviour of the child disabled",
         [](GameObject&, GameObject& c, GameObject&) {
             c.GetComponent<Probe>()->SetEnabled(false);
         },
         {true, true, true, false, false}},
        {"behaviour added to the child",
         [this](GameObject&, GameObject& c, GameObject&) { c.AddComponent<Probe>(&log, "more"); },
         {true, true, true, false, false}},
        {"behaviour added to a child that is off",
         [this](GameObject&, GameObject&, GameObject& o) {
             GameObject& hidden = o.AddChild("hidden");
             hidden.SetActive(false);
             // Read after the hidden child has been made and turned off, which is what raises the
             // other tree's number in this row. The behaviour added next never becomes active, so
             // it must add nothing.
             const std::uint64_t before = o.activationVersion();
             hidden.AddComponent<Probe>(&log, "asleep");
             EXPECT_EQ(o.activationVersion(), before);
         },
         {false, false, false, false, true}},
        {"component that is no behaviour added, child moved and renamed",
         [](GameObject&, GameObject& c, GameObject&) {
             // A component without an enabled state, a new position and a new name leave what is
             // shown as it was.
             c.AddComponent<Marker>();
             c.transform().SetLocalPosition({1, 2, 3});
             c.SetName("renamed");
         },
         {false, false, false, false, false}},
        {"other tree turned off",
         [](GameObject&, GameObject&, GameObject& o) { o.SetActive(false); },
         {false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        const Trees trees = MakeTrees();
        // Gives the sibling a behaviour as well, so turning off the parent stops one in both of
        // its children.
        trees.sibling.AddComponent<Probe>(&log, "sibling");
        ExpectRises(
            trees, &GameObject::activationVersion,
            [&] { c.make(trees.parent, trees.child, trees.other); }, c.rise, c.change);
    }
    // A destroyed child stops being shown: its parent's tree changes, no other one.
    ExpectADestroyedChildChangesOnlyItsParentsTree(
        &GameObject::activationVersion,
        [this](GameObject& child) { child.AddComponent<Probe>(&log, "probe"); });
}

TEST_F(GameObjectTest, TheRootsVersionRisesWhenTheTopLevelObjectsChangeOnly) {
    struct Case {
        const char* change;
        std::function<void(GameObject& top, GameObject& child, GameObject& other)> make;
        bool rise;
    };
    // The number covers which objects are at the top level and their order, across all scenes and
    // not for one tree. Changes inside a tree do not count.
    const Case cases[] = {
        {"top-level object made",
         [](GameObject&, GameObject&, GameObject&) { GameObject::Create("new"); }, true},
        {"top-level object destroyed",
         [](GameObject&, GameObject&, GameObject& o) { Object::DestroyImmediate(o); }, true},
        {"child made top-level",
         [](GameObject&, GameObject& c, GameObject&) { c.SetParent(nullptr); }, true},
        {"top-level object given a parent",
         [](GameObject& t, GameObject&, GameObject& o) { o.SetParent(&t); }, true},
        {"top-level objects reordered",
         [](GameObject&, GameObject&, GameObject& o) { o.SetAsFirstSibling(); }, true},
        {"top-level object kept over loads",
         [](GameObject&, GameObject&, GameObject& o) { Object::DontDestroyOnLoad(o); }, true},
        {"scene loaded",
         [this](GameObject&, GameObject&, GameObject&) {
             // Registers a scene with nothing in it, so the rise cannot come from objects the new
             // scene brings along.
             engine.Scenes().Register("Empty", {});
             engine.Scenes().LoadScene("Empty");
             engine.Step();
         },
         true},
        {"children made, reordered, moved and destroyed, a top-level object turned off",
         [](GameObject& t, GameObject& c, GameObject& o) {
             // Each of these steps would move a number kept per tree. The two top-level objects
             // stay the same and in the same order, so this number must not move.
             GameObject& more = t.AddChild("more");
             more.SetAsFirstSibling();
             c.SetParent(&o);
             Object::DestroyImmediate(more);
             t.SetActive(false);
         },
         false},
    };
    for (const Case& c : cases) {
        GameObject& top = GameObject::Create("top");
        GameObject& child = top.AddChild("child");
        GameObject& other = GameObject::Create("other");
        // Read after the setup, since making the two top-level objects raises the number by
        // itself.
        const std::uint64_t before = GameObject::rootsVersion();
        c.make(top, child, other);
        EXPECT_EQ(GameObject::rootsVersion() != before, c.rise) << c.change;
        // A case may have made a new root, freed the child or replaced the scene, so the
        // references above may no longer be valid. The clean-up goes through whatever roots are
        // loaded now.
        for (GameObject* root : engine.LoadedRoots()) Object::DestroyImmediate(*root);
    }
}

TEST_F(GameObjectTest, StructureAndChildrenVersionsRiseWithTheChangesThatMatter) {
    struct Case {
        const char* change;
        std::function<void(GameObject& parent, GameObject& child, GameObject& other)> make;
        // The two flags belong to different scopes: structureVersion is static and shared by all
        // objects, while childrenVersion is read from the parent alone.
        bool structure;
        bool children;
    };
    // The rows show that neither number replaces the other. A new child without added components
    // moves only the children number, as does turning a child off, while disabling a behaviour
    // moves only the structure number.
    const Case cases[] = {
        {"component added to a child",
         [](GameObject&, GameObject& c, GameObject&) { c.AddComponent<Marker>(); }, true, true},
        {"component of a child destroyed",
         [](GameObject&, GameObject& c, GameObject&) {
             Object::DestroyImmediate(*c.GetComponent<Probe>());
         },
         true, true},
        {"child made", [](GameObject& p, GameObject&, GameObject&) { p.AddChild("new"); }, false,
         true},
        {"child destroyed",
         [](GameObject&, GameObject& c, GameObject&) { Object::DestroyImmediate(c); }, true, true},
        {"child moved to another parent",
         [](GameObject&, GameObject& c, GameObject& o) { c.SetParent(&o); }, true, true},
        {"child turned off", [](GameObject&, GameObject& c, GameObject&) { c.SetActive(false); },
         false, true},
        {"children reordered",
         [](GameObject&, GameObject& c, GameObject&) { c.SetAsLastSibling(); }, true, true},
        {"behaviour of a child disabled",
         [](GameObject&, GameObject& c, GameObject&) {
             c.GetComponent<Probe>()->SetEnabled(false);
         },
         true, false},
        {"child renamed and moved",
         [](GameObject&, GameObject& c, GameObject&) {
             // Names and positions count for neither number, so a cache that depends on them
             // cannot rely on these versions.
             c.SetName("renamed");
             c.transform().SetLocalPosition({1, 2, 3});
         },
         false, false},
        {"parent turned off", [](GameObject& p, GameObject&, GameObject&) { p.SetActive(false); },
         false, false},
    };
    for (const Case& c : cases) {
        GameObject& parent = GameObject::Create("parent");
        GameObject& child = parent.AddChild("child");
        child.AddComponent<Probe>(&log, "probe");
        // Without a second child, putting the child last would leave the order as it is, and the
        // reordering case would test nothing.
        parent.AddChild("sibling");
        GameObject& other = GameObject::Create("other");
        // Taken once both trees are complete, so only the change under test can move the numbers.
        const std::uint64_t structure = GameObject::structureVersion();
        const std::uint64_t children = parent.childrenVersion();
        c.make(parent, child, other);
        EXPECT_EQ(GameObject::structureVersion() != structure, c.structure) << c.change;
        EXPECT_EQ(parent.childrenVersion() != children, c.children) << c.change;
        // The child may sit under either object by now, so both are destroyed to leave nothing
        // behind for the next case.
        Object::DestroyImmediate(parent);
        Object::DestroyImmediate(other);
    }
}

}  // namespace
}  // namespace delve::engine
