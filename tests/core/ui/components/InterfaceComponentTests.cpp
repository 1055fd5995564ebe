// The small interface components: one guarded click per frame, press-and-hold repeats, tabs,
// switching with visibility, random picks, the back key and the reward particle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/registries/BindingManager.h"
#include "core/ui/components/ActivateOnDisable.h"
#include "core/ui/components/ActivateOnEnable.h"
#include "core/ui/components/ActivateRandomOnEnable.h"
#include "core/ui/components/AndroidBackButton.h"
#include "core/ui/components/ButtonHold.h"
#include "core/ui/components/OneAtATimeButton.h"
#include "core/ui/components/SlerpParticle.h"
#include "core/ui/components/TabSwitcher.h"
#include "core/ui/components/Touchable.h"
#include "core/ui/components/randomSceneObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/random/RandomScope.h"
#include "platform/engine/random/RandomScripted.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/io/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/Screen.h"
#include "sound/AudioBindingManager.h"
#include "sound/players/AudioComponent.h"
#include "tests/support/SameBits.h"

namespace delve {
namespace {

using engine::GameObject;
using engine::Vector3;

// Runs the interface components on a real engine, canvas and event system, with input sent as
// pointer and key events. The constructor clears the static click guard, fixes the screen size and
// builds the canvas; the destructor restores the size and releases the two managers, as these
// outlive a test. Tests send an event and then step frames, because guards, holds and the back key
// act or clear per frame. Where a component picks at random, a scripted source supplies the picks,
// and they must be queued before the call that draws them.
class InterfaceComponentTest : public ::testing::Test {
protected:
    InterfaceComponentTest() {
        OneAtATimeButton::pressed = false;
        ui::Screen::SetSize(1000, 2000);
        events = &GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<ui::Canvas>();
    }
    // A reward particle that starts exactly where it is sent from.
    static SlerpParticle& NewParticle() {
        auto& p = GameObject::Create("Particle").AddComponent<SlerpParticle>();
        p.RandomOffsetRadius = 0.0f;
        return p;
    }
    ~InterfaceComponentTest() override {
        ui::Screen::SetSize(ui::Screen::kDefaultWidth, ui::Screen::kDefaultHeight);
        BindingManager::Release();
        AudioBindingManager::Release();
    }

    // A guarded button at (x, 0) of 100 x 100 pixels that records its clicks.
    OneAtATimeButton& Guarded(const std::string& name, float x) {
        ui::RectTransform& rt = ui::RectTransform::Create(name, canvas);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetAnchoredPosition({x, 0});
        rt.gameObject().AddComponent<ui::Image>();
        rt.gameObject().AddComponent<ui::Button>();
        auto& guard = rt.gameObject().AddComponent<OneAtATimeButton>();
        // The name is captured by value because the listener runs long after this function's
        // parameter is gone.
        guard.OnClick.AddListener([this, name] { clicks.push_back(name); });
        return guard;
    }

    // Declared first, so the engine exists before the constructor body creates objects and is
    // destroyed after the other members.
    engine::Engine engine;
    ui::EventSystem* events = nullptr;
    GameObject* canvas = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(InterfaceComponentTest, OnlyOneGuardedClickActsPerFrame) {
    Guarded("A", 0);
    Guarded("B", 200);
    engine.Step();
    // Button A covers x from 0 to 100 and B from 200 to 300, so the points at 50 and 250 each hit
    // one of them.
    events->Click({50, 50});
    events->Click({250, 50});  // same frame: ignored
    events->Click({50, 50});   // the same button again: ignored too
    engine.Step();
    events->Click({250, 50});
    engine.Step();
    events->Click({250, 50});  // the next frame again: acts
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B", "B"}));
}

TEST_F(InterfaceComponentTest, AFailingGuardedHandlerIsLoggedAndTheGuardStillClears) {
    auto& guard = Guarded("Broken", 0);
    // This listener comes after the recording one from Guarded, so each click is noted before the
    // exception is thrown.
    guard.OnClick.AddListener([] { throw std::runtime_error("handler failed"); });
    io::LogCapture capture;
    events->Click({50, 50});
    // The exception does not leave Click: it becomes one error in the log. If it left the guard
    // set, the click after the next step would be swallowed.
    EXPECT_EQ(capture.Messages(io::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(capture.Contains("handler failed"));
    engine.Step();
    events->Click({50, 50});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Broken", "Broken"}));
}

class ButtonHoldTest : public InterfaceComponentTest {
protected:
    ButtonHoldTest() {
        ui::RectTransform& rt = ui::RectTransform::Create("LevelUp", canvas);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.gameObject().AddComponent<ui::Image>();
        button = &rt.gameObject().AddComponent<ui::Button>();
        hold = &rt.gameObject().AddComponent<ButtonHold>();
        hold->OnHold.AddListener([this] { ++repeats; });
        // One step lets the new components start before a test presses the button.
        engine.Step();
    }
    ui::Button* button = nullptr;
    ButtonHold* hold = nullptr;
    int repeats = 0;
};

TEST_F(ButtonHoldTest, RepeatsRampUpToTwentyPerSecond) {
    events->PointerDown({50, 50}, 0);
    engine.Step();
    EXPECT_EQ(repeats, 1);   // the first repeat in the first frame after the press
    engine.StepFrames(119);  // 2 s held in all
    // The repeats begin slowly and speed up, giving about 21 in the first two seconds. The next 60
    // frames bring about 20, one every three frames. The tolerance of 1 allows for a repeat
    // falling on either side of the last frame.
    EXPECT_NEAR(repeats, 21, 1);
    const int atTwoSeconds = repeats;
    engine.StepFrames(60);
    EXPECT_NEAR(repeats - atTwoSeconds, 20, 1);
    events->PointerUp({50, 50}, 0);
    // The count is taken after the release, so it shows that no repeat comes in the following 30
    // frames.
    const int released = repeats;
    engine.StepFrames(30);
    EXPECT_EQ(repeats, released);
}

TEST_F(ButtonHoldTest, TimeScaleDoesNotSlowTheRepeats) {
    // With game time standing still, the same 120 frames must give the same 21 repeats, so the
    // hold has to count unscaled time.
    engine.SetTimeScale(0.0f);
    events->PointerDown({50, 50}, 0);
    engine.StepFrames(120);
    EXPECT_NEAR(repeats, 21, 1);
}

TEST_F(ButtonHoldTest, NonInteractableButtonEndsTheHoldUntilANewPress) {
    events->PointerDown({50, 50}, 0);
    engine.StepFrames(30);
    const int before = repeats;
    // The pointer stays down throughout. Switching the button off ends the hold, and switching it
    // on again does not resume it.
    button->SetInteractable(false);
    engine.StepFrames(30);
    button->SetInteractable(true);
    engine.StepFrames(30);
    EXPECT_EQ(repeats, before);
    EXPECT_FALSE(hold->held());
    events->PointerUp({50, 50}, 0);
    // The new press starts from the beginning, with its first repeat in the first frame, hence
    // exactly one more.
    events->PointerDown({50, 50}, 0);
    engine.Step();
    EXPECT_EQ(repeats, before + 1);
}

TEST_F(ButtonHoldTest, UpgradeSoundPitchRisesPerRepeatAndResetsOnLeaving) {
    GameObject& audio = GameObject::Create("Audio");
    auto& sounds = audio.AddComponent<AudioBindingManager>();
    auto& upgrade = audio.AddChild("UpgradeBought").AddComponent<AudioComponent>();
    // The sound is assigned by hand before the managers are constructed, because the hold looks
    // for it through them when it repeats.
    sounds.UpgradeBoughtSound = &upgrade;
    AudioBindingManager::Construct();
    GameObject::Create("BindingManager").AddComponent<BindingManager>();
    BindingManager::Construct();
    hold->m_audio = ButtonHold::kUpgradeBoughtSound;

    // The mouse: a release does not end its hover (a lifted finger would also leave the button).
    events->PointerDown({50, 50});
    engine.StepFrames(3);
    // Each repeat raises the pitch by 0.1, so one repeat gives 1.1. The check above 1.05 makes
    // sure that at least one has happened, as the formula would also hold with none.
    EXPECT_NEAR(hold->pitch(), 1.0f + 0.1f * static_cast<float>(repeats), 1e-5f);
    EXPECT_GT(hold->pitch(), 1.05f);
    events->PointerUp({50, 50});
    EXPECT_GT(hold->pitch(), 1.05f);  // a release alone keeps the pitch
    events->PointerMove({900, 900});  // leaving the button
    EXPECT_FLOAT_EQ(hold->pitch(), 1.0f);
}

TEST_F(InterfaceComponentTest, TabsAndVisibilitySwitchers) {
    GameObject& host = GameObject::Create("Tabs");
    auto& tabs = host.AddComponent<TabSwitcher>();
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    GameObject& extra = GameObject::Create("Extra");
    extra.SetActive(false);
    tabs.Tabs = {&a, &b};
    // The object passed in is not in the Tabs list: the listed ones are all hidden and this one is
    // shown all the same.
    tabs.ActivateTab(&extra);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    EXPECT_TRUE(extra.activeSelf());

    GameObject& shown = GameObject::Create("Shown");
    // Hidden before the components are added, so that their targets are in place when the object
    // is first enabled.
    shown.SetActive(false);
    auto& on = shown.AddComponent<ActivateOnEnable>();
    on.m_targetsToActivate = {&a};
    auto& off = shown.AddComponent<ActivateOnDisable>();
    off.m_targetsToActivate = {&b};
    // A and B are both hidden at this point. The two components mirror each other: showing the
    // host shows A and hides B, and hiding it does the reverse.
    shown.SetActive(true);
    EXPECT_TRUE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    shown.SetActive(false);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
}

TEST_F(InterfaceComponentTest, RandomPicksUseTheEnginesRandomSource) {
    engine::RandomScripted random;
    // While this scope lives, the engine's random draws come from the scripted source, so the test
    // decides each pick.
    engine::RandomScope scope(random);
    std::vector<engine::Ref<GameObject>> variants;
    for (const char* n : {"V0", "V1", "V2"}) variants.emplace_back(&GameObject::Create(n));

    GameObject& pick = GameObject::Create("Pick");
    pick.SetActive(false);
    auto& r = pick.AddComponent<randomSceneObject>();
    r.objectPool = variants;
    // Queued before the object is activated, because the pick is drawn during the activation.
    random.PushInt(2);
    pick.SetActive(true);  // created now
    EXPECT_FALSE(variants[0]->activeSelf());
    EXPECT_TRUE(variants[2]->activeSelf());
    EXPECT_EQ(r.currentIndex, 2);

    GameObject& host = GameObject::Create("Host");
    host.SetActive(false);
    auto& one = host.AddComponent<ActivateRandomOnEnable>();
    // The first part left V2 visible, so all are hidden again to make the next pick the only
    // visible one.
    for (auto& v : variants) v->SetActive(false);
    one.m_targetsToActivate = variants;
    random.PushInt(1);
    host.SetActive(true);
    EXPECT_EQ(std::vector<bool>({variants[0]->activeSelf(), variants[1]->activeSelf(),
                                 variants[2]->activeSelf()}),
              std::vector<bool>({false, true, false}));
    // Hiding the host also hides the variant it had picked.
    host.SetActive(false);
    EXPECT_FALSE(variants[1]->activeSelf());
    // Both queued numbers were used, so each component drew from the engine's source.
    EXPECT_TRUE(random.Exhausted());
}

TEST_F(InterfaceComponentTest, BackKeyPressesTheButtonsOfActiveBackButtons) {
    GameObject& popup = GameObject::Create("Popup");
    GameObject& close = popup.AddChild("Close");
    auto& button = close.AddComponent<ui::Button>();
    close.AddComponent<AndroidBackButton>();
    button.onClick.AddListener([&popup] { popup.SetActive(false); });
    engine.Step();
    // The release is seen in the step that follows, where the back button presses the Button on
    // its own object and so runs the listener that hides the popup.
    events->ReleaseBackKey();
    engine.Step();
    EXPECT_FALSE(popup.activeSelf());
    popup.SetActive(true);
    engine.StepFrames(2);  // the release belonged to one frame only
    EXPECT_TRUE(popup.activeSelf());
}

TEST_F(InterfaceComponentTest, TouchableIsInvisibleAndCatchesTouches) {
    ui::RectTransform& rt = ui::RectTransform::Create("Catcher", canvas);
    rt.StretchToParent();
    auto& t = rt.gameObject().AddComponent<Touchable>();
    // A fully transparent graphic still counts as interface under the pointer, which is what lets
    // it stop touches.
    EXPECT_EQ(t.color().a, 0.0f);
    EXPECT_TRUE(ui::EventSystem::IsPointOverInterface({500, 500}));
}

TEST_F(InterfaceComponentTest, StraightParticleEasesInAndEndsItsFlight) {
    engine::RandomScripted random;
    engine::RandomScope scope(random);
    SlerpParticle& p = NewParticle();
    GameObject& o = p.gameObject();
    // The draws are queued in the order SetupParticle takes them: angle, radius, then the kind of
    // path. The angle and radius are drawn even though the offset radius is zero.
    random.PushFloat(0.0f);  // the offset's angle
    random.PushFloat(0.0f);  // and radius
    random.PushInt(0);       // straight
    int hits = 0;
    p.SetupParticle({0, 0, 0}, {8, 0, 0}, 1.0f, {}, "Hit", true, [&] { ++hits; });
    engine.StepFrames(30);
    // Progress is the cube of the elapsed share: 0.5 cubed is 0.125, and 0.125 of 8 units is 1.
    EXPECT_NEAR(o.transform().position().x, 1.0f, 0.01f);  // one eighth at half the time
    // This makes 59 frames, one short of the full second, so the particle is still visible and the
    // callback has not run. The next step ends the flight.
    engine.StepFrames(29);
    EXPECT_TRUE(o.activeSelf());
    EXPECT_EQ(hits, 0);
    engine.Step();
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(o.activeSelf());  // back to its pool
    EXPECT_FLOAT_EQ(o.transform().position().x, 8.0f);

    random.PushFloat(0.0f);
    random.PushFloat(0.0f);
    random.PushInt(1);
    // The same particle is used again after its first flight, now without a pool and without a
    // callback.
    p.SetupParticle({0, 0, 0}, {8, 0, 0}, 0.5f, {}, "", false, nullptr);
    EXPECT_EQ(p.moveType, SlerpParticle::MoveType::slerp);
    // The reference is taken while the object lives and turns false once it is destroyed, so the
    // check does not touch the object itself.
    const engine::Ref<GameObject> ref(o);
    // Half a second is 30 frames; one more leaves room for the object to be removed.
    engine.StepFrames(31);
    EXPECT_FALSE(ref);  // not pooled: destroyed
}

// The spherical interpolation worked out afresh for one t, as a flight must place its particle.
Vector3 FreshSlerp(const Vector3& a, const Vector3& b, float t) {
    const float la = a.magnitude();
    const float lb = b.magnitude();
    // An end at the origin has no direction to turn from, and dividing by its length would fail,
    // so the path is a straight line. The flight from the origin takes this branch.
    if (la < 1e-6f || lb < 1e-6f) return Vector3::Lerp(a, b, t);
    const Vector3 da = a / la;
    const Vector3 db = b / lb;
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives no
    // number, hence the clamp.
    const float angle = std::acos(std::clamp(Vector3::Dot(da, db), -1.0f, 1.0f));
    // For nearly equal directions the sine used as divisor below would be close to zero. The case
    // from (1, 1, 0) to (3, 3, 0) ends up here.
    if (angle < 1e-4f) return Vector3::Lerp(a, b, t);
    // The length changes evenly while the direction turns: from 2 to 4 it is 3 at the halfway
    // point.
    const float length = la + (lb - la) * t;
    // Opposite directions also have a sine near zero and fix no plane to turn in, so the path
    // turns about an axis perpendicular to the start.
    if (angle > 3.14159f) {
        Vector3 axis = Vector3::Cross(da, Vector3::up());
        // A start along the up axis gives a zero cross product with it, so the right axis is used.
        // The flight from (0, 1, 0) to (0, -3, 0) needs this.
        if (axis.sqrMagnitude() < 1e-8f) axis = Vector3::Cross(da, Vector3::right());
        axis = axis.normalized();
        return (da * std::cos(angle * t) + axis * std::sin(angle * t)) * length;
    }
    const float s = std::sin(angle);
    // For a quarter turn at t = 0.5 both weights are sin 45 degrees over 1, about 0.707, so with
    // length 10 the point is about (7.07, 7.07, 0).
    return (da * (std::sin((1.0f - t) * angle) / s) + db * (std::sin(t * angle) / s)) * length;
}

using delve::testing::SameBits;

// One particle flies spherical paths in turns, each set up as the last one ends: in every frame
// of every flight it is where the interpolation worked out afresh puts it, to the bit.
TEST_F(InterfaceComponentTest, SphericalFlightsFollowTheirOwnEndsInEveryFrame) {
    engine::RandomScripted random;
    engine::RandomScope scope(random);
    SlerpParticle& p = NewParticle();
    GameObject& o = p.gameObject();
    struct Flight {
        const char* name;
        Vector3 from;
        Vector3 to;
    };
    const Flight flights[] = {
        {"a quarter turn", {10, 0, 0}, {0, 10, 0}},
        {"from the origin", {0, 0, 0}, {3, 4, 0}},
        {"opposite ends", {2, 0, 0}, {-4, 0, 0}},
        {"opposite along the up axis", {0, 1, 0}, {0, -3, 0}},
        {"one direction, two lengths", {1, 1, 0}, {3, 3, 0}},
        {"a wide turn", {-5, 2, 1}, {4, -1, 7}},
        {"the quarter turn again", {10, 0, 0}, {0, 10, 0}},
    };
    constexpr float kFlight = 0.25f;
    // One particle flies all the paths, so anything kept from an earlier flight would show up as a
    // wrong position. Repeating the quarter turn at the end checks this for ends it has already
    // flown.
    for (const Flight& f : flights) {
        random.PushFloat(0.0f);
        random.PushFloat(0.0f);
        random.PushInt(1);  // spherical
        p.SetupParticle(f.from, f.to, kFlight, {}, "", true, nullptr);
        ASSERT_EQ(p.moveType, SlerpParticle::MoveType::slerp);
        // Read in the same frame as SetupParticle, with no step between, so the test measures from
        // the same moment as the flight.
        const float start = engine::Time::time();
        int frames = 0;
        // A flight takes about 15 frames. The limit of 100 stops the loop if it does not end, and
        // the check after the loop then fails.
        while (p.flying() && frames < 100) {
            engine.Step();
            ++frames;
            // The results are compared bit by bit, so even a different rounding in this progress
            // value could fail the test. The duration of 0.25 has an exact inverse, 4.
            const float t =
                std::clamp((engine::Time::time() - start) * (1.0f / kFlight), 0.0f, 1.0f);
            const float k = t * t * t;
            // The flight is compared using the ends the particle itself holds; the check below
            // covers the static function with the ends of the table.
            EXPECT_TRUE(SameBits(o.transform().position(), FreshSlerp(p.moveFrom(), p.moveTo(), k)))
                << f.name << ", frame " << frames;
            EXPECT_TRUE(
                SameBits(SlerpParticle::Slerp(f.from, f.to, k), FreshSlerp(f.from, f.to, k)))
                << f.name << ", frame " << frames;
        }
        EXPECT_FALSE(p.flying()) << f.name;
    }
}

TEST(SlerpParticleMath, SphericalPathKeepsTheLengthBetweenTheEnds) {
    const Vector3 mid = SlerpParticle::Slerp({10, 0, 0}, {0, 10, 0}, 0.5f);
    // A straight line between these ends would pass its middle at a length of about 7.07; the arc
    // keeps it at 10.
    EXPECT_NEAR(mid.magnitude(), 10.0f, 1e-4f);
    EXPECT_NEAR(mid.x, mid.y, 1e-4f);
    // A t of 2 is limited to 1, so the result is the end point itself and nothing beyond it.
    EXPECT_EQ(SlerpParticle::Slerp({1, 2, 3}, {4, 5, 6}, 2.0f), Vector3(4, 5, 6));
    const Vector3 flip = SlerpParticle::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
    // Straight interpolation between opposite ends would pass through the origin at half way, with
    // length 0.
    EXPECT_NEAR(flip.magnitude(), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace delve
