// Bound screen elements: texts, visibility switches, comparisons, sliders, toggles, order, and the
// rolling counters.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/helpers/PngTexture.h"
#include "core/sceneflow/SceneLoader.h"
#include "core/ui/bound/RollingBigDouble.h"
#include "core/ui/bound/RollingFloat.h"
#include "core/ui/bound/UIPropertyActivate.h"
#include "core/ui/bound/UIPropertyCompareSetActive.h"
#include "core/ui/bound/UIPropertyCompareTriggerSetActive.h"
#include "core/ui/bound/UIPropertyInteractable.h"
#include "core/ui/bound/UIPropertySetActive.h"
#include "core/ui/bound/UIPropertySetAsFirstChild.h"
#include "core/ui/bound/UIPropertySetToggleOnEnable.h"
#include "core/ui/bound/UIPropertySlider.h"
#include "core/ui/bound/UIPropertySliderWithMovement.h"
#include "core/ui/bound/UIPropertyTexture.h"
#include "core/ui/bound/UIPropertyTriggerSetActive.h"
#include "core/ui/texts/UIPropertyBigDoubleRollingText.h"
#include "core/ui/texts/UIPropertyBigDoubleText.h"
#include "core/ui/texts/UIPropertyIntRollingText.h"
#include "core/ui/texts/UIPropertyIntText.h"
#include "core/ui/texts/UIPropertyLongText.h"
#include "core/ui/texts/UIPropertySecondsText.h"
#include "core/ui/texts/UIPropertyText.h"
#include "platform/app/Application.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/io/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Texture2D.h"
#include "platform/ui/Toggle.h"
#include "tests/core/binding/BindingFixture.h"
#include "tests/support/TempFolder.h"

namespace delve {
namespace {

using engine::GameObject;

// Drives bound elements against one shared shop object and checks what their widgets show. The
// constructor registers the shop as a root context, by which elements find a field from its class
// and field names. A test creates elements, lets them bind in an engine step or through
// InstallContexts, then assigns shop fields and reads the widget, often without a step between.
// Rolling and delayed elements need time, so their tests advance whole frames at 60 a second.
// Options such as m_short or m_compareOp are set on the element after its creation and before the
// value that should use them.
class BoundElementTest : public testing::BindingTest {
protected:
    BoundElementTest() { manager->AddRootContext(shop); }
    std::string TextOf(const engine::Component& c) { return c.GetComponent<ui::Text>()->text(); }
    void StepSeconds(double seconds) {
        // The added half rounds to the nearest frame before the cast cuts the fraction off: 0.45 s
        // gives 27.5 and so 27 frames, 0.95 s gives 57.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) engine.Step();
    }
    template <class E>
    E& AlwaysStarted(const std::string& name, const std::string& field, bool startActive) {
        GameObject& o = GameObject::Create(name);
        // The active state is set before the component is added, so an object meant to start
        // hidden is already hidden when its element arrives.
        o.SetActive(startActive);
        E& e = o.AddComponent<E>("ShopTestRunner", field);
        // Installing here binds the element without an engine step, so a test can assign a value
        // straight after this call and see the result.
        manager->InstallContexts(o, nullptr);
        return e;
    }
};

TEST_F(BoundElementTest, TextsShowTheirValuesAndAreWrittenOnlyOnChanges) {
    auto& offers = Element<UIPropertyIntText>("Offers", "ShopTestRunner", "Offers");
    auto& title = Element<UIPropertyText>("Title", "ShopTestRunner", "Title");
    auto& price = Element<UIPropertyBigDoubleText>("Price", "ShopTestRunner", "Price");
    auto& taps = Element<UIPropertyLongText>("Taps", "ShopTestRunner", "Taps");
    auto& time = Element<UIPropertySecondsText>("Time", "ShopTestRunner", "Offers");
    // Set before the step that binds the element, so that the first text written already uses the
    // short form.
    time.m_short = true;
    engine.Step();
    EXPECT_EQ(TextOf(offers), "2");
    EXPECT_EQ(TextOf(title), "Shop");
    EXPECT_EQ(TextOf(price), "5.00K");
    EXPECT_EQ(TextOf(taps), "0");
    EXPECT_EQ(TextOf(time), "2s ");
    shop.Offers.Value(-12);
    shop.Taps.Value(9'000'000'000LL);
    shop.Title.Value("Bazaar");
    EXPECT_EQ(TextOf(offers), "-12");  // in the same frame
    EXPECT_EQ(TextOf(taps), "9000000000");
    EXPECT_EQ(TextOf(title), "Bazaar");
    // The text alone could not tell a skipped write from a repeated one, so the write counter is
    // compared around assigning the value already held.
    const auto writes = offers.GetComponent<ui::Text>()->writeCount();
    shop.Offers.Value(-12);
    engine.StepFrames(3);
    EXPECT_EQ(offers.GetComponent<ui::Text>()->writeCount(), writes);
}

TEST_F(BoundElementTest, FailedBindingLeavesTheEditorTextAndOtherElementsWork) {
    auto& noField = Element<UIPropertyIntText>("NoField", "ShopTestRunner", "Missing");
    auto& wrongType = Element<UIPropertyIntText>("WrongType", "ShopTestRunner", "Title");
    auto& noClass = Element<UIPropertyIntText>("NoClass", "TamedCreatureRunner", "Level");
    auto& good = Element<UIPropertyIntText>("Good", "ShopTestRunner", "Offers");
    // The capture opens before the step because that is when the elements bind and the failures
    // are logged.
    io::LogCapture capture;
    engine.Step();
    EXPECT_EQ(TextOf(noField), "editor text");
    EXPECT_EQ(TextOf(wrongType), "editor text");
    EXPECT_EQ(TextOf(noClass), "editor text");
    EXPECT_EQ(TextOf(good), "2");
    const auto errors = capture.Messages(io::LogLevel::Error);
    // One error for each of the three broken elements: an unknown field, a field of another type
    // and an unknown class. The fourth element still binds in the same step.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("NoField/"), std::string::npos);
}

TEST_F(BoundElementTest, DestroyedElementStopsListening) {
    auto& offers = Element<UIPropertyIntText>("Offers", "ShopTestRunner", "Offers");
    engine.Step();
    // The count is compared with its earlier value, so the check does not depend on how many other
    // subscribers the field has.
    const auto before = shop.Offers.SubscriberCount();
    engine::Object::DestroyImmediate(offers.gameObject());
    EXPECT_EQ(shop.Offers.SubscriberCount(), before - 1);
    shop.Offers.Value(3);  // nothing is left to write to
}

TEST_F(BoundElementTest, SetActiveStartsInactiveTemplatesActiveDuringInstallation) {
    shop.Open.Value(true);
    auto& e = AlwaysStarted<UIPropertySetActive>("Badge", "Open", false);
    // The object was created hidden and no step has run, so it was the installation that applied
    // the true value.
    EXPECT_TRUE(e.gameObject().activeSelf());
    shop.Open.Value(false);
    EXPECT_FALSE(e.gameObject().activeSelf());
    // With the switch reversed, the next true hides the object. The reversal itself does not
    // refresh it; the new value does.
    e.m_activeOnTrue = false;
    shop.Open.Value(true);
    EXPECT_FALSE(e.gameObject().activeSelf());
}

TEST_F(BoundElementTest, TriggerActivatesOnceAndNeverHides) {
    auto& e = AlwaysStarted<UIPropertyTriggerSetActive>("New", "Open", false);
    std::vector<bool> seen;
    // The first true shows the object. The false that follows is ignored, where
    // UIPropertySetActive would hide it again.
    for (bool v : {true, false, true}) {
        shop.Open.Value(v);
        seen.push_back(e.gameObject().activeSelf());
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, true, true}));
    auto& hider = AlwaysStarted<UIPropertyTriggerSetActive>("Hider", "Open", true);
    hider.m_activateOnTrue = false;
    // The field is true from the loop above, so it goes to false first: assigning true again would
    // be no change and might not reach the element.
    shop.Open.Value(false);
    shop.Open.Value(true);
    EXPECT_FALSE(hider.gameObject().activeSelf());
}

TEST_F(BoundElementTest, ActivateSetsItsStateOnMatchingValuesOnly) {
    auto& e = AlwaysStarted<UIPropertyActivate>("Panel", "Open", true);
    // This sets the state to apply, not the value to wait for: a true value now sets the object
    // inactive, and a false value leaves it as it is.
    e.m_active = false;  // a true value hides it
    shop.Open.Value(true);
    EXPECT_FALSE(e.gameObject().activeSelf());
    shop.Open.Value(false);
    EXPECT_FALSE(e.gameObject().activeSelf());
}

TEST_F(BoundElementTest, CompareSetActiveFollowsTheComparison) {
    auto& e = AlwaysStarted<UIPropertyCompareSetActive>("Badge", "Offers", true);
    e.m_compareOp = UIPropertyCompareEnum::GreaterThanOrEqual;
    e.m_cmpValue = 5;
    std::vector<bool> seen;
    // Against the limit of 5, the equal value 5 and the higher 6 show the object, and 4 hides it.
    for (int v : {5, 6, 4}) {
        shop.Offers.Value(v);
        seen.push_back(e.gameObject().activeSelf());
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));
    // The shop still holds 4. Lowering the limit to 3 makes 4 >= 3 true, and the object shows
    // without a new value arriving.
    e.SetCmpValueAndUpdate(3);
    EXPECT_TRUE(e.gameObject().activeSelf());
    // A number outside the named operators counts as a comparison that fails, so the object is
    // hidden even though 9 is above the limit of 3.
    e.m_compareOp = static_cast<UIPropertyCompareEnum>(17);
    shop.Offers.Value(9);
    EXPECT_FALSE(e.gameObject().activeSelf());
}

TEST_F(BoundElementTest, CompareTriggerOnlyActivatesButItsUpdateGoesBothWays) {
    auto& e = AlwaysStarted<UIPropertyCompareTriggerSetActive>("Badge", "Offers", false);
    e.m_compareOp = UIPropertyCompareEnum::LessThan;
    e.m_cmpValue = 3;
    // 1 is below 3, so the object is shown. The later 10 fails the comparison but does not hide
    // it, because a new value can only activate here.
    shop.Offers.Value(1);
    EXPECT_TRUE(e.gameObject().activeSelf());
    shop.Offers.Value(10);
    EXPECT_TRUE(e.gameObject().activeSelf());
    // Changing the limit applies the result in both directions: 10 is not below 5, so this call
    // hides what the value change left visible.
    e.SetCmpValueAndUpdate(5);
    EXPECT_FALSE(e.gameObject().activeSelf());
}

TEST_F(BoundElementTest, AlwaysStartElementsBindWhileHiddenOrdinaryOnesWhenShown) {
    GameObject& hidden = GameObject::Create("Hidden");
    // The parent is hidden, so the label is inactive in the scene although its own flag is
    // untouched. Its ordinary text element therefore stays unbound through the installation and
    // the step.
    hidden.SetActive(false);
    GameObject& child = hidden.AddChild("Label");
    child.AddComponent<ui::Text>("editor");
    child.AddComponent<UIPropertyIntText>("ShopTestRunner", "Offers");
    manager->InstallContexts(hidden, nullptr);
    engine.Step();
    EXPECT_EQ(child.GetComponent<ui::Text>()->text(), "editor");
    hidden.SetActive(true);
    engine.Step();
    EXPECT_EQ(child.GetComponent<ui::Text>()->text(), "2");
}

TEST_F(BoundElementTest, InteractableSliderAndToggleWidgetsFollowTheirValues) {
    GameObject& o = GameObject::Create("Controls");
    auto& button = o.AddComponent<ui::Button>();
    o.AddComponent<UIPropertyInteractable>("ShopTestRunner", "Open");
    GameObject& s = GameObject::Create("Bar");
    auto& slider = s.AddComponent<ui::Slider>();
    s.AddComponent<UIPropertySlider>("ShopTestRunner", "Progress");
    engine.Step();
    // Open is still false after the first step, so binding alone has already switched the button
    // off.
    EXPECT_FALSE(button.interactable());
    shop.Open.Value(true);
    shop.Progress.Value(0.25f);
    EXPECT_TRUE(button.interactable());
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);

    GameObject& t = GameObject::Create("Switch");
    // Hidden first, so that adding the components does not enable them. The element then reads the
    // field at a moment the test chooses.
    t.SetActive(false);
    auto& toggle = t.AddComponent<ui::Toggle>();
    t.AddComponent<UIPropertySetToggleOnEnable>("ShopTestRunner", "Open");
    t.SetActive(true);  // created (bound) and enabled now
    EXPECT_TRUE(toggle.isOn());
    shop.Open.Value(false);
    EXPECT_TRUE(toggle.isOn());  // no subscription
    // Hiding and showing again is what makes the element read the field anew, and it now finds
    // false.
    t.SetActive(false);
    t.SetActive(true);
    EXPECT_FALSE(toggle.isOn());
}

TEST_F(BoundElementTest, SetAsFirstChildMovesOnEnableNotOnValueChanges) {
    GameObject& list = GameObject::Create("List");
    list.AddChild("A");
    GameObject& b = list.AddChild("B");
    list.AddChild("C");
    b.AddComponent<UIPropertySetAsFirstChild>("ShopTestRunner", "Open");
    shop.Open.Value(true);
    engine.Step();
    EXPECT_EQ(b.siblingIndex(), 0);
    // Neither the change to false nor the earlier position is acted on here; the order is looked
    // at again when the object is next enabled.
    shop.Open.Value(false);
    EXPECT_EQ(b.siblingIndex(), 0);
    b.SetActive(false);
    // Enabled with the field false, B returns to index 1, its place between A and C before the
    // first move.
    b.SetActive(true);
    EXPECT_EQ(b.siblingIndex(), 1);  // back where it was first
}

TEST_F(BoundElementTest, SliderWithMovementShowsLowerValuesAtOnceAndRollsToHigherOnes) {
    // A scene with its loader, the routine host of the movement (entered after start-up, so the
    // loader does not send the process through "Initialize").
    SceneLoader::ResetProcessStateForTests();
    engine.Scenes().Register("Initialize", [](engine::Scene&) {});
    engine.Scenes().LoadScene("Initialize");
    engine.Step();
    GameObject::Create("SceneLoader").AddComponent<SceneLoader>();
    // The fixture's pointer is moved to the manager constructed after the scene load, and the shop
    // must be registered again because the constructor gave it to the earlier one.
    manager = &PropertyManager::Construct();
    manager->AddRootContext(shop);
    GameObject& o = GameObject::Create("Progress");
    auto& slider = o.AddComponent<ui::Slider>();
    o.AddComponent<UIPropertySliderWithMovement>("ShopTestRunner", "Progress");
    shop.Progress.Value(0.5f);
    engine.Step();
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    shop.Progress.Value(0.2f);
    // 27 frames after the drop the slider still holds 0.5. Six frames later it shows 0.2, so a
    // fall waits about half a second.
    StepSeconds(0.45);
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(slider.value(), 0.2f);
    shop.Progress.Value(0.8f);
    // A rise takes longer. After 60 frames the slider is past 0.5 but short of 0.8, and 33 frames
    // later it has arrived.
    StepSeconds(1.0);
    EXPECT_GT(slider.value(), 0.5f);
    EXPECT_LT(slider.value(), 0.8f);
    StepSeconds(0.55);
    EXPECT_FLOAT_EQ(slider.value(), 0.8f);
    // The loader's state belongs to the process, so it is cleared again for the tests that run
    // after this one.
    SceneLoader::ResetProcessStateForTests();
}

TEST(RollingCounterTest, RollsInHalfASecondBothWaysAndEndsOnAFrameWithoutTime) {
    RollingFloat f;
    f.SetCurrent(10);
    f.SetTarget(20);
    // The distance of 10 is covered in half a second, a speed of 20 per second, so 0.25 s adds 5.
    // Another 0.3 s would add 6 and reach 21, which is cut back to 20. Update returns true on the
    // arrival frame as well, and false once there is nothing left to move.
    EXPECT_TRUE(f.Update(0.25f));
    EXPECT_FLOAT_EQ(f.Current(), 15);
    EXPECT_TRUE(f.Update(0.3f));
    EXPECT_FLOAT_EQ(f.Current(), 20);  // overshoot snaps to the target
    EXPECT_FALSE(f.Update(0.1f));
    // The speed follows the new distance: 20 down to 0 in half a second is 40 per second, so a
    // quarter of a second takes off 10.
    f.SetTarget(0);
    f.Update(0.25f);
    EXPECT_FLOAT_EQ(f.Current(), 10);
    RollingBigDouble b;
    b.SetTarget(BigDouble(500.0));
    EXPECT_TRUE(b.Update(0.0f));  // a frame without elapsed time ends a rising roll
    EXPECT_EQ(b.Current(), BigDouble(500.0));
    EXPECT_FALSE(b.Update(0.1f));
}

class RollingTextTest : public BoundElementTest {
protected:
    RollingTextTest() {
        // The price is set before the element exists, so its first text is 5.00K and no roll from
        // zero is under way when a test begins.
        shop.Price.Value(BigDouble(5000.0));
        counter = &Element<UIPropertyBigDoubleRollingText>("Coins", "ShopTestRunner", "Price");
        engine.Step();
    }
    std::string Shown() { return TextOf(*counter); }
    UIPropertyBigDoubleRollingText* counter = nullptr;
};

TEST_F(RollingTextTest, LowerValuesShowAtOnceHigherOnesWaitThenRoll) {
    EXPECT_EQ(Shown(), "5.00K");
    shop.Price.Value(BigDouble(3000.0));
    EXPECT_EQ(Shown(), "3.00K");
    shop.Price.Value(BigDouble(8000.0));
    // 57 frames are just short of the one-second wait. The next 18 bring the roll to about its
    // middle, and the last 18 carry it past its end at a second and a half.
    StepSeconds(0.95);
    EXPECT_EQ(Shown(), "3.00K");
    StepSeconds(0.3);
    EXPECT_NE(Shown(), "3.00K");
    EXPECT_NE(Shown(), "8.00K");
    StepSeconds(0.3);
    EXPECT_EQ(Shown(), "8.00K");
}

TEST_F(RollingTextTest, RollBelowAThousandShowsOneDecimalUpToTheLastFrame) {
    shop.Price.Value(BigDouble(0.0));
    EXPECT_EQ(Shown(), "0");
    shop.Price.Value(BigDouble(250.3));
    StepSeconds(1.0);
    std::vector<std::string> shown;
    // The loop ends when the counter's speed falls to zero, which marks the arrival. The limit of
    // 40 frames keeps a roll that does not end from hanging the test.
    for (int i = 0; i < 40 && counter->counter().Speed() != BigDouble::ZERO; ++i) {
        engine.Step();
        shown.push_back(Shown());
    }
    ASSERT_GE(shown.size(), 25u);  // about half a second of frames
    int withDecimal = 0;
    // Some rolled values may fall on a whole number and show no point, so the test asks for more
    // than 20 frames with a decimal and not for all of them.
    for (const std::string& s : shown) withDecimal += s.find('.') != std::string::npos ? 1 : 0;
    EXPECT_GT(withDecimal, 20) << shown[3];
    // The arrival frame is drawn by the rolling rule (one decimal), not with the element's
    // precision of 2, which would show "250".
    EXPECT_EQ(shown.back(), "250.3");
    EXPECT_EQ(counter->RollingPrecision(BigDouble(250.3)), 3);
}

TEST_F(RollingTextTest, SecondRiseWithinTheDelayRetargetsFromWhereTheFirstHasBrought) {
    shop.Price.Value(BigDouble(6000.0));
    StepSeconds(0.5);
    shop.Price.Value(BigDouble(9000.0));
    // 1.25 s have passed since the first rise. Its roll from 5000 to 6000 began after one second
    // and is about half done, near 5500, while the second rise is still waiting.
    StepSeconds(0.75);  // the first roll began 0.25 s ago
    const BigDouble mid = counter->counter().Current();
    EXPECT_GT(mid, BigDouble(5000.0));
    EXPECT_LT(mid, BigDouble(6000.0));
    StepSeconds(0.5);  // the second began about 0.25 s ago, from where the first had got to
    // At 1.75 s the second rise has taken over the target. Its roll started at about 1.5 s and so
    // ends at about 2 s, before the last check at 2.25 s.
    EXPECT_GT(counter->counter().Target(), BigDouble(8999.0));
    StepSeconds(0.5);
    EXPECT_EQ(Shown(), "9.00K");
}

TEST_F(BoundElementTest, IntRollingTextRollsBothWaysAfterItsDelay) {
    auto& e = Element<UIPropertyIntRollingText>("Offers", "ShopTestRunner", "Offers");
    e.m_resetOnEnable = true;
    engine.Step();
    EXPECT_EQ(TextOf(e), "2");
    // Unlike the big number text, this one delays a fall too: 54 frames later it still shows 2,
    // and after 96 frames the wait and the roll are both over.
    shop.Offers.Value(-8);
    StepSeconds(0.9);
    EXPECT_EQ(TextOf(e), "2");
    StepSeconds(0.7);
    EXPECT_EQ(TextOf(e), "-8");
    shop.Offers.Value(40);
    // The rise to 40 is still in its delay here. With m_resetOnEnable set, showing the element
    // again drops the wait and the roll.
    e.gameObject().SetActive(false);
    e.gameObject().SetActive(true);
    EXPECT_EQ(TextOf(e), "40");  // snapped on enable
}

TEST_F(BoundElementTest, TextureLoadsAPictureFromTheDataFolderIntoANewMaterial) {
    const testing::TempFolder folder;
    // The data path belongs to the whole process, so the old one is kept and put back at the end.
    const std::string previous = app::Application::Instance().PersistentDataPath();
    app::Application::Instance().SetPersistentDataPath(folder.Path().string());
    ui::Texture2D picture(2, 2);
    // The red part is a whole number of 255ths, so it should come back from the file as exactly
    // 200.
    picture.SetPixel(0, 0, engine::Color(200 / 255.0f, 0, 0, 1));
    ASSERT_TRUE(PngTexture::SaveTexture2DAsPNG(picture, "friend.png"));

    shop.Title.Value("missing.png");
    GameObject& o = GameObject::Create("Avatar");
    auto& image = o.AddComponent<ui::Image>();
    o.AddComponent<UIPropertyTexture>("ShopTestRunner", "Title");
    engine.Step();
    // A name without a file leaves the image on the shared default material.
    EXPECT_EQ(image.material(), ui::Image::DefaultMaterial());
    shop.Title.Value("friend.png");
    ASSERT_NE(image.mainTexture(), nullptr);
    EXPECT_EQ(image.mainTexture()->rgba()[0], 200);
    EXPECT_EQ(image.mainTexture()->name(), "friend.png");
    EXPECT_NE(image.material(), ui::Image::DefaultMaterial());
    // The picture must go into a material of the image's own. Put into the default one, it would
    // appear on each image that shares it.
    EXPECT_EQ(ui::Image::DefaultMaterial()->mainTexture(), nullptr);

    app::Application::Instance().SetPersistentDataPath(previous);
}

}  // namespace
}  // namespace delve
