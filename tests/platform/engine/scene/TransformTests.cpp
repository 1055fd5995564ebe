// Local and world space through chains of parents, and the rotation maths under them.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "tests/support/SameBits.h"

namespace delve::engine {
namespace {

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected) {
    // The tolerance takes up the rounding of the trigonometry behind the rotations. On failure
    // both vectors are printed, which a bare boolean would not do.
    if (Vector3::ApproximatelyEqual(actual, expected, 1e-4f)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

// Builds a chain of three whose levels differ in kind: the root is moved and turned, `mid` is
// moved and scaled unevenly, and `leaf` is moved and turned. `engine` comes first because members
// are initialised in order and the objects are created while it exists. The tests' expected
// numbers rest on these poses.
class TransformTest : public ::testing::Test {
protected:
    TransformTest()
        : root(GameObject::Create("root")), mid(root.AddChild("mid")), leaf(mid.AddChild("leaf")) {
        root.transform().SetLocalPosition({10, 0, 0});
        root.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
        mid.transform().SetLocalPosition({0, 0, 2});
        mid.transform().SetLocalScale({2, 3, 4});
        leaf.transform().SetLocalPosition({1, 1, 1});
        leaf.transform().SetLocalRotation(Quaternion::Euler(90, 0, 0));
    }

    Engine engine;
    GameObject& root;
    GameObject& mid;
    GameObject& leaf;
};

TEST_F(TransformTest, WorldValuesComposeThroughTheParents) {
    // Turning 90 degrees about y sends +z to +x and +x to -z.
    EXPECT_TRUE(Near(mid.transform().position(), {12, 0, 0}));
    // leaf: (1,1,1) scaled by (2,3,4) = (2,3,4), turned = (4,3,-2), moved by mid.
    EXPECT_TRUE(Near(leaf.transform().position(), {16, 3, -2}));
    // The three calls differ in what they apply. For (1,0,0), scaling gives (2,0,0) and the root's
    // turn (0,0,-2). A point also gets mid's position, giving (12,0,-2); a vector stops at
    // (0,0,-2); a direction skips the scale as well and keeps its length, giving (0,0,-1).
    EXPECT_TRUE(Near(mid.transform().TransformPoint({1, 0, 0}), {12, 0, -2}));
    EXPECT_TRUE(Near(mid.transform().TransformVector({1, 0, 0}), {0, 0, -2}));
    EXPECT_TRUE(Near(mid.transform().TransformDirection({1, 0, 0}), {0, 0, -1}));
    EXPECT_TRUE(Near(mid.transform().lossyScale(), {2, 3, 4}));
    EXPECT_TRUE(Near(root.transform().forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(root.transform().right(), {0, 0, -1}));
}

TEST_F(TransformTest, InverseTransformsUndoTheForwardOnes) {
    for (const Vector3 p : {Vector3{0, 0, 0}, Vector3{1, -2, 3}, Vector3{-7.5f, 0.25f, 100}}) {
        // Leaf's chain holds two turns with an uneven scale between them, so the round trip
        // succeeds only if the levels are undone in the opposite order.
        EXPECT_TRUE(
            Near(leaf.transform().InverseTransformPoint(leaf.transform().TransformPoint(p)), p));
        EXPECT_TRUE(
            Near(leaf.transform().InverseTransformVector(leaf.transform().TransformVector(p)), p));
        EXPECT_TRUE(Near(
            leaf.transform().InverseTransformDirection(leaf.transform().TransformDirection(p)), p));
    }
    // A flat axis cannot be inverted: it maps to 0 instead of dividing by zero.
    mid.transform().SetLocalScale({0, 1, 1});
    // Taking off the root's position gives (2,5,1), undoing its turn (-1,5,2), and taking off
    // mid's position (-1,5,0). The x of -1 would then be divided by the scale of 0.
    const Vector3 back = mid.transform().InverseTransformPoint({12, 5, 1});
    EXPECT_EQ(back.x, 0.0f);
    EXPECT_TRUE(std::isfinite(back.y) && std::isfinite(back.z));
}

TEST_F(TransformTest, SettingWorldValuesSolvesForTheLocalOnes) {
    // The local position has to be solved through both parents: (-10,0,0) from the root, (0,0,-10)
    // with its turn undone, (0,0,-12) from mid, and (0,0,-3) after dividing by mid's scale.
    leaf.transform().SetPosition({0, 0, 0});
    EXPECT_TRUE(Near(leaf.transform().position(), {0, 0, 0}));
    // To face along the world axes, the local rotation must cancel the root's 90 degrees about y.
    leaf.transform().SetRotation(Quaternion::identity());
    EXPECT_TRUE(Near(leaf.transform().forward(), {0, 0, 1}));
    // LookAt takes a point in the world, not a direction, hence the leaf's own position is added
    // to the offset.
    leaf.transform().LookAt(leaf.transform().position() + Vector3{0, 0, -5});
    EXPECT_TRUE(Near(leaf.transform().forward(), {0, 0, -1}));
    // The step is taken along the world's x axis. The leaf faces -z here, so a step along its own
    // right would have gone to -x.
    leaf.transform().Translate({1, 0, 0});
    EXPECT_TRUE(Near(leaf.transform().position(), {1, 0, 0}));
}

// The world values as a walk up the chain computes them, without anything kept.
Vector3 WalkedPoint(const Transform& t, const Vector3& point) {
    // Scale first, then turn, then move, and the result is a point in the parent's space for the
    // next level up. The tests compare bits, so even a regrouping that is equal on paper could
    // round differently and break them.
    const Vector3 inParent =
        t.localPosition() + t.localRotation() * Vector3::Scale(t.localScale(), point);
    const Transform* p = t.parent();
    return p ? WalkedPoint(*p, inParent) : inParent;
}

// A transform's position is a point in its parent's space, so its own turn and scale play no part;
// only the levels above are applied.
Vector3 WalkedPosition(const Transform& t) {
    const Transform* p = t.parent();
    return p ? WalkedPoint(*p, t.localPosition()) : t.localPosition();
}

// The parent's rotation stands on the left because it is applied after the local one. Quaternion
// products do not commute, so swapping the two gives another rotation.
Quaternion WalkedRotation(const Transform& t) {
    const Transform* p = t.parent();
    return p ? WalkedRotation(*p) * t.localRotation() : t.localRotation();
}

// Multiplies the scales axis by axis and leaves the turns between the levels out of account.
Vector3 WalkedScale(const Transform& t) {
    const Transform* p = t.parent();
    return p ? Vector3::Scale(WalkedScale(*p), t.localScale()) : t.localScale();
}

Vector3 WalkedInverse(const Transform& t, const Vector3& point) {
    const Transform* p = t.parent();
    // Recurses before doing its own work, so the topmost level is undone first and the point comes
    // down into this transform's parent space.
    const Vector3 inParent = p ? WalkedInverse(*p, point) : point;
    // The reverse of WalkedPoint's steps: take off the move, undo the turn, and last divide by the
    // scale.
    const Vector3 turned = Quaternion::Inverse(t.localRotation()) * (inParent - t.localPosition());
    const Vector3 s = t.localScale();
    return {s.x == 0 ? 0 : turned.x / s.x, s.y == 0 ? 0 : turned.y / s.y,
            s.z == 0 ? 0 : turned.z / s.z};
}

using delve::testing::SameBits;

// Every kept world value is read before each change, so that a change that fails to reach a
// transform leaves it answering from before.
TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeAboveThemExactly) {
    GameObject& other = GameObject::Create("other");
    other.transform().SetLocalPosition({-3, 4, 0.5f});
    other.transform().SetLocalRotation(Quaternion::Euler(30, 0, 10));
    other.transform().SetLocalScale({0.5f, 0.5f, 2});
    // A fourth level that none of the cases moves directly, so its world values change only
    // through the levels above it.
    GameObject& twig = leaf.AddChild("twig");
    twig.transform().SetLocalPosition({0.3f, -0.7f, 1.1f});
    const Vector3 probe{3.25f, -1.5f, 7};

    struct Case {
        const char* change;
        std::function<void()> make;
    };
    // The cases run in order, and each starts from the state the last one left. "leaf back under
    // mid" needs the case before it, and "the same value written again" repeats what the first
    // case set, so reordering them changes what is tested.
    const Case cases[] = {
        {"root moved",
         [&] {
             root.transform().SetLocalPosition({1, 2, 3});
         }},
        {"root turned", [&] { root.transform().SetLocalRotation(Quaternion::Euler(10, 20, 30)); }},
        {"mid scaled",
         [&] {
             mid.transform().SetLocalScale({1.5f, 0.25f, 3});
         }},
        {"leaf placed in world space",
         [&] {
             leaf.transform().SetPosition({5, 5, 5});
         }},
        {"mid turned in world space",
         [&] { mid.transform().SetRotation(Quaternion::Euler(0, -45, 0)); }},
        {"mid moved under another root keeping its pose", [&] { mid.SetParent(&other); }},
        {"the new root moved",
         [&] {
             other.transform().Translate({0, -2, 0});
         }},
        {"mid moved back keeping its local values", [&] { mid.SetParent(&root, false); }},
        {"leaf made a root", [&] { leaf.SetParent(nullptr); }},
        {"leaf back under mid", [&] { leaf.SetParent(&mid); }},
        {"mid turned off and moved",
         [&] {
             // Being inactive must not stop a transform from noticing changes: the world values
             // are checked while mid is off and again after it is turned on.
             mid.SetActive(false);
             mid.transform().SetLocalPosition({0, 9, 0});
         }},
        {"mid turned on", [&] { mid.SetActive(true); }},
        {"the same value written again",
         [&] {
             root.transform().SetLocalPosition({1, 2, 3});
         }},
        {"a child made under a kept parent", [&] { twig.AddChild("bud"); }},
        {"leaf turned, read, and turned back to no turn",
         [&] {
             // The loop reads only between cases, so this one does its own read in the middle.
             // Without it, nothing worked out from the 90 degree turn would be kept, and going
             // back to no turn would have nothing to invalidate.
             leaf.transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
             (void)leaf.transform().InverseTransformPoint(probe);
             leaf.transform().SetLocalRotation(Quaternion::identity());
         }},
    };
    for (const Case& c : cases) {
        // Reads the position and an inverse mapping of all five objects, including those the next
        // change does not touch.
        for (GameObject* o : {&root, &mid, &leaf, &twig, &other}) {
            (void)o->transform().position();
            (void)o->transform().InverseTransformPoint(probe);
        }
        c.make();
        for (GameObject* o : {&root, &mid, &leaf, &twig, &other}) {
            const Transform& t = o->transform();
            // The label names the change that went unnoticed, and the object's name tells how far
            // down the chain it failed to reach.
            EXPECT_TRUE(SameBits(t.position(), WalkedPosition(t))) << c.change << ": " << o->name();
            EXPECT_EQ(t.rotation(), WalkedRotation(t)) << c.change << ": " << o->name();
            EXPECT_TRUE(SameBits(t.lossyScale(), WalkedScale(t))) << c.change << ": " << o->name();
            EXPECT_TRUE(SameBits(t.InverseTransformPoint(probe), WalkedInverse(t, probe)))
                << c.change << ": " << o->name();
        }
    }
    // The bud was made by one of the cases and is not among the five objects of the loop, so it is
    // checked on its own, after the later turns of the leaf above it.
    GameObject* bud = twig.Find("bud");
    ASSERT_NE(bud, nullptr);
    EXPECT_TRUE(SameBits(bud->transform().position(), WalkedPosition(bud->transform())));
}

// Points mapped both ways through unturned transforms come out with the very bits of the full
// computation, zeros' signs included (the sign of a zero decides an angle taken from it later).
TEST_F(TransformTest, PointsOfUnturnedTransformsKeepEveryBitBothWays) {
    GameObject& plain = GameObject::Create("plain");
    GameObject& under = plain.AddChild("under");
    // The x of -0 matters when it is subtracted: -0 minus +0 stays -0, but -0 minus -0 gives +0.
    // Skipping the subtraction because the position compares equal to zero could therefore flip a
    // sign.
    under.transform().SetLocalPosition({-0.0f, 0.0f, 2});
    const Vector3 probes[] = {{0, 0, 0},         {-0.0f, 0.0f, -0.0f}, {-0.0f, -0.0f, 1},
                              {1, -0.0f, -0.0f}, {-3, 0.0f, 0.0f},     {0.5f, -2, -0.0f}};
    for (const Vector3& probe : probes) {
        for (const GameObject* o : {&plain, &under}) {
            const Vector3 got = o->transform().InverseTransformPoint(probe);
            const Vector3 walked = WalkedInverse(o->transform(), probe);
            // An ordinary comparison holds 0 and -0 to be equal, so the sign bits are compared
            // outright, one axis at a time to show which one is off.
            EXPECT_EQ(std::signbit(got.x), std::signbit(walked.x)) << o->name();
            EXPECT_EQ(std::signbit(got.y), std::signbit(walked.y)) << o->name();
            EXPECT_EQ(std::signbit(got.z), std::signbit(walked.z)) << o->name();
            EXPECT_TRUE(SameBits(got, walked)) << o->name();
            EXPECT_TRUE(
                SameBits(o->transform().TransformPoint(probe), WalkedPoint(o->transform(), probe)))
                << o->name();
        }
    }
}

// A chain whose every level sits at its parent's origin, unturned and unscaled, leaves points as
// they are; each change below is made after every level answered (and kept what it knew), and
// afterwards every level answers as the walk does, to the bit.
TEST_F(TransformTest, ChainsThatLeavePointsAsTheyAreFollowEveryChange) {
    // All three keep the pose they are created with, which is the case where a point can pass
    // through unchanged.
    GameObject& base = GameObject::Create("base");
    GameObject& arm = base.AddChild("arm");
    GameObject& hand = arm.AddChild("hand");
    GameObject& away = GameObject::Create("away");
    away.transform().SetLocalPosition({3, 0, 0});
    // The infinite x is there because turning multiplies it by the zeros of the unturned rotation,
    // and 0 times infinity is NaN. Handing such a point back as it came would not match the walk.
    const Vector3 probes[] = {{1.5f, -2, 3}, {0, 0, 0}, {-0.0f, 0, 7}, {INFINITY, 1, 2}};
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    // Each change works on what the earlier ones left behind, and most are undone by a later one,
    // so the chain has to both lose and regain the property of leaving points alone.
    const Change changes[] = {
        {"nothing", [] {}},
        {"the base moved off the origin",
         [&] {
             base.transform().SetLocalPosition({0.25f, 0, 0});
         }},
        {"the base back at the origin",
         [&] {
             base.transform().SetLocalPosition({0, 0, 0});
         }},
        {"the arm at -0",
         [&] {
             // -0 compares equal to 0, yet subtracting it can give a zero of the other sign, so
             // this counts as a change although == sees none.
             arm.transform().SetLocalPosition({-0.0f, 0, 0});
         }},
        {"the arm turned",
         [&] {
             // Puts the position back to +0 first, so that the turn is the only thing left that
             // sets the arm apart.
             arm.transform().SetLocalPosition({0, 0, 0});
             arm.transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
         }},
        {"the arm turned back", [&] { arm.transform().SetLocalRotation(Quaternion::identity()); }},
        {"the hand scaled",
         [&] {
             hand.transform().SetLocalScale({2, 1, 1});
         }},
        {"the hand scaled back",
         [&] {
             hand.transform().SetLocalScale({1, 1, 1});
         }},
        {"the base put under a moved root", [&] { base.SetParent(&away, false); }},
        {"the base a root again", [&] { base.SetParent(nullptr, false); }},
        {"the hand moved out from under the arm", [&] { hand.SetParent(&away, false); }},
    };
    for (const Change& c : changes) {
        // Asks every level beforehand, so that each has an answer kept which the change must make
        // stale.
        for (const GameObject* o : {&base, &arm, &hand}) {
            for (const Vector3& p : probes) (void)o->transform().InverseTransformPoint(p);
        }
        c.make();
        for (const GameObject* o : {&base, &arm, &hand}) {
            for (const Vector3& p : probes) {
                EXPECT_TRUE(SameBits(o->transform().InverseTransformPoint(p),
                                     WalkedInverse(o->transform(), p)))
                    << c.name << ": " << o->name();
            }
        }
    }
}

// A chain longer than the walk handles in one piece, turned, scaled and moved at every level, asked
// about points in turns (each question finds the answers kept by the one before) and changed at
// several heights in between: every answer is the walk's, to the bit.
TEST_F(TransformTest, LongChainsMapPointsBothWaysAsTheWalkDoes) {
    std::vector<GameObject*> chain{&GameObject::Create("top")};
    // Starts at 1 because the top is already in the list: 45 levels in all, with index 44 the
    // deepest.
    for (int i = 1; i < 45; ++i) chain.push_back(&chain.back()->AddChild("level"));
    for (std::size_t i = 0; i < chain.size(); ++i) {
        Transform& t = chain[i]->transform();
        const float f = static_cast<float>(i);
        // Mixes plain and awkward positions: x is -0 at levels 3, 10, 17 and so on, and z is 0 at
        // every third level.
        t.SetLocalPosition({i % 7 == 3 ? -0.0f : 0.5f * f - 3, 0.25f, i % 3 == 0 ? 0.0f : -1.5f});
        // Only levels 1, 5, 9 and so on are turned and 2, 7, 12 and so on scaled, so turned and
        // unturned stretches alternate. Level 17 meets all three conditions: a -0 in x, a turn and
        // a scale.
        if (i % 4 == 1) t.SetLocalRotation(Quaternion::Euler(3 * f, -7, f));
        if (i % 5 == 2) t.SetLocalScale({1.25f, 0.8f, 1});
    }
    // The same point comes twice in a row and again after a different one, so an answer kept for
    // one point must be reused or replaced correctly.
    const Vector3 points[] = {{1, 2, 0},     {1, 2, 0},         {-4.5f, 0, 0}, {1, 2, 0},
                              {0, -0.0f, 3}, {-0.0f, 0.25f, 0}, {0, 0, 0}};
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"nothing", [] {}},
        {"the top moved",
         [&] {
             chain[0]->transform().SetLocalPosition({9, -1, 2});
         }},
        {"a level past the first piece turned",
         [&] { chain[36]->transform().SetLocalRotation(Quaternion::Euler(0, 45, 0)); }},
        {"a level in the first piece scaled",
         [&] {
             chain[40]->transform().SetLocalScale({2, 2, 0.5f});
         }},
        {"the deepest level placed in world space",
         [&] {
             // Solving for the local position goes through the 44 levels above, so it relies on
             // the inverse mapping that the earlier changes have affected.
             chain.back()->transform().SetPosition({1, 1, 1});
         }},
        {"a turned level turned back to none",
         [&] { chain[5]->transform().SetLocalRotation(Quaternion::identity()); }},
    };
    for (const Change& c : changes) {
        // No separate read is needed before a change: the questions of the previous round have
        // already left their answers behind, starting with the round that changes nothing.
        c.make();
        for (const Vector3& p : points) {
            // Asks the deepest level, then one near the middle, then the deepest's parent, so
            // consecutive questions share only part of the chain.
            for (const std::size_t i : {chain.size() - 1, std::size_t{20}, chain.size() - 2}) {
                const Transform& t = chain[i]->transform();
                EXPECT_TRUE(SameBits(t.InverseTransformPoint(p), WalkedInverse(t, p)))
                    << c.name << ": level " << i;
                EXPECT_TRUE(SameBits(t.TransformPoint(p), WalkedPoint(t, p)))
                    << c.name << ": level " << i;
                EXPECT_TRUE(SameBits(t.position(), WalkedPosition(t))) << c.name << ": level " << i;
            }
        }
    }
}

TEST_F(TransformTest, APoseStampChangesWithThePoseOnly) {
    const std::uint64_t before = leaf.transform().poseStamp();
    EXPECT_EQ(leaf.transform().poseStamp(), before);
    // Neither switching a parent off nor writing back the value already there alters the pose, so
    // the stamp must hold still. Code that compares stamps would otherwise redo its work for
    // nothing.
    mid.SetActive(false);
    leaf.transform().SetLocalPosition(leaf.transform().localPosition());
    EXPECT_EQ(leaf.transform().poseStamp(), before);
    // The change is made two levels up, so the leaf's stamp must cover the whole chain above it
    // and not just its own local values.
    root.transform().SetLocalScale({1, 1, 2});
    const std::uint64_t moved = leaf.transform().poseStamp();
    EXPECT_NE(moved, before);
    // No other transform ever shows the same stamp.
    EXPECT_NE(mid.transform().poseStamp(), moved);
    EXPECT_NE(root.transform().poseStamp(), moved);
}

// Turning by a rotation with no vector part gives the full formula's bits, whatever the signs of
// zeros and the infinities and NaNs among the values.
TEST(QuaternionTest, TurningByNoTurnGivesTheFormulasBits) {
    // The usual expansion of q v q* for a unit quaternion: with u the vector part and t = 2(u x
    // v), the result is v + w t + u x t. It is written out here so that the operator is measured
    // against something with no special case.
    const auto formula = [](const Quaternion& q, const Vector3& v) {
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    };
    // Comparing bits tells 0 from -0, which == on floats does not.
    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    const float inf = INFINITY;
    // The scalar part varies because it still matters when the vector part is zero: t is then 0
    // for finite input, and 0 times an infinite w is NaN. The last entry has a tiny but real
    // vector part and must not be taken for no turn.
    const Quaternion turns[] = {{0, 0, 0, 1},   {-0.0f, 0, -0.0f, 1}, {-0.0f, -0.0f, -0.0f, 1},
                                {0, 0, 0, 2},   {0, 0, 0, -1},        {0, 0, 0, inf},
                                {0, 0, 0, NAN}, {0, 0, 1e-30f, 1}};
    // 1e-40f is below the smallest normal float, so it would be lost if subnormals were flushed to
    // zero.
    const float values[] = {0.0f, -0.0f, 1.5f, -3.0f, 1e-40f, inf, -inf, NAN};
    for (const Quaternion& q : turns) {
        for (const float a : values) {
            for (const float b : values) {
                // The third axis uses a shorter list to limit the work: 8 rotations times 8 * 8 *
                // 5 vectors make 2560 products.
                for (const float c : {0.0f, -0.0f, 2.0f, inf, NAN}) {
                    const Vector3 v{a, b, c};
                    const Vector3 got = q * v;
                    const Vector3 want = formula(q, v);
                    for (const auto& [g, w] : {std::pair{got.x, want.x}, std::pair{got.y, want.y},
                                               std::pair{got.z, want.z}}) {
                        // A NaN has many bit patterns, and which one comes out can depend on the
                        // order of operations, so only its being NaN is compared.
                        if (std::isnan(w)) {
                            EXPECT_TRUE(std::isnan(g));
                        } else {
                            EXPECT_EQ(bits(g), bits(w))
                                << "q (" << q.x << ", " << q.y << ", " << q.z << ", " << q.w
                                << ") v (" << a << ", " << b << ", " << c << ")";
                        }
                    }
                }
            }
        }
    }
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    // All angles lie between 0 and 360, with x short of 90, so they can be compared directly with
    // what eulerAngles returns: 350 has to come back as 350, not as -10.
    for (const Vector3 e : {Vector3{0, 0, 0}, Vector3{30, 45, 60}, Vector3{10, 200, 350},
                            Vector3{80, 0, 0}, Vector3{0, 270, 15}}) {
        const Quaternion q = Quaternion::Euler(e);
        EXPECT_TRUE(Quaternion::ApproximatelyEqual(Quaternion::Euler(q.eulerAngles()), q))
            << e.x << " " << e.y << " " << e.z;
        EXPECT_TRUE(Near(q.eulerAngles(), e)) << e.x << " " << e.y << " " << e.z;
    }
    // Straight up: the decomposition is not unique, but it still gives the same rotation.
    const Quaternion up = Quaternion::Euler(90, 30, 20);
    // At x = 90 the y and z turns share one axis and only their difference counts: (90,30,20) is
    // the same rotation as (90,10,0). The angles themselves are therefore not compared.
    EXPECT_TRUE(Quaternion::ApproximatelyEqual(Quaternion::Euler(up.eulerAngles()), up));
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    const Quaternion q = Quaternion::Euler(90, 90, 0);
    // x first: forward to down; then y: down stays down.
    EXPECT_TRUE(Near(q * Vector3::forward(), {0, -1, 0}));
    // Up goes to forward by the x turn and then to right by the y turn. In the opposite order it
    // would stay up through the y turn and end at forward, so this line tells the two orders
    // apart.
    EXPECT_TRUE(Near(q * Vector3::up(), {1, 0, 0}));
    const Quaternion z = Quaternion::Euler(0, 0, 90);
    // Settles the sense of a z turn on its own: positive angles take +x to +y.
    EXPECT_TRUE(Near(z * Vector3::right(), {0, 1, 0}));
}

TEST(QuaternionTest, LookRotationSlerpAndInverse) {
    const Quaternion look = Quaternion::LookRotation({1, 0, 1});
    // The direction passed in has length sqrt(2), so LookRotation must accept one that is not
    // normalised; the turned forward axis still has length 1.
    EXPECT_TRUE(Near(look * Vector3::forward(), Vector3{1, 0, 1}.normalized()));
    EXPECT_TRUE(Near(look * Vector3::up(), {0, 1, 0}));
    const Quaternion down = Quaternion::LookRotation({0, -1, 0});  // parallel to up: still valid
    EXPECT_TRUE(Near(down * Vector3::forward(), {0, -1, 0}));
    // A zero vector gives no direction to look in, and the answer is no rotation rather than NaNs.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());

    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(
        Quaternion::ApproximatelyEqual(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    // The parameter is clamped to 1, so 2.0 ends at `b` instead of turning on to 180 degrees.
    EXPECT_TRUE(Quaternion::ApproximatelyEqual(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_TRUE(Quaternion::ApproximatelyEqual(b * Quaternion::Inverse(b), Quaternion::identity()));
    // An axis of zero length cannot be normalised, so the angle is ignored and the result is no
    // turn.
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity());
}

TEST(VectorTest, LengthsDirectionsAndSteps) {
    EXPECT_FLOAT_EQ((Vector3{3, 4, 0}).magnitude(), 5.0f);
    // A vector this short counts as having no direction: the result is exactly zero, not a unit
    // vector along x.
    EXPECT_EQ((Vector3{1e-7f, 0, 0}).normalized(), Vector3::zero());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), (Vector3{3, 0, 0}));
    // Only 1 is left to go, less than the step of 3, so the move ends on the target instead of
    // passing it at 12.
    EXPECT_EQ(Vector3::MoveTowards({9, 0, 0}, {10, 0, 0}, 3), (Vector3{10, 0, 0}));
    // The factor is held to 1, so 1.5 gives the end point and not 15.
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 1.5f), (Vector3{10, 0, 0}));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 4}, 5), (Vector2{0, 4}));
    EXPECT_EQ(Vector2(Vector3{1, 2, 3}), (Vector2{1, 2}));
}

}  // namespace
}  // namespace delve::engine
