// The trigger step against a plain walk over every pair of colliders: the same contacts, told in
// the same order, whatever moves, turns, switches off or goes between steps; and the shapes whose
// numbers make a box around them hard to trust.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/TriggerListener.h"
#include "platform/engine/scene/GameObject.h"

namespace delve::engine {
namespace {

using Log = std::vector<std::string>;

// Logs "<own object>:+<other object>" on enter and ":-" on exit.
class Listener : public Behaviour, public TriggerListener {
public:
    explicit Listener(Log* log) : m_log(log) {}
    void OnTriggerEnter(Collider& other) override { Write('+', other); }
    void OnTriggerExit(Collider& other) override { Write('-', other); }

private:
    void Write(char sign, const Collider& other) {
        // The sign joins the line as a single character, so a notice reads "trigger:+other". Tests
        // compare these lines whole, which makes the object names part of what is checked.
        m_log->push_back(gameObject().name() + ":" + sign + other.gameObject().name());
    }
    Log* m_log;
};

// Every trigger against every other collider with the exact tests, and the notices that follow
// from the difference with the last step. Knows nothing of listeners that change the scene.
class AllPairs {
public:
    // Call it once per step, after the scene has changed and before the engine steps: it reads the
    // colliders as the step will find them, then keeps its contacts for the next call. A second
    // call with nothing changed returns an empty log.
    Log Expect() {
        // The order of this list settles the order of the contacts, and with it the order of the
        // expected lines.
        const std::vector<Collider*>& all = PhysicsWorld::Current()->colliders();
        std::vector<Contact> now;
        for (std::size_t i = 0; i < all.size(); ++i) {
            Collider* t = all[i];
            if (!t->isTrigger) continue;
            for (std::size_t j = 0; j < all.size(); ++j) {
                Collider* c = all[j];
                if (c == t || &c->gameObject() == &t->gameObject()) continue;
                // Two triggers make one contact, led by the one that is earlier in the list.
                // Triggers at 2 and 5 pair up at i = 2, j = 5, and i = 5, j = 2 is skipped. A
                // solid collider at 2 still pairs with a trigger at 5, since it gets no turn of
                // its own as t.
                if (c->isTrigger && j < i) continue;
                const Rigidbody* body = t->attachedRigidbody();
                // Without the null check, two colliders that both lack a body would compare equal
                // and be passed over as parts of one thing.
                if (body != nullptr && c->attachedRigidbody() == body) continue;
                // Held as Refs because a collider may be destroyed before the next call; Tell then
                // finds null instead of a dangling pointer.
                if (Meet(*t, *c)) now.emplace_back(Ref<Collider>(t), Ref<Collider>(c));
            }
        }
        Log expected;
        // Exits are told before enters: exits in the order of the last step's contacts, enters in
        // the order of the new ones. Both loops compare the two lists, so m_last may be replaced
        // only after them.
        for (const Contact& c : m_last) {
            if (!Holds(now, c)) Tell(expected, c, '-');
        }
        for (const Contact& c : now) {
            if (!Holds(m_last, c)) Tell(expected, c, '+');
        }
        m_last = std::move(now);
        return expected;
    }

private:
    using Contact = std::pair<Ref<Collider>, Ref<Collider>>;

    // If either shape is a sphere, the other shape runs its overlap test against it; with two
    // spheres, a's is handed to b. Two boxes are compared by their bounds alone, so a turned box
    // counts as large as the box around it.
    static bool Meet(const Collider& a, const Collider& b) {
        if (const auto* s = dynamic_cast<const SphereCollider*>(&a)) {
            return b.OverlapsSphere(s->worldCenter(), s->worldRadius());
        }
        if (const auto* s = dynamic_cast<const SphereCollider*>(&b)) {
            return a.OverlapsSphere(s->worldCenter(), s->worldRadius());
        }
        return a.bounds().Intersects(b.bounds());
    }
    // The order within a pair matters: (A, B) does not match (B, A). If triggers A and B touch and
    // A, the earlier one, stops being a trigger, the contact turns from (A, B) into (B, A) and
    // gives both an exit and an enter.
    static bool Holds(const std::vector<Contact>& list, const Contact& x) {
        for (const Contact& y : list) {
            if (y.first == x.first && y.second == x.second) return true;
        }
        return false;
    }
    static void Tell(Log& log, const Contact& c, char sign) {
        const Collider* trigger = c.first.Get();
        const Collider* other = c.second.Get();
        // An exit is dropped for both sides when either collider has been destroyed since the last
        // step.
        if (trigger == nullptr || other == nullptr) return;
        // Each object holds one listener, which hears only while its object is active.
        const auto hear = [&](const GameObject& listener, const Collider& about) {
            // Activity is read when the notice is told. If the other object was switched off while
            // inside, the trigger logs its exit and the switched-off object logs nothing.
            if (listener.activeInHierarchy()) {
                log.push_back(listener.name() + ":" + sign + about.gameObject().name());
            }
        };
        hear(trigger->gameObject(), *other);
        hear(other->gameObject(), *trigger);
        // The body is looked up now, not as it was on entry, so one added while the two touched
        // hears an exit without an earlier enter. The trigger's own body is not told. When the
        // body sits on the collider's own object, the check below keeps that listener from hearing
        // twice.
        const Rigidbody* body = other->attachedRigidbody();
        if (body != nullptr && &body->gameObject() != &other->gameObject()) {
            hear(body->gameObject(), *trigger);
        }
    }

    // Empty at first, so the first call yields enters only. The contacts belong to one scene, so a
    // new Engine needs a new AllPairs.
    std::vector<Contact> m_last;
};

// Random scenes on a half-unit grid, so that faces touch exactly and often.
class RandomScene {
public:
    // The bodies must be made before the other objects, because AddObject picks parents from
    // m_bodies.
    RandomScene(Log* log, std::uint32_t seed) : m_log(log), m_random(seed) {
        for (int b = 0; b < 3; ++b) {
            GameObject& body = Object("body");
            // Kinematic, so that a step does not move them. Expect reads positions before the
            // step, and a falling body could be elsewhere by the time the step looks for contacts.
            body.AddComponent<Rigidbody>().isKinematic = true;
            m_bodies.push_back(Ref<GameObject>(body));
        }
        for (int k = 0; k < 30; ++k) AddObject();
    }

    // One round of changes of every kind the scene can see between two steps. Half the rounds
    // only move, turn and reshape colliders: the collider list and the hierarchy stay.
    void Change() {
        const bool still = Int(2) == 0;
        for (int k = 0; k < 6; ++k) {
            GameObject* o = Pick();
            // Destroyed objects keep their place in m_objects, so a pick can come back null and
            // use up one of the six turns.
            if (o == nullptr) continue;
            auto* collider = o->GetComponent<Collider>();
            // Int(5) gives 0 to 4; Int(11) gives 0 to 10, where 10 lands in the default branch. A
            // new kind of change has to raise the 11, and must sit below the first limit if still
            // rounds are to make it.
            switch (Int(still ? 5 : 11)) {
                case 0:
                    o->transform().SetPosition(Point());
                    break;
                case 1:
                    o->transform().SetRotation(Quaternion::Euler(0.0f, 45.0f * Int(8), 0.0f));
                    break;
                case 2:
                    Reshape(*o);
                    break;
                case 3:
                    if (collider != nullptr) collider->isTrigger = !collider->isTrigger;
                    break;
                case 4:
                    // Moves what hangs under the first body too, so colliders change place without
                    // a call on their own transform. The body may itself have been picked and
                    // destroyed by case 7, hence the check.
                    if (m_bodies[0]) m_bodies[0]->transform().SetPosition(Point());
                    break;
                case 5:
                    o->SetActive(!o->activeSelf());
                    break;
                case 6:
                    if (collider != nullptr) collider->SetEnabled(!collider->enabled());
                    break;
                case 7:
                    // Although this class has a function called Object, the name before :: still
                    // finds the type, because lookup there passes over functions.
                    Object::DestroyImmediate(*o);
                    break;
                case 8:
                    AddObject();
                    break;
                case 9:
                    if (auto* body = o->GetComponent<Rigidbody>()) {
                        Object::DestroyImmediate(*body);
                    } else {
                        o->AddComponent<Rigidbody>().isKinematic = true;
                    }
                    break;
                default:
                    if (collider != nullptr) {
                        // The three bodies carry no collider, so the check above keeps them from
                        // being put under themselves or one another. Int(4) % 3 maps 0, 1, 2, 3 to
                        // 0, 1, 2, 0: the first body, which case 4 moves, is chosen twice as
                        // often.
                        o->SetParent(m_bodies[static_cast<std::size_t>(Int(4)) % 3].Get());
                    }
                    break;
            }
        }
    }

private:
    GameObject& Object(const char* kind, GameObject* parent = nullptr) {
        // The running number makes names unique within a scene: body0 to body2, then o3, o4 and so
        // on. A line in a failed comparison thus points at one object.
        GameObject& o = GameObject::Create(kind + std::to_string(m_made++), parent);
        o.AddComponent<Listener>(m_log);
        m_objects.push_back(Ref<GameObject>(o));
        return o;
    }
    void AddObject() {
        GameObject* parent = nullptr;
        // A body destroyed earlier gives null here, and the new object is then made without a
        // parent.
        if (Int(3) == 0) parent = m_bodies[static_cast<std::size_t>(Int(3))].Get();
        GameObject& o = Object("o", parent);
        o.transform().SetPosition(Point());
        if (Int(5) == 0) o.transform().SetRotation(Quaternion::Euler(0.0f, 30.0f, 45.0f));
        // The factors differ and y is mirrored, so sizes worked out from the scale are tried with
        // an uneven and a negative axis.
        if (Int(5) == 0) o.transform().SetLocalScale({1.0f, -2.0f, 0.5f});
        // About one object in six gets two colliders. They may overlap, but colliders on one
        // object make no contact with each other.
        for (int n = Int(6) == 0 ? 2 : 1; n > 0; --n) {
            Collider* c = nullptr;
            if (Int(2) == 0) {
                // Half(4) runs from 0 to 3.5, so flat boxes and, in the other branch, spheres of
                // radius zero turn up as well.
                c = &o.AddComponent<BoxCollider>(
                    Vector3{Half(4), Half(4), Half(4)},
                    Int(4) == 0 ? Vector3{0.5f, 0.0f, 0.0f} : Vector3::zero());
            } else {
                c = &o.AddComponent<SphereCollider>(Half(4));
            }
            c->isTrigger = Int(4) == 0;
        }
        if (Int(8) == 0) o.AddComponent<Rigidbody>().isKinematic = true;
    }
    void Reshape(GameObject& o) {
        // If an object has both shapes, only a box changes. One with neither, such as the three
        // bodies, is left as it is.
        if (auto* box = o.GetComponent<BoxCollider>()) {
            if (Int(2) == 0) {
                box->size = {Half(4), Half(4), Half(4)};
            } else {
                box->center = {Half(2), 0.0f, 0.0f};
            }
        } else if (auto* sphere = o.GetComponent<SphereCollider>()) {
            if (Int(2) == 0) {
                sphere->radius = Half(4);
            } else {
                sphere->center = {0.0f, Half(2), 0.0f};
            }
        }
    }
    GameObject* Pick() {
        if (m_objects.empty()) return nullptr;
        return m_objects[static_cast<std::size_t>(Int(static_cast<int>(m_objects.size())))].Get();
    }
    // n must be above zero. The C++ standard fixes what this generator yields for a seed, while
    // the library's distributions may differ between implementations; taking the remainder
    // directly avoids that difference.
    int Int(int n) { return static_cast<int>(m_random() % static_cast<std::uint32_t>(n)); }
    // 0, 0.5, ... up to n - 0.5.
    float Half(int n) { return 0.5f * static_cast<float>(Int(2 * n)); }
    // Each coordinate lies between -4 and 3.5, a space small enough for thirty objects to meet
    // often.
    Vector3 Point() { return {Half(8) - 4.0f, Half(8) - 4.0f, Half(8) - 4.0f}; }

    Log* m_log;
    std::mt19937 m_random;
    std::vector<Ref<GameObject>> m_objects;
    std::vector<Ref<GameObject>> m_bodies;
    int m_made = 0;
};

TEST(TriggerStepTest, FindsAndTellsWhatEveryPairWouldInRandomScenes) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Engine engine;
        Log log;
        RandomScene scene(&log, seed);
        AllPairs reference;
        std::size_t told = 0;
        for (int step = 0; step < 40; ++step) {
            const Log expected = reference.Expect();
            engine.Step();
            // Both sides build on their contacts from the step before, so one mismatch could drag
            // others behind it. ASSERT stops at the first, and its seed and step tell where to
            // look.
            ASSERT_EQ(log, expected) << "seed " << seed << ", step " << step;
            told += log.size();
            log.clear();
            // Changes come after the comparison, so the first step sees the scene as it was built.
            scene.Change();
        }
        // The scenes are meant to make contacts come and go.
        EXPECT_GT(told, 40u) << "seed " << seed;
    }
}

GameObject& Object(Log& log, const char* name, const Vector3& at) {
    GameObject& o = GameObject::Create(name);
    o.transform().SetPosition(at);
    // Exactly one Listener per object, as Tell in AllPairs assumes; a second would double the
    // lines in the log but not in the expected ones.
    o.AddComponent<Listener>(&log);
    return o;
}

// Whether the trigger heard of the other one.
bool Entered(const Log& log) {
    for (const std::string& line : log) {
        if (line == "trigger:+other") return true;
    }
    return false;
}

// Each case is checked against a fixed answer and against AllPairs. The reference calls the
// colliders' own overlap tests, so a change in those could move the step and the reference
// together; the fixed answer would still catch it.
TEST(TriggerStepTest, ShapesAtTheEdgeOfTheirBoxesMeetAsTheExactTestSays) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Shape {
        bool sphere;
        Vector3 at;
        Vector3 size;  // a sphere's radius in x
        Quaternion rotation = Quaternion::identity();
    };
    struct Case {
        const char* what;
        Shape trigger;
        Shape other;
        // Touching counts as meeting. Unit boxes reach 0.5 from their centres, so at a distance of
        // 1 their faces touch, and at 1.001 a gap of 0.001 keeps them apart. Likewise a unit
        // sphere at 1.5 reaches the face at 0.5, and one at 1.502 stops 0.002 short.
        bool meet;
    };
    // A quarter of a right turn would not do: at 45 degrees the box's upright edge lies on the x
    // axis, at sqrt(0.25 + 0.25) = 0.7071. With the radius of 1, touch is at 1.7071, and d stays
    // 0.0001 inside that.
    const Quaternion turned = Quaternion::Euler(0.0f, 45.0f, 0.0f);
    // A sphere of radius 1 a little inside the corner of a unit box turned by 45 degrees.
    const float d = 0.70710677f + 1.0f - 1e-4f;
    // The two spheres a rounding step apart have centres about 1.33317711 apart and radii adding
    // up to about 1.33317709. Far from the origin, 1000001.5 - 1 and 1000000 + 0.5 are both
    // exactly 1000000.5 in float, so that touch is not a matter of rounding. The square of 1e20 is
    // 1e40, beyond the float limit of about 3.4e38, and so becomes infinite.
    const Case cases[] = {
        {"box faces touching", {false, {0, 0, 0}, {1, 1, 1}}, {false, {1, 0, 0}, {1, 1, 1}}, true},
        {"boxes a step apart",
         {false, {0, 0, 0}, {1, 1, 1}},
         {false, {1.001f, 0, 0}, {1, 1, 1}},
         false},
        {"sphere touching a box face",
         {true, {1.5f, 0, 0}, {1, 0, 0}},
         {false, {0, 0, 0}, {1, 1, 1}},
         true},
        {"sphere just short of a box face",
         {true, {1.502f, 0, 0}, {1, 0, 0}},
         {false, {0, 0, 0}, {1, 1, 1}},
         false},
        // The gap between their bounds is lost in the rounding of the exact test.
        {"spheres a rounding step apart",
         {true, {-1.11585367f, -2.79358935f, 1.37707293f}, {0.936627626f, 0, 0}},
         {true, {0.217323437f, -2.79358935f, 1.37707293f}, {0.396549463f, 0, 0}},
         true},
        {"spheres touching", {true, {0, 0, 0}, {1, 0, 0}}, {true, {0, 3, 0}, {2, 0, 0}}, true},
        {"zero-size box on a sphere", {true, {0, 0, 0}, {2, 0, 0}}, {false, {0, 2, 0}, {}}, true},
        {"zero-radius sphere on a box face",
         {true, {0, 0, -0.5f}, {0, 0, 0}},
         {false, {0, 0, 0}, {1, 1, 1}},
         true},
        {"zero-radius sphere on a zero-size box",
         {true, {3, 3, 3}, {0, 0, 0}},
         {false, {3, 3, 3}, {}},
         true},
        {"zero-size boxes at one point", {false, {2, 0, 0}, {}}, {false, {2, 0, 0}, {}}, true},
        {"far from the origin, touching",
         {true, {1000001.5f, 0, 0}, {1, 0, 0}},
         {false, {1000000.0f, 0, 0}, {1, 1, 1}},
         true},
        {"turned box's corner touching a sphere",
         {true, {d, 0, 0}, {1, 0, 0}},
         {false, {0, 0, 0}, {1, 1, 1}, turned},
         true},
        // The inside test clamps against NaN half sizes and keeps the point: it meets anything.
        {"box of NaN size far away",
         {true, {0, 0, 0}, {1, 0, 0}},
         {false, {500, 0, 0}, {kNaN, 1, 1}},
         true},
        {"box at a NaN place",
         {true, {0, 0, 0}, {1, 0, 0}},
         {false, {kNaN, 0, 0}, {1, 1, 1}},
         false},
        // A radius whose square is infinite takes in every finite distance.
        {"sphere of 1e20 meets a box 1e30 away",
         {true, {0, 0, 0}, {1e20f, 0, 0}},
         {false, {1e30f, 0, 0}, {1, 1, 1}},
         true},
        // Turned by a quaternion of length 0.9, the inside test finds a point its bounds do not
        // hold.
        {"box turned by a quaternion of other than unit length",
         {true, {0, 0.33f, 0}, {0.001f, 0, 0}},
         {false, {0, 0, 0}, {1, 1, 1}, Quaternion(0.9f, 0, 0, 0)},
         true},
        // Infinitely wide along x, it holds the centre of the sphere 9 units away.
        {"box of infinite size",
         {true, {0, 0, 0}, {1, 0, 0}},
         {false, {9, 0, 0}, {INFINITY, 1, 1}},
         true},
    };
    for (const Case& c : cases) {
        Engine engine;
        Log log;
        const auto build = [&](const char* name, const Shape& s, bool trigger) {
            GameObject& o = Object(log, name, s.at);
            o.transform().SetRotation(s.rotation);
            // The cast gives both branches the common type Collider&; a SphereCollider and a
            // BoxCollider would not convert to one another.
            Collider& collider =
                s.sphere ? static_cast<Collider&>(o.AddComponent<SphereCollider>(s.size.x))
                         : o.AddComponent<BoxCollider>(s.size);
            collider.isTrigger = trigger;
        };
        build("trigger", c.trigger, true);
        build("other", c.other, false);
        AllPairs reference;
        // Taken before the step from a new reference, so it holds enters alone, or nothing when
        // the shapes stay apart.
        const Log expected = reference.Expect();
        engine.Step();
        EXPECT_EQ(Entered(log), c.meet) << c.what;
        EXPECT_EQ(log, expected) << c.what;
    }
}

// Between these steps the box changes through its transform alone; no collider field is written,
// so the step has to notice the transform.
TEST(TriggerStepTest, ABoxTurnedOutOfItsBoundsAfterAStepIsLookedAtAgain) {
    Engine engine;
    Log log;
    GameObject& trigger = Object(log, "trigger", {0, 0.33f, 0});
    trigger.AddComponent<SphereCollider>(0.001f).isTrigger = true;
    GameObject& other = Object(log, "other", {0, 0, 0});
    other.AddComponent<BoxCollider>();
    other.transform().SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    engine.Step();
    EXPECT_TRUE(Entered(log));  // a turned unit box reaches 0.5 up
    other.transform().SetRotation(Quaternion::Euler(0.0f, 0.0f, 0.0f));
    // Upright and scaled to 0.6, the box reaches 0.3 up, while the sphere's lowest point is 0.33 -
    // 0.001 = 0.329. The contact ends.
    other.transform().SetLocalScale({1.0f, 0.6f, 1.0f});
    log.clear();
    engine.Step();
    EXPECT_EQ(log, (Log{"trigger:-other", "other:-trigger"}));
    // Now skewed: the inside test reaches past the bounds, and the step must see it.
    other.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    other.transform().SetRotation(Quaternion(0.9f, 0.0f, 0.0f, 0.0f));
    log.clear();
    engine.Step();
    EXPECT_EQ(log, (Log{"trigger:+other", "other:+trigger"}));
}

TEST(TriggerStepTest, AVolumeChangedInPlaceEntersAndLeaves) {
    // Each change, made between two steps with nothing moved, brings the other volume into
    // touch with a unit sphere trigger at the origin; undone, it leaves again.
    struct Case {
        const char* what;
        bool sphere;  // the other volume: a sphere of radius 0.5 or a unit box, 3 along x
        // Called with true to bring the volumes together and with false to part them. The false
        // branch has to restore the starting value, or the exit expected at the end would not
        // come.
        std::function<void(Collider& trigger, Collider& other, bool on)> change;
    };
    // These casts are unchecked, so the sphere flag of a case must agree with the cast its change
    // uses on the other volume. The trigger is a sphere in each case.
    const auto box = [](Collider& c) -> BoxCollider& { return static_cast<BoxCollider&>(c); };
    const auto ball = [](Collider& c) -> SphereCollider& {
        return static_cast<SphereCollider&>(c);
    };
    const Case cases[] = {
        {"box size", false,
         [&](Collider&, Collider& o, bool on) {
             // The trigger reaches x = 1. A box 4 wide at x = 3 reaches back to 3 - 2 = 1 and just
             // touches it.
             box(o).size = on ? Vector3{4, 1, 1} : Vector3::one();
         }},
        {"box center", false,
         [&](Collider&, Collider& o, bool on) {
             box(o).center = on ? Vector3{-2, 0, 0} : Vector3::zero();
         }},
        {"box's object scale", false,
         [&](Collider&, Collider& o, bool on) {
             o.transform().SetLocalScale(on ? Vector3{4, 1, 1} : Vector3::one());
         }},
        {"sphere radius", true,
         [&](Collider&, Collider& o, bool on) { ball(o).radius = on ? 2.0f : 0.5f; }},
        {"sphere center", true,
         [&](Collider&, Collider& o, bool on) {
             // Shifted by -2, the sphere's centre lies at x = 1 and its near side at 0.5, inside
             // the trigger.
             ball(o).center = on ? Vector3{-2, 0, 0} : Vector3::zero();
         }},
        {"sphere's object scale", true,
         [&](Collider&, Collider& o, bool on) {
             // The scale grows along y, yet the touch is along x: the radius has to follow the y
             // factor, 0.5 * 4 = 2, to reach from 3 back to 1.
             o.transform().SetLocalScale(on ? Vector3{1, 4, 1} : Vector3::one());
         }},
        {"trigger radius", false,
         [&](Collider& t, Collider&, bool on) { ball(t).radius = on ? 3.0f : 1.0f; }},
    };
    for (const Case& c : cases) {
        Engine engine;
        Log log;
        auto& trigger = Object(log, "trigger", {0, 0, 0}).AddComponent<SphereCollider>(1.0f);
        trigger.isTrigger = true;
        GameObject& o = Object(log, "other", {3, 0, 0});
        Collider& other = c.sphere ? static_cast<Collider&>(o.AddComponent<SphereCollider>(0.5f))
                                   : o.AddComponent<BoxCollider>();
        engine.Step();
        // At rest the near side of the other volume is at 2.5, well clear of the trigger's 1.
        EXPECT_TRUE(log.empty()) << c.what;
        c.change(trigger, other, true);
        engine.Step();
        EXPECT_EQ(log, (Log{"trigger:+other", "other:+trigger"})) << c.what;
        log.clear();
        engine.Step();
        // A contact that merely lasts must give no further notice.
        EXPECT_TRUE(log.empty()) << c.what;
        c.change(trigger, other, false);
        engine.Step();
        EXPECT_EQ(log, (Log{"trigger:-other", "other:-trigger"})) << c.what;
    }
}

TEST(TriggerStepTest, ARigidBodyAddedOrRemovedChangesWhichPairsCount) {
    // A trigger and a box under one body are parts of one thing and do not touch.
    Engine engine;
    Log log;
    GameObject& body = Object(log, "body", {0, 0, 0});
    body.AddComponent<Rigidbody>().isKinematic = true;
    GameObject& trigger = body.AddChild("trigger");
    trigger.AddComponent<Listener>(&log);
    trigger.AddComponent<SphereCollider>(1.0f).isTrigger = true;
    GameObject& other = body.AddChild("other");
    other.AddComponent<Listener>(&log);
    other.AddComponent<BoxCollider>();
    engine.Step();
    // The two overlap from the start, as the enter after the body's removal shows; the shared body
    // alone keeps them silent.
    EXPECT_TRUE(log.empty());
    Object::DestroyImmediate(*body.GetComponent<Rigidbody>());
    engine.Step();
    // The parent still has its listener, but without a Rigidbody it is no longer told.
    EXPECT_EQ(log, (Log{"trigger:+other", "other:+trigger"}));
    log.clear();
    body.AddComponent<Rigidbody>().isKinematic = true;
    engine.Step();
    // The box does not move: the pair stops counting because both share a body again. That body
    // hears an exit though it heard no enter.
    EXPECT_EQ(log, (Log{"trigger:-other", "other:-trigger", "body:-trigger"}));
}

}  // namespace
}  // namespace delve::engine
