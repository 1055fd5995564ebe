// What the scripted player counts as pressable: shown, interactable, on the screen and not
// covered; buttons found by path and by name, beside a badge that says they are worth it; and
// the cover of the interface over the world.
#include "app/player/InterfaceLookup.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "tests/platform/ui/UiFixture.h"

namespace delve::app::player {
namespace {

using engine::GameObject;
using ui::RectTransform;

// Builds small scenes from panels and buttons, asks the lookup what a press or touch would meet,
// changes the scene and asks again. The tests that change a scene put the lookup's kept answers on
// trial: the same lookup must follow what was made, moved, hidden, re-sorted or destroyed since
// its last look. Looping tests build each case afresh and clear it at the end of the pass, because
// paths are found by name and a leftover object would answer for the next case. Several tests also
// compare the lookup with its static answers, which are asked for without a lookup object.
class InterfaceLookupTest : public ui::testing::UiFixture {
protected:
    // The position is the lower left corner, so a press is expected 50 further along each axis.
    // Without a parent the button lands on the fixture's canvas, where "Canvas/" plus its name
    // leads to it.
    ui::Button& MakeButton(const std::string& name, float x, float y,
                           GameObject* parent = nullptr) {
        return Panel(name, x, y, 100, 100, parent).gameObject().AddComponent<ui::Button>();
    }

    // One lookup serves a whole test, so what it kept from an earlier look or an earlier case is
    // still there when the scene changes.
    InterfaceLookup screen{engine};
};

// Each case starts from the same pressable button and makes at most one thing wrong with it, so a
// failure names the condition that was missed.
TEST_F(InterfaceLookupTest, AButtonIsPressableAtItsCentreOnlyWhenAPressThereWouldReachIt) {
    struct Case {
        const char* state;
        std::function<void(ui::Button& button)> make;
        bool pressable;
    };
    // The first case is the control: with no change the button must be pressable, or the refusals
    // below it would prove nothing.
    const Case cases[] = {
        {"shown and interactable", [](ui::Button&) {}, true},
        {"hidden", [](ui::Button& b) { b.gameObject().SetActive(false); }, false},
        {"not interactable", [](ui::Button& b) { b.SetInteractable(false); }, false},
        {"covered by a panel drawn above it",
         [this](ui::Button&) { Panel("Popup", 0, 0, 400, 400); }, false},
        {"under a panel drawn below it",
         [this](ui::Button& b) {
             // A later sibling is drawn on top, so the new panel would cover the button like the
             // popup of the case before. Making the button the last sibling again is what turns
             // the cover into a backdrop.
             Panel("Backdrop", 0, 0, 400, 400);
             b.gameObject().SetAsLastSibling();
         },
         true},
        {"off the screen",
         [](ui::Button& b) {
             // The button stays active, interactable and uncovered here, so its place alone must
             // rule it out.
             ui::RectTransform::Of(b.gameObject()).SetAnchoredPosition({1200, 100});
         },
         false},
    };
    for (const Case& c : cases) {
        ui::Button& button = MakeButton("Button", 100, 200);
        c.make(button);
        const std::optional<engine::Vector2> at = screen.Pressable("Canvas/Button");
        EXPECT_EQ(at.has_value(), c.pressable) << c.state;
        // The point is read only when there is one; a missing answer has already been reported by
        // the check above.
        if (at && c.pressable) {
            // The centre of the button: 100 + 100 / 2 = 150 across and 200 + 100 / 2 = 250 up.
            EXPECT_EQ(at->x, 150.0f) << c.state;
            EXPECT_EQ(at->y, 250.0f) << c.state;
        }
        // Takes away the popup or backdrop of the case along with its button; otherwise the next
        // case would start covered, or find two buttons of one name.
        for (GameObject* child : canvasObject->Children()) engine::Object::DestroyImmediate(*child);
    }
}

// Three cards hold a button of the same name each, at heights that tell them apart: the centres
// are at 50, 350 and 650.
TEST_F(InterfaceLookupTest, NamedButtonsAreFoundInSceneOrderAndOnlyBesideAShownBadge) {
    GameObject& cards = Panel("Cards", 0, 0, 1000, 1000).gameObject();
    // The holder and the cards are taken out of the hit test, which leaves the buttons and the
    // badges to answer a touch.
    cards.GetComponent<ui::Image>()->SetRaycastTarget(false);
    std::vector<GameObject*> badges;
    for (int i = 0; i < 3; ++i) {
        GameObject& card =
            Panel("Card" + std::to_string(i), 0, 300.0f * i, 300, 200, &cards).gameObject();
        card.GetComponent<ui::Image>()->SetRaycastTarget(false);
        MakeButton("WatchAd", 0, 0, &card);
        // The badge spans 150 to 250 across and the button 0 to 100, so showing the badge does not
        // cover the button it speaks for.
        GameObject& badge = Panel("Cooldown", 150, 0, 100, 100, &card).gameObject();
        // The badges exist but are hidden at first, so finding an object of the badge's name is
        // not enough to pass.
        badge.SetActive(false);
        badges.push_back(&badge);
    }
    const std::vector<std::string> names = {"WatchAd"};
    EXPECT_EQ(screen.PressableNamed("Canvas/Cards", names)->y, 50.0f) << "the first card's";
    EXPECT_FALSE(screen.PressableNamed("Canvas/Cards", names, "Cooldown").has_value());
    badges[2]->SetActive(true);
    // Only the third card shows its badge, so the first two buttons are passed over: the card
    // starts at 600 and its button's centre is 50 above.
    EXPECT_EQ(screen.PressableNamed("Canvas/Cards", names, "Cooldown")->y, 650.0f);
    // A button made after the first look is found too.
    MakeButton("WatchAd", 600, 0, &cards);
    // With all three cards hidden, the late button is the one left to find; its centre is at 600 +
    // 50 = 650 across.
    for (int i = 0; i < 3; ++i) cards.Find("Card" + std::to_string(i))->SetActive(false);
    const std::optional<engine::Vector2> late = screen.PressableNamed("Canvas/Cards", names);
    ASSERT_TRUE(late.has_value());
    EXPECT_EQ(late->x, 650.0f);
    // A root that leads nowhere gives no answer, although a pressable button of that name stands
    // elsewhere on the canvas.
    EXPECT_FALSE(screen.PressableNamed("Canvas/Nowhere", names).has_value());
}

// The object "Claim" stays the same throughout and only its components change, so a lookup that
// remembers objects by name must still read their components afresh.
TEST_F(InterfaceLookupTest, ANamedButtonIsSeenWithTheComponentsItHasNow) {
    // Found first as a bare panel: a press there reaches no button.
    GameObject& cards = Panel("Cards", 0, 0, 1000, 1000).gameObject();
    cards.GetComponent<ui::Image>()->SetRaycastTarget(false);
    GameObject& claim = Panel("Claim", 100, 100, 100, 100, &cards).gameObject();
    const std::vector<std::string> names = {"Claim"};
    EXPECT_FALSE(screen.PressableNamed("Canvas/Cards", names).has_value());
    ui::Button& button = claim.AddComponent<ui::Button>();
    EXPECT_TRUE(screen.PressableNamed("Canvas/Cards", names).has_value()) << "made a button";
    // Destroys the component alone: the object and its image stay, and still take the touch, but
    // no button is there to receive the press.
    engine::Object::DestroyImmediate(button);
    EXPECT_FALSE(screen.PressableNamed("Canvas/Cards", names).has_value()) << "no longer one";
    // The button is put back first, so that the missing rect is the only reason left for the last
    // refusal.
    claim.AddComponent<ui::Button>();
    engine::Object::DestroyImmediate(*claim.GetComponent<RectTransform>());
    EXPECT_FALSE(screen.PressableNamed("Canvas/Cards", names).has_value()) << "without a rect";
}

// One panel takes touches, and each of the others fails for its own reason: no raycast target,
// hidden, or on a canvas in the world.
TEST_F(InterfaceLookupTest, TheCoverHoldsWhatATouchWouldHitAndNothingElse) {
    Panel("Bar", 0, 1800, 1000, 200);
    Panel("Decor", 0, 0, 1000, 200).GetComponent<ui::Image>()->SetRaycastTarget(false);
    Panel("Hidden", 0, 900, 1000, 200).gameObject().SetActive(false);
    GameObject& world = GameObject::Create("WorldCanvas");
    world.AddComponent<ui::Canvas>().SetRenderMode(ui::Canvas::RenderMode::WorldSpace);
    Panel("InWorld", 0, 500, 1000, 200, &world);

    const InterfaceLookup::Cover cover = screen.TakeCover();
    // Both points lie in the bar, which spans 1800 to 2000 in height. The cover taken beforehand
    // and the direct question must agree on them.
    for (const engine::Vector2 p : {engine::Vector2{500, 1900}, engine::Vector2{10, 1810}}) {
        EXPECT_TRUE(cover.Covers(p)) << p.x << "," << p.y;
        EXPECT_TRUE(InterfaceLookup::OnInterface(p));
    }
    // In order: on the decoration (0 to 200), on the hidden panel (900 to 1100), on the world
    // canvas's panel (500 to 700), and on the empty screen just below the bar.
    for (const engine::Vector2 p : {engine::Vector2{500, 100}, engine::Vector2{500, 1000},
                                    engine::Vector2{500, 600}, engine::Vector2{500, 1700}}) {
        EXPECT_FALSE(cover.Covers(p)) << p.x << "," << p.y;
        EXPECT_FALSE(InterfaceLookup::OnInterface(p)) << p.x << "," << p.y;
    }
}

// The first look finds nothing, and that miss may be kept too: the cases check that it gives way
// once the path leads somewhere, and stands when the holder itself goes.
TEST_F(InterfaceLookupTest, AKeptAnswerFollowsTheChangesThatMakeItWrong) {
    struct Case {
        const char* change;
        // Changes the scene after the first look at "Canvas/Holder/Button"; true when the path
        // should then lead to a shown object.
        std::function<bool(GameObject& holder)> make;
    };
    const Case cases[] = {
        {"the button is made",
         [this](GameObject& holder) {
             MakeButton("Button", 0, 0, &holder);
             return true;
         }},
        {"a bare object of that name is made",
         [](GameObject& holder) {
             // No button component is added: being shown is asked of the object alone, unlike
             // being pressable.
             holder.AddChild("Button");
             return true;
         }},
        {"the button is moved in from elsewhere",
         [this](GameObject& holder) {
             // The button is made at "Canvas/Button" and then moved, so the path comes to life
             // through a change of parent and not through a new child of the holder.
             MakeButton("Button", 0, 0).gameObject().SetParent(&holder);
             return true;
         }},
        {"the holder is destroyed",
         [](GameObject& holder) {
             engine::Object::DestroyImmediate(holder);
             return false;
         }},
    };
    for (const Case& c : cases) {
        GameObject& holder = Panel("Holder", 0, 0, 500, 500).gameObject();
        // The path is built once and asked before and after the change, beside the same path as
        // plain text, so both ways of asking must notice it.
        const InterfaceLookup::Path path("Canvas/Holder/Button");
        EXPECT_EQ(screen.Shown(path), nullptr) << c.change;
        EXPECT_EQ(screen.Shown("Canvas/Holder/Button"), nullptr) << c.change;
        const bool shown = c.make(holder);
        EXPECT_EQ(screen.Shown(path) != nullptr, shown) << c.change;
        EXPECT_EQ(screen.Shown("Canvas/Holder/Button") != nullptr, shown) << c.change;
        for (GameObject* child : canvasObject->Children()) engine::Object::DestroyImmediate(*child);
    }

    // A found button that goes away, or moves, is not kept.
    const InterfaceLookup::Path path("Canvas/Holder/Button");
    GameObject& holder = Panel("Holder", 0, 0, 500, 500).gameObject();
    GameObject& button = MakeButton("Button", 0, 0, &holder).gameObject();
    ASSERT_EQ(screen.Shown(path), &button);
    button.SetActive(false);
    EXPECT_EQ(screen.Shown(path), nullptr) << "hidden";
    button.SetActive(true);
    // Moving the button out changes its path to "Canvas/Button": the old path must let go of an
    // object that is still alive and shown.
    button.SetParent(canvasObject);
    EXPECT_EQ(screen.Shown(path), nullptr) << "moved out";
    EXPECT_EQ(screen.Shown("Canvas/Button"), &button);
    engine::Object::DestroyImmediate(button);
    EXPECT_EQ(screen.Shown("Canvas/Button"), nullptr) << "destroyed";

    // A top-level object of the same name made before the canvas answers first.
    GameObject& other = GameObject::Create("Canvas");
    // Placed ahead of the fixture's canvas among the top-level objects, so two objects now answer
    // to "Canvas" and the order decides between them.
    other.SetSiblingIndex(0);
    GameObject& first = MakeButton("Holder", 0, 0, &other).gameObject();
    EXPECT_EQ(screen.Shown("Canvas/Holder"), &first);
    // With the first "Canvas" gone, the same path must fall back to the holder on the fixture's
    // canvas.
    engine::Object::DestroyImmediate(other);
    EXPECT_EQ(screen.Shown("Canvas/Holder"), &holder);
}

// The path outlives the button it led to and passes between two lookups, so whatever it remembers
// from one must not be taken as true by the other.
TEST_F(InterfaceLookupTest, APathKeptByOneLookupIsAnsweredRightByAnother) {
    const InterfaceLookup::Path path("Canvas/Button");
    GameObject& button = MakeButton("Button", 0, 0).gameObject();
    EXPECT_EQ(screen.Shown(path), &button);
    engine::Object::DestroyImmediate(button);
    // Made after the button is destroyed: this lookup has seen no change itself, and must still
    // not hand out the object the path last led to.
    const InterfaceLookup other{engine};
    EXPECT_EQ(other.Shown(path), nullptr);
    GameObject& again = MakeButton("Button", 0, 0).gameObject();
    // Both lookups are asked in turn with the one path, and each must come to the new button.
    EXPECT_EQ(screen.Shown(path), &again);
    EXPECT_EQ(other.Shown(path), &again);
}

// One cover is refilled in place after each change, so an area left over from the last filling
// would show as a wrong answer.
TEST_F(InterfaceLookupTest, ANewCoverSeesWhatChangedSinceTheLastOne) {
    RectTransform& bar = Panel("Bar", 0, 1800, 1000, 200);
    const engine::Vector2 onBar{500, 1900};
    const engine::Vector2 onPopup{500, 500};
    InterfaceLookup::Cover cover = screen.TakeCover();
    EXPECT_TRUE(cover.Covers(onBar));
    EXPECT_FALSE(cover.Covers(onPopup));
    RectTransform& popup = Panel("Popup", 0, 400, 1000, 200);
    screen.TakeCover(cover);
    EXPECT_TRUE(cover.Covers(onPopup)) << "a panel made";
    popup.gameObject().SetActive(false);
    screen.TakeCover(cover);
    EXPECT_FALSE(cover.Covers(onPopup)) << "a panel hidden";
    bar.GetComponent<ui::Image>()->SetRaycastTarget(false);
    screen.TakeCover(cover);
    EXPECT_FALSE(cover.Covers(onBar)) << "a panel that no longer takes touches";
    // Touches are turned on again before the move, so the point at the top is freed by the move
    // alone; the bar now lies at the bottom, where (500, 100) is on it.
    bar.GetComponent<ui::Image>()->SetRaycastTarget(true);
    bar.SetAnchoredPosition({0, 0});
    screen.TakeCover(cover);
    EXPECT_FALSE(cover.Covers(onBar)) << "a panel moved away";
    EXPECT_TRUE(cover.Covers({500, 100}));
    engine::Object::DestroyImmediate(bar.gameObject());
    screen.TakeCover(cover);
    EXPECT_FALSE(cover.Covers({500, 100})) << "a panel destroyed";
}

TEST_F(InterfaceLookupTest, ANewCoverFollowsTheCanvasesThatTakeTouches) {
    // A second canvas with a panel at (500, 500), and a top-level object without a canvas with
    // a panel at (800, 800); each change turns one of the two points' answers around.
    const engine::Vector2 onSecond{500, 500};
    const engine::Vector2 onPlain{800, 800};
    struct Case {
        const char* change;
        std::function<void(GameObject& second, GameObject& plain)> make;
        // The point whose answer the change must turn around; the other of the two is not asked
        // about in that case.
        engine::Vector2 at;
    };
    const Case cases[] = {
        {"a canvas added to a top-level object without one",
         [](GameObject&, GameObject& plain) { plain.AddComponent<ui::Canvas>(); }, onPlain},
        {"the canvas destroyed",
         [](GameObject& second, GameObject&) {
             // Only the canvas component goes; the object and its panel stay, but without a canvas
             // they no longer take touches.
             engine::Object::DestroyImmediate(*second.GetComponent<ui::Canvas>());
         },
         onSecond},
        {"the canvas's object destroyed",
         [](GameObject& second, GameObject&) { engine::Object::DestroyImmediate(second); },
         onSecond},
        {"the canvas put in the world",
         [](GameObject& second, GameObject&) {
             second.GetComponent<ui::Canvas>()->SetRenderMode(ui::Canvas::RenderMode::WorldSpace);
         },
         onSecond},
        {"the canvas hidden", [](GameObject& second, GameObject&) { second.SetActive(false); },
         onSecond},
    };
    for (const Case& c : cases) {
        GameObject& second = GameObject::Create("Second");
        second.AddComponent<ui::Canvas>();
        Panel("Panel", 450, 450, 100, 100, &second);
        GameObject& plain = GameObject::Create("Plain");
        Panel("Panel", 750, 750, 100, 100, &plain);
        // The answer before is kept rather than spelled out, since the direction differs: adding a
        // canvas covers its point, while the other changes free theirs.
        const bool before = screen.TakeCover().Covers(c.at);
        c.make(second, plain);
        EXPECT_NE(screen.TakeCover().Covers(c.at), before) << c.change;
        // The objects are looked for again by name among the live roots, because one case has
        // already destroyed the second and its reference may not be used any more.
        for (GameObject* root : engine.LoadedRoots()) {
            if (root->name() == "Second" || root->name() == "Plain") {
                engine::Object::DestroyImmediate(*root);
            }
        }
    }
}

TEST_F(InterfaceLookupTest, TheCoverTellsEveryPointOnAnAreaFromEveryPointBesideIt) {
    // Areas of every shape the interface has: thin bars, small buttons, a tall panel across the
    // whole height, one of no height, one inside another, some overlapping.
    const ui::Rect areas[] = {
        {0, 1866, 1000, 54},
        {112.5f, 1877.25f, 31.5f, 31.5f},
        {9, 1823.25f, 382.5f, 33.75f},
        {947.25f, 208.125f, 50, 56.25f},
        {315, 706.875f, 450, 506.25f},
        {343, 847.5f, 393, 225},
        {0, 0, 20, 2000},
        {600, 400, 80, 0},
        {5.625f, 5.625f, 146, 56.25f},
        {500, 150.75f, 124, 45},
        {560, 170, 124, 45},
    };
    // The areas' fractions are whole eighths, which a float holds exactly, so the edges tested
    // below are exact and not rounded ones.
    for (const ui::Rect& area : areas) Panel("Area", area.x, area.y, area.width, area.height);
    const InterfaceLookup::Cover cover = screen.TakeCover();
    // Each area's edges and corners, and the points just beyond them (an edge belongs to its
    // area), against the rule itself.
    int covered = 0;
    int free = 0;
    for (const ui::Rect& area : areas) {
        // Low edge, middle and high edge on both axes, each nudged by a hundredth either way: 9
        // places times 9 nudges makes 81 points for an area. A hundredth is still well above the
        // float spacing near 2000, so the nudge is not rounded away.
        for (float x : {area.xMin(), area.xMin() + area.width * 0.5f, area.xMax()}) {
            for (float y : {area.yMin(), area.yMin() + area.height * 0.5f, area.yMax()}) {
                for (float dx : {-0.01f, 0.0f, 0.01f}) {
                    for (float dy : {-0.01f, 0.0f, 0.01f}) {
                        const engine::Vector2 p{x + dx, y + dy};
                        bool expected = false;
                        // All areas are asked, not just the one being walked: a point just left of
                        // 343 is outside the inner area but still inside the one from 315 to 765.
                        for (const ui::Rect& a : areas) {
                            expected = expected || (p.x >= a.xMin() && p.x <= a.xMax() &&
                                                    p.y >= a.yMin() && p.y <= a.yMax());
                        }
                        EXPECT_EQ(cover.Covers(p), expected) << p.x << "," << p.y;
                        ++(expected ? covered : free);
                    }
                }
            }
        }
    }
    // Guards the test itself: the comparison means something only if both kinds of point came up.
    EXPECT_GT(covered, 0);
    EXPECT_GT(free, 0);
    // Far outside every area, and a point that is not a number.
    for (const engine::Vector2 p :
         {engine::Vector2{500, -300}, engine::Vector2{500, 5000}, engine::Vector2{-50, 1000},
          engine::Vector2{std::numeric_limits<float>::quiet_NaN(), 1000},
          engine::Vector2{10, std::numeric_limits<float>::quiet_NaN()}}) {
        // Comparisons with a value that is not a number are false, so such a point lies in no
        // area, even though its other coordinate is within the tall panel.
        EXPECT_FALSE(cover.Covers(p)) << p.x << "," << p.y;
    }
    EXPECT_TRUE(cover.Covers({10, 1000}));
}

// A button found covered is looked at again by the hit test once anything that could uncover it
// changes: each case makes one such change, and the button must then be pressable.
TEST_F(InterfaceLookupTest, ACoveredButtonIsSeenAgainOnceItsCoverMayHaveGone) {
    struct Case {
        const char* change;
        std::function<void(GameObject& popup, GameObject& button)> make;
        // False only for the first case, which adds a panel away from the button and leaves the
        // popup over it, so the refusal must stand.
        bool pressable;
    };
    const Case cases[] = {
        {"nothing that matters (another panel moves)",
         [this](GameObject&, GameObject&) { Panel("Elsewhere", 800, 1500, 50, 50); }, false},
        {"the cover is hidden", [](GameObject& popup, GameObject&) { popup.SetActive(false); },
         true},
        {"the cover's parent is hidden",
         [](GameObject& popup, GameObject&) { popup.parent()->SetActive(false); }, true},
        {"the cover stops taking touches",
         [](GameObject& popup, GameObject&) {
             popup.GetComponent<ui::Image>()->SetRaycastTarget(false);
         },
         true},
        {"the cover's graphic is turned off",
         [](GameObject& popup, GameObject&) { popup.GetComponent<ui::Image>()->SetEnabled(false); },
         true},
        {"the cover moves away",
         [](GameObject& popup, GameObject&) {
             // Moves the popup well clear of the button's centre at (150, 250).
             RectTransform::Of(popup).SetAnchoredPosition({600, 1200});
         },
         true},
        {"the cover shrinks off the button's centre",
         [](GameObject& popup, GameObject&) {
             RectTransform::Of(popup).SetSizeDelta({20, 20});
         },
         true},
        {"the cover is put below the button",
         [](GameObject& popup, GameObject&) { popup.parent()->SetAsFirstSibling(); }, true},
        {"the cover is destroyed",
         [](GameObject& popup, GameObject&) { engine::Object::DestroyImmediate(popup); }, true},
        {"the button moves out from under it",
         [](GameObject&, GameObject& button) {
             // The overlay still spans this place, but it takes no touches, so the button is free
             // here.
             RectTransform::Of(button).SetAnchoredPosition({600, 1200});
         },
         true},
        {"the button gets a canvas of its own that sorts above",
         [](GameObject&, GameObject& button) {
             // The button stays where it is among its siblings; only the sorting of its new canvas
             // lifts it above the popup.
             auto& own = button.AddComponent<ui::Canvas>();
             own.SetOverrideSorting(true);
             own.SetSortingOrder(5);
         },
         true},
    };
    for (const Case& c : cases) {
        GameObject& button = MakeButton("Button", 100, 200).gameObject();
        GameObject& overlay = Panel("Overlay", 0, 0, 1000, 2000).gameObject();
        // Without this the overlay would cover the button by itself, and no change to the popup
        // could free it. It is there to be the popup's parent, for the cases that hide or reorder
        // the parent.
        overlay.GetComponent<ui::Image>()->SetRaycastTarget(false);
        GameObject& popup = Panel("Popup", 0, 0, 400, 400, &overlay).gameObject();
        // Asked twice: the second answer is the kept one.
        EXPECT_FALSE(screen.Pressable("Canvas/Button").has_value()) << c.change;
        EXPECT_FALSE(screen.Pressable("Canvas/Button").has_value()) << c.change;
        c.make(popup, button);
        EXPECT_EQ(screen.Pressable("Canvas/Button").has_value(), c.pressable) << c.change;
        // The direct question, asked of the object itself, is the measure for the lookup's answer.
        // No case destroys the button, so its reference still holds.
        EXPECT_EQ(InterfaceLookup::PressPoint(button).has_value(), c.pressable) << c.change;
        for (GameObject* child : canvasObject->Children()) engine::Object::DestroyImmediate(*child);
    }
}

// In each of the three parts the cover stays in place, active and taking touches; what changes is
// the order in which the button and the cover are met.
TEST_F(InterfaceLookupTest, ACoverThatCouldEndUpBelowTheButtonIsAskedAboutEachTime) {
    // A backdrop drawn before the button takes the press while the button shows nothing there;
    // once the button's face is shown, the face is on top.
    GameObject& backdrop = Panel("Backdrop", 0, 0, 1000, 2000).gameObject();
    GameObject& button = MakeButton("Button", 100, 200).gameObject();
    // With its own image off and its face hidden, the button has nothing to hit, so the press
    // falls through to the backdrop drawn before it.
    button.GetComponent<ui::Image>()->SetEnabled(false);
    GameObject& face = Panel("Face", 0, 0, 100, 100, &button).gameObject();
    face.SetActive(false);
    EXPECT_FALSE(screen.Pressable("Canvas/Button").has_value());
    EXPECT_FALSE(screen.Pressable("Canvas/Button").has_value());
    // The face is a child of the button, which comes after the backdrop, so it is on top, and a
    // press on it counts as one on the button.
    face.SetActive(true);
    EXPECT_TRUE(screen.Pressable("Canvas/Button").has_value());
    engine::Object::DestroyImmediate(backdrop);
    engine::Object::DestroyImmediate(button);

    // A face of the button under a canvas of its own, sorted below a later cover and then above.
    GameObject& sortedButton = MakeButton("Button", 100, 200).gameObject();
    auto& faceCanvas =
        Panel("Face", 0, 0, 100, 100, &sortedButton).gameObject().AddComponent<ui::Canvas>();
    faceCanvas.SetOverrideSorting(true);
    // Below the cover at first. The button's own image is covered as well, since the cover is a
    // later sibling.
    faceCanvas.SetSortingOrder(-1);
    GameObject& cover = Panel("Cover", 0, 0, 400, 400).gameObject();
    EXPECT_FALSE(screen.Pressable("Canvas/Button").has_value());
    EXPECT_FALSE(screen.Pressable("Canvas/Button").has_value());
    // Raises the face alone: the button's own image is still under the cover, and the press
    // reaches the button through its child.
    faceCanvas.SetSortingOrder(1);
    EXPECT_TRUE(screen.Pressable("Canvas/Button").has_value());
    engine::Object::DestroyImmediate(cover);
    // The next part makes another "Button" on the same canvas, and the path must lead to that one.
    engine::Object::DestroyImmediate(sortedButton);

    // A cover whose own canvas sorts it above the button now, and below it after a change the
    // structure's numbers do not show.
    GameObject& sorted = MakeButton("Button", 100, 200).gameObject();
    GameObject& layer = Panel("Layer", 0, 0, 1000, 2000).gameObject();
    // Leaves the popup as the one thing of this layer that can take the press.
    layer.GetComponent<ui::Image>()->SetRaycastTarget(false);
    auto& own = layer.AddComponent<ui::Canvas>();
    own.SetOverrideSorting(true);
    own.SetSortingOrder(1);
    Panel("Popup", 0, 0, 400, 400, &layer);
    const std::vector<std::string> names = {"Button"};
    EXPECT_FALSE(screen.Pressable("Canvas/Button").has_value());
    EXPECT_FALSE(screen.PressableNamed("Canvas", names).has_value());
    // No object is made, moved, hidden or given another parent: the sorting order alone puts the
    // layer under the button, and the answers by path and by name must both follow.
    own.SetSortingOrder(-1);
    EXPECT_TRUE(screen.Pressable("Canvas/Button").has_value());
    EXPECT_TRUE(screen.PressableNamed("Canvas", names).has_value());
    EXPECT_TRUE(InterfaceLookup::PressPoint(sorted).has_value());
}

}  // namespace
}  // namespace delve::app::player
