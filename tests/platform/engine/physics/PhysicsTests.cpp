// Ray casts, sphere overlaps and layer masks against box and sphere colliders.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/scene/GameObject.h"

namespace delve::engine {
namespace {

// Builds small scenes of box and sphere colliders and asks the physics queries about them, with
// expected points worked out by hand. Colliders take their pose from their object's transform, so
// several tests move, scale, turn or reparent objects between queries and expect the next query to
// follow without an engine step. Layer names are static, shared by masks and queries, and are set
// up and cleared around each test. The other cases cover which colliders a query reports, in what
// order, and how it treats edges, triggers and odd input.
constexpr int kBlocks = 8;

class PhysicsTest : public ::testing::Test {
protected:
    // The definitions are static, so the destructor clears them; otherwise names added by one test
    // would still be taken in the next.
    PhysicsTest() { LayerMask::Define(kBlocks, "Blocks"); }
    ~PhysicsTest() override { LayerMask::ClearDefinitions(); }

    // The position is the centre, so a unit box at z 5 has its faces at 4.5 and 5.5. The collider
    // belongs to the new object, and the reference is valid as long as that object lives.
    BoxCollider& Box(const char* name, const Vector3& at, const Vector3& size = Vector3::one(),
                     int layer = 0) {
        GameObject& o = GameObject::Create(name);
        o.SetLayer(layer);
        o.transform().SetPosition(at);
        return o.AddComponent<BoxCollider>(size);
    }
    SphereCollider& Ball(const char* name, const Vector3& at, float radius) {
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition(at);
        return o.AddComponent<SphereCollider>(radius);
    }
    // No collider gives an empty name, the same mark the case table uses for a miss.
    static std::string NameOf(const RaycastHit& hit) {
        return hit.collider ? hit.collider->gameObject().name() : "";
    }

    Engine engine;
};

TEST_F(PhysicsTest, ARayHitsTheNearestColliderItMayLookAt) {
    Box("near", {0, 0, 5});
    // Eight wide, so it covers x from -4 to 4 and stands behind the ball and the turned box as
    // well as behind the near one.
    Box("far", {0, 0, 10}, {8, 4, 1}, kBlocks);
    Ball("ball", {3, 0, 8}, 1.0f).isTrigger = true;
    Box("turned", {-3, 0, 8}).transform().SetRotation(Quaternion::Euler(0, 45, 0));
    const int blocks = LayerMask::GetMask({"Blocks"});
    struct Case {
        const char* what;
        Ray ray;
        float maxDistance;
        int mask;
        TriggerQuery triggers;
        const char* hit;  // "" for none
        Vector3 point;
        Vector3 normal;
    };
    // Serves twice: half the diagonal of a unit box, and each component of a normal at 45 degrees.
    // The turned box's front corner is at z 8 - s2; the ray passes 0.2 to its side, where the
    // slanted face lies 0.2 deeper, hence 8.2 - s2.
    const float s2 = 0.70710677f;
    // The maximum distance is inclusive: 4.4 falls short of the face at 4.5, and 4.5 reaches it. A
    // box the ray starts in is not reported, so that ray goes on to the far one. A zero direction
    // or an empty mask hits nothing.
    const Case cases[] = {
        {"straight on",
         Ray({0, 0, 0}, {0, 0, 1}),
         Physics::kInfinity,
         LayerMask::kAllLayers,
         TriggerQuery::Collide,
         "near",
         {0, 0, 4.5f},
         {0, 0, -1}},
        {"the mask skips the first",
         Ray({0, 0, 0}, {0, 0, 1}),
         Physics::kInfinity,
         blocks,
         TriggerQuery::Collide,
         "far",
         {0, 0, 9.5f},
         {0, 0, -1}},
        {"too short",
         Ray({0, 0, 0}, {0, 0, 1}),
         4.4f,
         LayerMask::kAllLayers,
         TriggerQuery::Collide,
         "",
         {},
         {}},
        {"just long enough",
         Ray({0, 0, 0}, {0, 0, 1}),
         4.5f,
         LayerMask::kAllLayers,
         TriggerQuery::Collide,
         "near",
         {0, 0, 4.5f},
         {0, 0, -1}},
        {"from above",
         Ray({0, 20, 5}, {0, -1, 0}),
         Physics::kInfinity,
         LayerMask::kAllLayers,
         TriggerQuery::Collide,
         "near",
         {0, 0.5f, 5},
         {0, 1, 0}},
        {"a trigger sphere",
         Ray({3, 0, 0}, {0, 0, 1}),
         Physics::kInfinity,
         LayerMask::kAllLayers,
         TriggerQuery::Collide,
         "ball",
         {3, 0, 7},
         {0, 0, -1}},
        {"triggers ignored",
         Ray({3, 0, 0}, {0, 0, 1}),
         Physics::kInfinity,
         LayerMask::kAllLayers,
         TriggerQuery::Ignore,
         "far",
         {3, 0, 9.5f},
         {0, 0, -1}},
        {"a turned box's corner face",
         Ray({-3.2f, 0, 0}, {0, 0, 1}),
         Physics::kInfinity,
         LayerMask::kAllLayers,
         TriggerQuery::Collide,
         "turned",
         {-3.2f, 0, 8.2f - s2},
         {-s2, 0, -s2}},
        {"starting inside passes out",
         Ray({0, 0, 5}, {0, 0, 1}),
         Physics::kInfinity,
         LayerMask::kAllLayers,
         TriggerQuery::Collide,
         "far",
         {0, 0, 9.5f},
         {0, 0, -1}},
        {"pointing away",
         Ray({0, 0, 0}, {0, 0, -1}),
         Physics::kInfinity,
         LayerMask::kAllLayers,
         TriggerQuery::Collide,
         "",
         {},
         {}},
        {"no direction",
         Ray({0, 0, 0}, {0, 0, 0}),
         Physics::kInfinity,
         LayerMask::kAllLayers,
         TriggerQuery::Collide,
         "",
         {},
         {}},
        {"no layer",
         Ray({0, 0, 0}, {0, 0, 1}),
         Physics::kInfinity,
         0,
         TriggerQuery::Collide,
         "",
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        const bool any = Physics::Raycast(c.ray, hit, c.maxDistance, c.mask, c.triggers);
        EXPECT_EQ(any, *c.hit != '\0');
        // The overload without a hit result must agree with the one that fills it.
        EXPECT_EQ(Physics::Raycast(c.ray, c.maxDistance, c.mask, c.triggers), any);
        // A miss has no point or normal to compare; those table entries are placeholders.
        if (!any) continue;
        EXPECT_EQ(NameOf(hit), c.hit);
        EXPECT_TRUE(Vector3::ApproximatelyEqual(hit.point, c.point, 1e-4f));
        EXPECT_TRUE(Vector3::ApproximatelyEqual(hit.normal, c.normal, 1e-4f));
        // Distance is in world units from the ray's origin.
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.ray.origin, c.point), 1e-4f);
    }
}

TEST_F(PhysicsTest, CollidersFollowTheirObjectsAndLeaveWhenDisabled) {
    GameObject& parent = GameObject::Create("container");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = parent.AddChild("block");
    child.transform().SetLocalPosition({0, 0, 5});  // world (10, 0, 10), 2 units wide
    BoxCollider& box = child.AddComponent<BoxCollider>();
    const Ray ray({10, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    // The parent's scale doubles the local offset 5 to 10 and the box to 2 units, so its near face
    // is at 10 - 1 = 9.
    EXPECT_FLOAT_EQ(hit.point.z, 9.0f);
    parent.transform().SetPosition({10, 0, 2});  // moved this frame: the next query sees it
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_FLOAT_EQ(hit.point.z, 11.0f);
    box.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray));
    box.SetEnabled(true);
    // Deactivating the parent takes out the child's collider, though neither the child nor the
    // component was switched off itself.
    parent.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray));
    parent.SetActive(true);
    EXPECT_TRUE(Physics::Raycast(ray));
    // The box reference is dead from here on.
    Object::DestroyImmediate(child);
    EXPECT_FALSE(Physics::Raycast(ray));
}

// Colliders keep their world pose between queries; each change that moves the volume is seen by
// the next query, after a query that read the pose before it.
TEST_F(PhysicsTest, AColliderKeptPoseFollowsItsCentreItsParentsAndANewParent) {
    GameObject& parent = GameObject::Create("container");
    GameObject& child = parent.AddChild("block");
    child.transform().SetLocalPosition({0, 0, 10});
    BoxCollider& box = child.AddComponent<BoxCollider>();
    // The sphere's centre is an offset in local space, so the parent's scale stretches it too.
    SphereCollider& ball = child.AddComponent<SphereCollider>(0.5f, Vector3{0, 3, 0});
    GameObject& other = GameObject::Create("other");
    other.transform().SetPosition({0, 0, 20});
    struct Case {
        const char* change;
        std::function<void()> make;
        Vector3 boxCenter;
        Vector3 ballCenter;
    };
    // The changes build on each other, so the order of rows matters. After the scaling, the parent
    // at (0, 1, 0) with scale 2 puts the child at (0, 1, 20); the box offset (1, 0, 0) becomes 2
    // and the ball offset 4 becomes 8, which gives (2, 1, 20) and (0, 9, 20). In the last row the
    // local place (0, 0, 10) is kept under an unscaled parent at z 20, so the child lands at z 30.
    const Case cases[] = {
        {"as placed", [] {}, {0, 0, 10}, {0, 3, 10}},
        {"centres moved",
         [&] {
             box.center = {1, 0, 0};
             ball.center = {0, 4, 0};
         },
         {1, 0, 10},
         {0, 4, 10}},
        {"parent moved",
         [&] {
             parent.transform().SetPosition({0, 1, 0});
         },
         {1, 1, 10},
         {0, 5, 10}},
        {"parent scaled",
         [&] {
             parent.transform().SetLocalScale({2, 2, 2});
         },
         {2, 1, 20},
         {0, 9, 20}},
        {"moved under another parent keeping its local place",
         [&] { child.SetParent(&other, false); },
         {1, 0, 30},
         {0, 4, 30}},
    };
    for (const Case& c : cases) {
        c.make();
        EXPECT_TRUE(Vector3::ApproximatelyEqual(box.bounds().center, c.boxCenter, 1e-4f))
            << c.change;
        EXPECT_TRUE(Vector3::ApproximatelyEqual(ball.worldCenter(), c.ballCenter, 1e-4f))
            << c.change;
        // A sphere this small at the expected centre finds the box only if the overlap query works
        // from the new pose. It also reads that pose just before the next change.
        const std::vector<Collider*> near = Physics::OverlapSphere(c.boxCenter, 0.01f);
        EXPECT_NE(std::find(near.begin(), near.end(), &box), near.end()) << c.change;
    }
}

// A box keeps what queries read of it (its world box, its bounds, its turn); each change to its
// size, centre, turn or scale, on it or a parent, is seen by the next query of every kind.
TEST_F(PhysicsTest, ABoxKeptShapeFollowsItsSizeItsTurnAndItsScale) {
    GameObject& parent = GameObject::Create("container");
    GameObject& child = parent.AddChild("block");
    child.transform().SetLocalPosition({0, 0, 10});
    BoxCollider& box = child.AddComponent<BoxCollider>(Vector3{2, 2, 2});
    struct Case {
        const char* change;
        std::function<void()> make;
        Vector3 boundsCenter;
        // Half the size along each world axis, so a quarter turn swaps the x and z values.
        Vector3 extents;
        // From (0, 0, 0) straight ahead: where the ray meets the box.
        float rayDistance;
        // The nearest point of the box to (5, 0, 10).
        Vector3 closestToSide;
    };
    // Each row starts from the state the one before it left. Turning the 4 by 2 by 6 box swaps its
    // half sizes to (3, 1, 2), so the ray meets it at 10 - 2 = 8. Moving the local centre by 1
    // along x then shifts it to world z 9, and the hit to 7. Mirroring puts it behind the ray, and
    // a box of size zero at x 0.5 lies beside it; -1 marks both misses.
    const Case cases[] = {
        {"as placed", [] {}, {0, 0, 10}, {1, 1, 1}, 9.0f, {1, 0, 10}},
        {"grown along x and z", [&] { box.size = {4, 2, 6}; }, {0, 0, 10}, {2, 1, 3}, 7.0f,
         {2, 0, 10}},
        {"turned a quarter about y",
         [&] { child.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0)); },
         {0, 0, 10},
         {3, 1, 2},
         8.0f,
         {3, 0, 10}},
        {"centre moved while turned: local x is world -z",
         [&] { box.center = {1, 0, 0}; },
         {0, 0, 9},
         {3, 1, 2},
         7.0f,
         {3, 0, 10}},
        {"turn taken back", [&] { child.transform().SetLocalRotation(Quaternion::identity()); },
         {1, 0, 10}, {2, 1, 3}, 7.0f, {3, 0, 10}},
        {"parent mirrored along z: sizes stay positive",
         [&] { parent.transform().SetLocalScale({1, 1, -1}); },
         {1, 0, -10},
         {2, 1, 3},
         -1.0f,
         {3, 0, -7}},
        {"parent halved", [&] { parent.transform().SetLocalScale({0.5f, 0.5f, 0.5f}); },
         {0.5f, 0, 5}, {1, 0.5f, 1.5f}, 3.5f, {1.5f, 0, 6.5f}},
        {"shrunk to a point", [&] { box.size = Vector3::zero(); }, {0.5f, 0, 5}, {0, 0, 0}, -1.0f,
         {0.5f, 0, 5}},
    };
    const Vector3 side{5, 0, 10};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Every kind of query reads the kept shape before the next change.
        c.make();
        // Bounds, ray, closest point and overlap are read in turn, so a value left over from the
        // previous row would show in whichever query still uses it.
        const Bounds b = box.bounds();
        EXPECT_TRUE(Vector3::ApproximatelyEqual(b.center, c.boundsCenter, 1e-4f));
        EXPECT_TRUE(Vector3::ApproximatelyEqual(b.extents, c.extents, 1e-4f));
        RaycastHit hit;
        const bool struck = Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit);
        if (c.rayDistance < 0.0f) {
            EXPECT_FALSE(struck);
        } else {
            // Stops the test on a miss, since the distance below would mean nothing.
            ASSERT_TRUE(struck);
            EXPECT_NEAR(hit.distance, c.rayDistance, 1e-4f);
        }
        const Vector3 closest = box.ClosestPoint(side);
        EXPECT_TRUE(Vector3::ApproximatelyEqual(closest, c.closestToSide, 1e-4f));
        // The two overlaps bracket this distance: a sphere slightly larger must find the box and
        // one slightly smaller must not. In the mirrored row it is the length of (2, 0, 17), about
        // 17.1. The box shrunk to a point must still be found.
        const float reach = (closest - side).magnitude();
        std::vector<Collider*> found;
        std::vector<float> distances;
        Physics::OverlapSphereWithDistances(side, reach + 1e-3f, LayerMask::kAllLayers,
                                            TriggerQuery::Collide, found, distances);
        EXPECT_EQ(found, std::vector<Collider*>{&box});
        EXPECT_FALSE(Physics::CheckSphere(side, reach - 1e-3f));
    }
}

TEST_F(PhysicsTest, RaycastAllListsEveryColliderOnTheWayNearestFirst) {
    // Creation order is c, a, b, so the expected a, b, c can only come from sorting by distance.
    // The near face of this box is at 8.5, inside the limit of 9 although its centre is right on
    // it.
    Box("c", {0, 0, 9});
    Box("a", {0, 0, 3});
    Ball("b", {0, 0, 6}, 0.5f);
    Box("off", {5, 0, 6});
    std::vector<std::string> names;
    for (const RaycastHit& h : Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 9.0f)) {
        names.push_back(NameOf(h));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(PhysicsTest, ASphereOverlapFillsTheCallersBufferInColliderOrder) {
    Box("right", {1, 0, 0}, Vector3::one(), kBlocks);     // face at x 0.5
    Box("left", {-1.4f, 0, 0}, Vector3::one(), kBlocks);  // face at x -0.9: touches radius 0.9
    Ball("up", {0, 2, 0}, 1.2f);                          // 0.8 away from the centre
    Box("far", {0, 0, 3}, Vector3::one(), kBlocks);
    Box("corner", {1.5f, 1.5f, 0});  // nearest corner at (1, 1): 1.41 away
    std::array<Collider*, 8> buffer{};
    // Reads just the first n entries, because a query that finds less than the buffer holds leaves
    // the rest without a result of its own. The query runs as the argument, so the buffer is
    // filled before this reads it.
    const auto names = [&](int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i)
            out.push_back(buffer[static_cast<std::size_t>(i)]->gameObject().name());
        return out;
    };
    // Results come in the order the colliders were made, not by distance: the left box at 0.9
    // precedes the ball at 0.8. Touching the sphere's surface counts as overlapping.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 0.9f, buffer)),
              (std::vector<std::string>{"right", "left", "up"}));
    // The ball is on layer 0, so the mask drops it.
    EXPECT_EQ(
        names(Physics::OverlapSphere({0, 0, 0}, 0.9f, buffer, LayerMask::GetMask({"Blocks"}))),
        (std::vector<std::string>{"right", "left"}));
    // A short buffer takes the first ones only.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.9f, std::span<Collider*>(buffer.data(), 1)), 1);
    // The count returned is what was stored, 1, not the three colliders that overlap.
    EXPECT_EQ(buffer[0]->gameObject().name(), "right");
    // The wider sphere adds the corner box at 1.41; the far box begins at 2.5 and stays out.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.5f).size(), 4u);
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 3}, 0.1f));
    // The box around this point is on the blocks layer, and a mask of layer 0 does not see it.
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 3}, 0.1f, LayerMask::MaskOf(0)));
    EXPECT_FALSE(Physics::CheckSphere({0, -5, 0}, 1.0f));
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 0}, -1.0f));  // a negative radius holds nothing

    // With distances: the same colliders in the same order, each with its closest point's
    // squared distance, appended after what the lists held.
    for (const float radius : {0.9f, 1.5f, 10.0f, 0.0f, -1.0f, NAN}) {
        for (const int mask : {LayerMask::kAllLayers, LayerMask::GetMask({"Blocks"})}) {
            // One dummy entry in each list shows that results are appended and not written over;
            // this is why the results are read from i + 1.
            std::vector<Collider*> found{nullptr};
            std::vector<float> distances{-1.0f};
            Physics::OverlapSphereWithDistances({0, 0, 0}, radius, mask, TriggerQuery::Collide,
                                                found, distances);
            const std::vector<Collider*> plain = Physics::OverlapSphere({0, 0, 0}, radius, mask);
            // Sizes are asserted because the loop below indexes both lists by them.
            ASSERT_EQ(found.size(), plain.size() + 1) << radius;
            ASSERT_EQ(distances.size(), found.size()) << radius;
            for (std::size_t i = 0; i < plain.size(); ++i) {
                EXPECT_EQ(found[i + 1], plain[i]) << radius;
                // Compared exactly, without a tolerance: the distance handed out has to be the
                // very value ClosestPoint leads to. It is squared, so the ball at 0.8 gives about
                // 0.64.
                EXPECT_EQ(distances[i + 1], plain[i]->ClosestPoint({0, 0, 0}).sqrMagnitude())
                    << radius;
            }
        }
    }
}

TEST_F(PhysicsTest, LayersAreNamedOnceEach) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Blocks"), kBlocks);
    EXPECT_TRUE(LayerMask::Define(9, "Swipeable"));
    // Repeating the same pair succeeds, so setup code may run twice.
    EXPECT_TRUE(LayerMask::Define(9, "Swipeable"));
    EXPECT_FALSE(LayerMask::Define(10, "Blocks"));  // taken by another layer
    // Layer 0 already has the name Default, and a named layer does not take another.
    EXPECT_FALSE(LayerMask::Define(0, "Ground"));
    // Layers run from 0 to 31, one for each bit of a 32-bit mask.
    EXPECT_FALSE(LayerMask::Define(32, "Outside"));
    EXPECT_FALSE(LayerMask::Define(11, ""));
    // The unknown name adds no bit and does not spoil the rest: 256 | 512 = 768.
    EXPECT_EQ(LayerMask::GetMask({"Blocks", "Swipeable", "Nothing"}), (1 << 8) | (1 << 9));
    EXPECT_EQ(LayerMask::LayerToName(9), "Swipeable");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // Layer 31 is the sign bit of the mask, so a check that expects the masked value to be greater
    // than zero would miss it.
    EXPECT_TRUE(LayerMask::Contains(LayerMask::kAllLayers, 31));
    // The value for an unknown name is -1 because 0 is a real layer.
    EXPECT_EQ(LayerMask::NameToLayer("Unknown"), -1);
}

}  // namespace
}  // namespace delve::engine
