// What the scripted player counts as pressable: shown, interactable, on the screen and not
// covered; buttons found by path and by name, beside a badge that says they are worth it; and
// the cover of the interface over the world.
#include "app/player/InterfaceLookup.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "tests/platform/ui/UiFixture.h"

namespace delve::app::player {
namespace {

using engine::GameObject;
using ui::RectTransform;

class InterfaceLookupTest : public ui::testing::UiFixture {
protected:
    ui::Button& MakeButton(const std::string& name, float x, float y,
                           GameObject* parent = nullptr) {
        return Panel(name, x, y, 100, 100, parent).gameObject().AddComponent<ui::Button>();
    }

    InterfaceLookup screen{engine};
};

TEST_F(InterfaceLookupTest, AButtonIsPressableAtItsCentreOnlyWhenAPressThereWouldReachIt) {
    struct Case {
        const char* state;
        std::function<void(ui::Button& button)> make;
        bool pressable;
    };
    const Case cases[] = {
        {"shown and interactable", [](ui::Button&) {}, true},
        {"hidden", [](ui::Button& b) { b.gameObject().SetActive(false); }, false},
        {"not interactable", [](ui::Button& b) { b.SetInteractable(false); }, false},
        {"covered by a panel drawn above it",
         [this](ui::Button&) { Panel("Popup", 0, 0, 400, 400); }, false},
        {"under a panel drawn below it",
         [this](ui::Button& b) {
             Panel("Backdrop", 0, 0, 400, 400);
             b.gameObject().SetAsLastSibling();
         },
         true},
        {"off the screen",
         [](ui::Button& b) {
             ui::RectTransform::Of(b.gameObject()).SetAnchoredPosition({1200, 100});
         },
         false},
    };
    for (const Case& c : cases) {
        ui::Button& button = MakeButton("Button", 100, 200);
        c.make(button);
        const std::optional<engine::Vector2> at = screen.Pressable("Canvas/Button");
        EXPECT_EQ(at.has_value(), c.pressable) << c.state;
        if (at && c.pressable) {
            EXPECT_EQ(at->x, 150.0f) << c.state;
            EXPECT_EQ(at->y, 250.0f) << c.state;
        }
        for (GameObject* child : canvasObject->Children()) engine::Object::DestroyImmediate(*child);
    }
}

TEST_F(InterfaceLookupTest, NamedButtonsAreFoundInSceneOrderAndOnlyBesideAShownBadge) {
    GameObject& cards = Panel("Cards", 0, 0, 1000, 1000).gameObject();
    cards.GetComponent<ui::Image>()->SetRaycastTarget(false);
    std::vector<GameObject*> badges;
    for (int i = 0; i < 3; ++i) {
        GameObject& card =
            Panel("Card" + std::to_string(i), 0, 300.0f * i, 300, 200, &cards).gameObject();
        card.GetComponent<ui::Image>()->SetRaycastTarget(false);
        MakeButton("WatchAd", 0, 0, &card);
        GameObject& badge = Panel("Cooldown", 150, 0, 100, 100, &card).gameObject();
        badge.SetActive(false);
        badges.push_back(&badge);
    }
    const std::vector<std::string> names = {"WatchAd"};
    EXPECT_EQ(screen.PressableNamed("Canvas/Cards", names)->y, 50.0f) << "the first card's";
    EXPECT_FALSE(screen.PressableNamed("Canvas/Cards", names, "Cooldown").has_value());
    badges[2]->SetActive(true);
    EXPECT_EQ(screen.PressableNamed("Canvas/Cards", names, "Cooldown")->y, 650.0f);
    // A button made after the first look is found too.
    MakeButton("WatchAd", 600, 0, &cards);
    for (int i = 0; i < 3; ++i) cards.Find("Card" + std::to_string(i))->SetActive(false);
    const std::optional<engine::Vector2> late = screen.PressableNamed("Canvas/Cards", names);
    ASSERT_TRUE(late.has_value());
    EXPECT_EQ(late->x, 650.0f);
    EXPECT_FALSE(screen.PressableNamed("Canvas/Nowhere", names).has_value());
}

TEST_F(InterfaceLookupTest, TheCoverHoldsWhatATouchWouldHitAndNothingElse) {
    Panel("Bar", 0, 1800, 1000, 200);
    Panel("Decor", 0, 0, 1000, 200).GetComponent<ui::Image>()->SetRaycastTarget(false);
    Panel("Hidden", 0, 900, 1000, 200).gameObject().SetActive(false);
    GameObject& world = GameObject::Create("WorldCanvas");
    world.AddComponent<ui::Canvas>().SetRenderMode(ui::Canvas::RenderMode::WorldSpace);
    Panel("InWorld", 0, 500, 1000, 200, &world);

    const InterfaceLookup::Cover cover = screen.TakeCover();
    for (const engine::Vector2 p : {engine::Vector2{500, 1900}, engine::Vector2{10, 1810}}) {
        EXPECT_TRUE(cover.Covers(p)) << p.x << "," << p.y;
        EXPECT_TRUE(InterfaceLookup::OnInterface(p));
    }
    for (const engine::Vector2 p : {engine::Vector2{500, 100}, engine::Vector2{500, 1000},
                                    engine::Vector2{500, 600}, engine::Vector2{500, 1700}}) {
        EXPECT_FALSE(cover.Covers(p)) << p.x << "," << p.y;
        EXPECT_FALSE(InterfaceLookup::OnInterface(p)) << p.x << "," << p.y;
    }
}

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
             holder.AddChild("Button");
             return true;
         }},
        {"the button is moved in from elsewhere",
         [this](GameObject& holder) {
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
    button.SetParent(canvasObject);
    EXPECT_EQ(screen.Shown(path), nullptr) << "moved out";
    EXPECT_EQ(screen.Shown("Canvas/Button"), &button);
    engine::Object::DestroyImmediate(button);
    EXPECT_EQ(screen.Shown("Canvas/Button"), nullptr) << "destroyed";

    // A top-level object of the same name made before the canvas answers first.
    GameObject& other = GameObject::Create("Canvas");
    other.SetSiblingIndex(0);
    GameObject& first = MakeButton("Holder", 0, 0, &other).gameObject();
    EXPECT_EQ(screen.Shown("Canvas/Holder"), &first);
    engine::Object::DestroyImmediate(other);
    EXPECT_EQ(screen.Shown("Canvas/Holder"), &holder);
}

TEST_F(InterfaceLookupTest, APathKeptByOneLookupIsAnsweredRightByAnother) {
    const InterfaceLookup::Path path("Canvas/Button");
    GameObject& button = MakeButton("Button", 0, 0).gameObject();
    EXPECT_EQ(screen.Shown(path), &button);
    engine::Object::DestroyImmediate(button);
    const InterfaceLookup other{engine};
    EXPECT_EQ(other.Shown(path), nullptr);
    GameObject& again = MakeButton("Button", 0, 0).gameObject();
    EXPECT_EQ(screen.Shown(path), &again);
    EXPECT_EQ(other.Shown(path), &again);
}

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
    bar.GetComponent<ui::Image>()->SetRaycastTarget(true);
    bar.SetAnchoredPosition({0, 0});
    screen.TakeCover(cover);
    EXPECT_FALSE(cover.Covers(onBar)) << "a panel moved away";
    EXPECT_TRUE(cover.Covers({500, 100}));
    engine::Object::DestroyImmediate(bar.gameObject());
    screen.TakeCover(cover);
    EXPECT_FALSE(cover.Covers({500, 100})) << "a panel destroyed";
}

}  // namespace
}  // namespace delve::app::player
