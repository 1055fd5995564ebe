// Hit testing and the routing of pointer events: topmost first, clicks, drags, hover, selection.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/io/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UiFixture.h"

namespace delve::ui {
namespace {

using engine::GameObject;

// Records the pointer events it gets.
class Recorder : public engine::Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler {
public:
    // The log belongs to the test. Recorders that share one log show the order of events between
    // objects, not just within one.
    explicit Recorder(std::vector<std::string>* log) : m_log(log) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }

private:
    // An entry reads as object, dot, event, such as "Inner.enter".
    void Add(const char* what) { m_log->push_back(gameObject().name() + "." + what); }
    std::vector<std::string>* m_log;
};

class EventSystemTest : public testing::UiFixture {
protected:
    // The image that Panel adds is what the pointer hits. The name is captured by value, because
    // the parameter is gone by the time a click comes, while the list is reached through the
    // fixture.
    Button& MakeButton(const std::string& name, float x, float y, GameObject* parent = nullptr) {
        RectTransform& rt = Panel(name, x, y, 100, 100, parent);
        Button& b = rt.gameObject().AddComponent<Button>();
        b.onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    // Names of the clicked buttons in the order the clicks arrived. Tests add entries of their own
    // to see the order of listeners.
    std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, HitsAreReportedTopmostFirst) {
    Panel("Back", 0, 0, 500, 500);
    Panel("Front", 0, 0, 100, 100);  // later in the hierarchy: drawn above
    GameObject& overlay = GameObject::Create("Overlay");
    // A higher sorting order puts this canvas above the fixture's, whatever the order within
    // either of them.
    overlay.AddComponent<Canvas>().SetSortingOrder(5);
    Panel("Popup", 50, 50, 100, 100, &overlay);

    // The point lies in all three panels: Popup covers 50 to 150, Front 0 to 100 and Back 0 to
    // 500.
    const auto hits = events->RaycastAll({60, 60});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->name(), "Popup");
    EXPECT_EQ(hits[1].gameObject->name(), "Front");
    EXPECT_EQ(hits[2].gameObject->name(), "Back");
    // Only Back reaches 400, and nothing reaches 600.
    EXPECT_TRUE(EventSystem::IsPointOverInterface({400, 400}));
    EXPECT_FALSE(EventSystem::IsPointOverInterface({600, 600}));
}

// Each panel covers the tested point and is kept from being hit by one cause alone: its object,
// its image, its target flag or the mode of its canvas. If one of them stopped working, the list
// would no longer be empty.
TEST_F(EventSystemTest, InactiveDisabledAndNonTargetGraphicsAreNotHit) {
    Panel("Hidden", 0, 0, 100, 100).gameObject().SetActive(false);
    Panel("Off", 0, 0, 100, 100).GetComponent<Image>()->SetEnabled(false);
    Panel("Decor", 0, 0, 100, 100).GetComponent<Image>()->SetRaycastTarget(false);
    GameObject& world = GameObject::Create("WorldCanvas");
    world.AddComponent<Canvas>().SetRenderMode(Canvas::RenderMode::WorldSpace);
    Panel("InWorld", 0, 0, 100, 100, &world);
    EXPECT_TRUE(events->RaycastAll({50, 50}).empty());
}

// Graphics that take no touches sit between and below those that do; turning them on and off
// puts them in the answer at their drawing place, and the others keep their order.
TEST_F(EventSystemTest, GraphicsTurnedOnAsTargetsTakeTheirPlaceInTheOrder) {
    RectTransform& a = Panel("A", 0, 0, 100, 100);
    RectTransform& b = Panel("B", 0, 0, 100, 100);
    // C is a child of B and so is drawn after B but before D. From the bottom up the order is A,
    // B, C, D.
    Panel("C", 0, 0, 100, 100, &b.gameObject());
    Panel("D", 0, 0, 100, 100);
    Image& bImage = *b.GetComponent<Image>();
    Image& aImage = *a.GetComponent<Image>();
    bImage.SetRaycastTarget(false);
    aImage.SetRaycastTarget(false);
    const auto names = [this] {
        std::vector<std::string> out;
        int lastDepth = 0;
        for (const RaycastResult& r : events->RaycastAll({50, 50})) {
            // Depths must fall strictly from one hit to the next. The first hit has nothing before
            // it to compare with.
            if (!out.empty()) {
                EXPECT_LT(r.depth, lastDepth) << r.gameObject->name();
            }
            lastDepth = r.depth;
            out.push_back(r.gameObject->name());
        }
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"D", "C"}));
    bImage.SetRaycastTarget(true);
    EXPECT_EQ(names(), (std::vector<std::string>{"D", "C", "B"}));
    // B goes off as A comes on, so A must land directly behind C, with no trace of B's old place.
    aImage.SetRaycastTarget(true);
    bImage.SetRaycastTarget(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"D", "C", "A"}));
    bImage.SetRaycastTarget(true);
    EXPECT_EQ(names(), (std::vector<std::string>{"D", "C", "B", "A"}));
}

// The hit test keeps what it knows of the interface between tests; every change a later test
// must see is made after a first test, and the topmost element follows it.
TEST_F(EventSystemTest, TheTopmostHitFollowsEveryChangeMadeBetweenTwoTests) {
    // Make gets the three objects built afresh for the case. Topmost names what must be hit at
    // (50, 50) once the change is made.
    struct Case {
        const char* change;
        std::function<void(GameObject& back, GameObject& front, GameObject& overlay)> make;
        const char* topmost;  // nullptr: nothing is hit
    };
    const Case cases[] = {
        {"front hidden", [](GameObject&, GameObject& f, GameObject&) { f.SetActive(false); },
         "Back"},
        {"front no target",
         [](GameObject&, GameObject& f, GameObject&) {
             f.GetComponent<Image>()->SetRaycastTarget(false);
         },
         "Back"},
        {"front image disabled",
         [](GameObject&, GameObject& f, GameObject&) {
             f.GetComponent<Image>()->SetEnabled(false);
         },
         "Back"},
        {"front moved away",
         [](GameObject&, GameObject& f, GameObject&) {
             // Front is 100 x 100, so at 700 it no longer reaches the point, and Back, which spans
             // 0 to 500, shows through.
             RectTransform::Of(f).SetAnchoredPosition({700, 700});
         },
         "Back"},
        {"front put first among its siblings",
         [](GameObject&, GameObject& f, GameObject&) { f.SetAsFirstSibling(); }, "Back"},
        {"front destroyed",
         [](GameObject&, GameObject& f, GameObject&) { engine::Object::DestroyImmediate(f); },
         "Back"},
        {"overlay shown on screen",
         [](GameObject&, GameObject&, GameObject& o) {
             o.GetComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
         },
         "Popup"},
        {"a new element on top",
         [this](GameObject&, GameObject&, GameObject&) { Panel("New", 0, 0, 100, 100); }, "New"},
        {"the canvas hidden",
         [this](GameObject&, GameObject&, GameObject&) { canvasObject->SetActive(false); },
         nullptr},
        {"the popup moved into the canvas",
         [this](GameObject&, GameObject&, GameObject& o) {
             // The popup joins as the last child of the canvas and so is drawn above Front. The
             // world-space canvas it came from no longer matters.
             o.Find("Popup")->SetParent(canvasObject, false);
         },
         "Popup"},
        {"a top-level object made and changed outside the interface",
         [](GameObject&, GameObject&, GameObject&) {
             // These images have no canvas above them and must not change the answer. The name
             // World matters: the clean-up after each case looks for it.
             GameObject& world = GameObject::Create("World");
             world.AddChild("Block").AddComponent<Image>();
             Image& second = world.AddComponent<Image>();
             second.SetEnabled(false);
         },
         "Front"},
        {"front moved by its Transform",
         [](GameObject&, GameObject& f, GameObject&) {
             // The same move as through the anchored position, but by the other route. Both have
             // to reach the hit test.
             f.transform().SetLocalPosition({700, 700, 0});
         },
         "Back"},
        {"a canvas shown in a top-level object that had none when last tested",
         [this](GameObject&, GameObject&, GameObject&) {
             GameObject& world = GameObject::Create("World");
             GameObject& inner = RectTransform::Create("Inner", &world).gameObject();
             // Switched off before it gets its canvas, so the test in the middle of this case sees
             // a World without any canvas on show.
             inner.SetActive(false);
             inner.AddComponent<Canvas>().SetSortingOrder(9);
             Panel("Late", 0, 0, 100, 100, &inner);
             // This question makes the event system take in the state before the last step, so
             // that step alone has to be noticed. A failed ASSERT here leaves only the lambda, and
             // the loop goes on with its checks.
             ASSERT_EQ(events->Topmost({50, 50})->name(), "Front");
             inner.SetActive(true);
         },
         "Late"},
        {"the interface's canvas put in the world",
         [this](GameObject&, GameObject&, GameObject&) {
             // The overlay starts in the world as well, so no canvas is left on the screen.
             canvas->SetRenderMode(Canvas::RenderMode::WorldSpace);
         },
         nullptr},
        {"the overlay shown on screen by a canvas above it",
         [](GameObject&, GameObject&, GameObject& o) {
             GameObject& world = GameObject::Create("World");
             // Once under this canvas the overlay is no longer a root, and it is shown on screen
             // in spite of its own world-space mode.
             world.AddComponent<Canvas>();
             o.SetParent(&world, false);
             // Popup sits at the lower-left corner of the overlay's rect. Stretching that rect
             // over the parent brings the corner to the screen's own, so that Popup covers the
             // point.
             RectTransform::Of(o).StretchToParent();
         },
         "Popup"},
        {"a new element made without a target, then given one",
         [this](GameObject&, GameObject&, GameObject&) {
             Image& image = *Panel("New", 0, 0, 100, 100).GetComponent<Image>();
             image.SetRaycastTarget(false);
             ASSERT_EQ(events->Topmost({50, 50})->name(), "Front");
             image.SetRaycastTarget(true);
         },
         "New"},
        {"the child of a new element, neither with a target, given one",
         [this](GameObject&, GameObject&, GameObject&) {
             // Parent and child are both without a target when the middle test runs. Giving the
             // child one must bring it in although its parent still takes no hits.
             RectTransform& outer = Panel("New", 0, 0, 100, 100);
             outer.GetComponent<Image>()->SetRaycastTarget(false);
             Image& inner =
                 *Panel("Child", 0, 0, 100, 100, &outer.gameObject()).GetComponent<Image>();
             inner.SetRaycastTarget(false);
             ASSERT_EQ(events->Topmost({50, 50})->name(), "Front");
             inner.SetRaycastTarget(true);
         },
         "Child"},
        {"the popup on screen given its target back after its tree changed",
         [this](GameObject&, GameObject&, GameObject& o) {
             o.GetComponent<Canvas>()->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
             Image& popup = *o.Find("Popup")->GetComponent<Image>();
             popup.SetRaycastTarget(false);
             // This changes the overlay's tree while the popup takes no hits. The image is
             // disabled so that it cannot be the answer itself.
             o.AddChild("More").AddComponent<Image>().SetEnabled(false);
             ASSERT_EQ(events->Topmost({50, 50})->name(), "Front");
             popup.SetRaycastTarget(true);
         },
         "Popup"},
        {"a new element without a target given one, the front's turned off",
         [this](GameObject&, GameObject& f, GameObject&) {
             Image& image = *Panel("New", 0, 0, 100, 100).GetComponent<Image>();
             image.SetRaycastTarget(false);
             // Front is moved above the new element first, so that two changes are needed for New
             // to win: its own target turned on and Front's turned off.
             f.SetAsLastSibling();
             ASSERT_EQ(events->Topmost({50, 50})->name(), "Front");
             image.SetRaycastTarget(true);
             f.GetComponent<Image>()->SetRaycastTarget(false);
         },
         "New"},
        {"a small panel grown under the point",
         [this](GameObject&, GameObject&, GameObject&) {
             // At 10 x 10 from the corner the panel does not reach (50, 50), though it is already
             // the last sibling.
             RectTransform& grown = Panel("Grown", 0, 0, 10, 10);
             ASSERT_EQ(events->Topmost({50, 50})->name(), "Front");
             grown.SetSizeDelta({100, 100});
         },
         "Grown"},
        {"a panel far away moved under the point",
         [this](GameObject&, GameObject&, GameObject&) {
             RectTransform& far = Panel("Far", 700, 700, 100, 100);
             ASSERT_EQ(events->Topmost({50, 50})->name(), "Front");
             far.SetAnchoredPosition({0, 0});
         },
         "Far"},
        {"a hidden cover shown",
         [this](GameObject&, GameObject&, GameObject&) {
             GameObject& cover = Panel("Cover", 0, 0, 100, 100).gameObject();
             cover.SetActive(false);
             ASSERT_EQ(events->Topmost({50, 50})->name(), "Front");
             cover.SetActive(true);
         },
         "Cover"},
        {"a cover's disabled image enabled",
         [this](GameObject&, GameObject&, GameObject&) {
             Image& cover = *Panel("Cover", 0, 0, 100, 100).GetComponent<Image>();
             cover.SetEnabled(false);
             ASSERT_EQ(events->Topmost({50, 50})->name(), "Front");
             cover.SetEnabled(true);
         },
         "Cover"},
        {"the overlay on screen put below the canvas",
         [this](GameObject&, GameObject&, GameObject& o) {
             Canvas& overlay = *o.GetComponent<Canvas>();
             overlay.SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
             // Popup has to be the answer once before its canvas is lowered. With the order at -1
             // it is still hit, but below everything on the fixture's canvas.
             ASSERT_EQ(events->Topmost({50, 50})->name(), "Popup");
             overlay.SetSortingOrder(-1);
         },
         "Front"},
        {"a canvas nested under the back made to override the sorting",
         [this](GameObject& b, GameObject&, GameObject&) {
             GameObject& nested = Panel("Nested", 0, 0, 100, 100, &b).gameObject();
             Canvas& inner = nested.AddComponent<Canvas>();
             // The order of a nested canvas counts for nothing until it overrides the sorting.
             // Until then Nested is drawn as a child of Back, below Front, and afterwards its 9
             // puts it on top.
             inner.SetSortingOrder(9);
             ASSERT_EQ(events->Topmost({50, 50})->name(), "Front");
             inner.SetOverrideSorting(true);
         },
         "Nested"},
        {"the screen made smaller under a panel at its upper right corner",
         [this](GameObject&, GameObject&, GameObject&) {
             RectTransform& corner = Panel("Corner", 0, 0, 100, 100);
             // Held at the upper right corner, the panel covers 900 to 1000 by 1900 to 2000 at
             // first. On a screen of 100 x 100 the same anchors put it over 0 to 100 both ways.
             corner.SetAnchors({1, 1}, {1, 1});
             corner.SetPivot({1, 1});
             corner.SetAnchoredPosition({0, 0});
             ASSERT_EQ(events->Topmost({50, 50})->name(), "Front");
             Screen::SetSize(100, 100);
         },
         "Corner"},
        {"the canvas scaled down",
         [this](GameObject&, GameObject&, GameObject&) { canvas->SetScaleFactor(0.2f); }, "Back"},
        {"front's image destroyed after a change elsewhere",
         [](GameObject&, GameObject& f, GameObject& o) {
             o.AddChild("More");
             // The overlay is still in the world, so neither the child nor this image can be hit.
             // They only give the event system another change to take in before Front's image
             // goes.
             o.AddComponent<Image>();
             // Only the component is destroyed. The object named Front stays in the tree without
             // anything to hit.
             engine::Object::DestroyImmediate(*f.GetComponent<Image>());
         },
         "Back"},
    };
    for (const Case& c : cases) {
        GameObject& back = Panel("Back", 0, 0, 500, 500).gameObject();
        GameObject& front = Panel("Front", 0, 0, 100, 100).gameObject();
        GameObject& overlay = GameObject::Create("Overlay");
        // In the world the overlay is out of reach despite its order of 5, which makes Front the
        // common starting answer. Some cases bring it onto the screen.
        overlay.AddComponent<Canvas>().SetRenderMode(Canvas::RenderMode::WorldSpace);
        overlay.GetComponent<Canvas>()->SetSortingOrder(5);
        Panel("Popup", 0, 0, 100, 100, &overlay);
        // Both kinds of question are asked before the change, so whatever the event system keeps
        // for either of them is filled with the old state.
        ASSERT_EQ(events->RaycastAll({50, 50}).front().gameObject->name(), "Front") << c.change;
        ASSERT_EQ(events->Topmost({50, 50})->name(), "Front") << c.change;

        c.make(back, front, overlay);
        // The short answers, asked first, agree with the list.
        GameObject* const top = events->Topmost({50, 50});
        const bool over = EventSystem::IsPointOverInterface({50, 50});
        const auto hits = events->RaycastAll({50, 50});
        EXPECT_EQ(top, hits.empty() ? nullptr : hits.front().gameObject.Get()) << c.change;
        EXPECT_EQ(over, !hits.empty()) << c.change;
        if (c.topmost == nullptr) {
            EXPECT_TRUE(hits.empty()) << c.change;
        } else {
            ASSERT_FALSE(hits.empty()) << c.change;
            EXPECT_EQ(hits.front().gameObject->name(), c.topmost) << c.change;
        }
        for (GameObject* child : canvasObject->Children()) engine::Object::DestroyImmediate(*child);
        // The overlay goes before World, because one case puts it under World. The other way round
        // it would already be gone with its parent, and this reference with it.
        engine::Object::DestroyImmediate(overlay);
        if (GameObject* world = engine.FindObject("World")) {
            engine::Object::DestroyImmediate(*world);
        }
        // Puts back what single cases change on the shared canvas and screen, so the next case
        // starts from the same state. The scaled case relies on this too: at 0.2 Front spans 20
        // pixels and misses the point, while Back still spans 100.
        canvasObject->SetActive(true);
        canvas->SetRenderMode(Canvas::RenderMode::ScreenSpaceOverlay);
        canvas->SetScaleFactor(1.0f);
        Screen::SetSize(1000, 2000);
    }
}

// The topmost element at any point is the first of the full list of hits, also when the answer
// is worked out from what the event system kept of the last test: overlapping, nested, turned
// and scaled elements, points on their edges, off them and not a number.
TEST_F(EventSystemTest, TheTopmostAtEveryPointIsTheFirstOfAllHits) {
    Panel("Back", 0, 0, 500, 500);
    RectTransform& scaled = Panel("Scaled", 100, 100, 100, 100);
    // The pivot is the lower-left corner, so the panel grows to 200 x 50 from (100, 100). Its
    // child at (50, 50) is scaled along and lands on x 200 to 300 and y 125 to 150.
    scaled.transform().SetLocalScale({2, 0.5f, 1});
    Panel("InScaled", 50, 50, 50, 50, &scaled.gameObject());
    RectTransform& turned = Panel("Turned", 250, 250, 150, 50);
    // Turned about its corner, so its edges run slanted across the grid of points.
    turned.transform().SetLocalEulerAngles({0, 0, 30});
    RectTransform& tilted = Panel("Tilted", 300, 0, 100, 100);
    // Turned out of the screen's plane: seen from the front its width shrinks to 100 * cos 60°, or
    // 50 pixels.
    tilted.transform().SetLocalEulerAngles({0, 60, 0});
    GameObject& nested = Panel("Nested", 0, 300, 200, 200).gameObject();
    Canvas& inner = nested.AddComponent<Canvas>();
    inner.SetOverrideSorting(true);
    // The override with a negative order puts Nested and its child below Back, which covers both.
    // They are in the list of hits but are not its first entry.
    inner.SetSortingOrder(-2);
    Panel("InNested", 25, 25, 100, 100, &nested);
    // Larger than Back and drawn above it, but no target: points between 500 and 600 must not
    // count it as a hit.
    Panel("Decor", 0, 0, 600, 600).GetComponent<Image>()->SetRaycastTarget(false);
    Panel("Front", 200, 200, 100, 100);
    GameObject& overlay = GameObject::Create("Overlay");
    overlay.AddComponent<Canvas>().SetSortingOrder(3);
    Panel("Popup", 50, 400, 100, 75, &overlay);

    std::vector<engine::Vector2> points;
    // Steps of 25 from -25 to 625 give 27 values each way, 729 points. Many panel edges lie on
    // multiples of 25, so the grid tests points exactly on edges as well as inside and outside.
    for (float x = -25; x <= 625; x += 25) {
        for (float y = -25; y <= 625; y += 25) points.push_back({x, y});
    }
    // Comparisons with not a number are false, so a test written as "not outside" and one written
    // as "inside" would disagree here. Both questions must give the same answer.
    points.push_back({std::numeric_limits<float>::quiet_NaN(), 50});
    // Nothing changes between the passes, so the second one asks for the same points with
    // everything the first left behind.
    for (int pass = 0; pass < 2; ++pass) {
        std::size_t hit = 0;
        for (const engine::Vector2& at : points) {
            GameObject* const top = events->Topmost(at);
            const auto hits = events->RaycastAll(at);
            EXPECT_EQ(top, hits.empty() ? nullptr : hits.front().gameObject.Get())
                << "at " << at.x << ", " << at.y;
            if (top != nullptr) ++hit;
        }
        // Most points hit something, and not all: both answers are checked.
        EXPECT_GT(hit, points.size() / 2);
        EXPECT_LT(hit, points.size());
    }
}

// Between root canvases of one sorting order, the later top-level object is on top; the order
// of the loaded scenes' top-level objects is followed as it changes between two tests.
TEST_F(EventSystemTest, TheTopmostFollowsTheOrderOfTopLevelCanvasesOfOneSortingOrder) {
    Panel("Below", 0, 0, 100, 100);
    GameObject& later = GameObject::Create("Later");
    later.AddComponent<Canvas>();
    Panel("Above", 0, 0, 100, 100, &later);
    ASSERT_EQ(events->Topmost({50, 50})->name(), "Above");
    // The canvas moves behind Later in the order of top-level objects without any change inside
    // either of them. Both canvases keep the default sorting order, so this alone decides.
    engine::Object::DontDestroyOnLoad(*canvasObject);  // the kept objects come after the others
    EXPECT_EQ(events->Topmost({50, 50})->name(), "Below");
    // Later joins the kept objects after the canvas and is on top again.
    engine::Object::DontDestroyOnLoad(later);
    EXPECT_EQ(events->Topmost({50, 50})->name(), "Above");
    // Put first among the kept objects, Later falls below the canvas once more.
    later.SetAsFirstSibling();
    EXPECT_EQ(events->Topmost({50, 50})->name(), "Below");
}

// Three gestures, two clicks. The press on A released over B counts for neither button, or the
// list would hold a third name.
TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOverTheSameButton) {
    MakeButton("A", 0, 0);
    MakeButton("B", 200, 0);
    events->Click({50, 50});
    events->PointerDown({50, 50});
    events->PointerUp({250, 50});  // released over another button
    events->PointerDown({250, 50});
    events->PointerMove({260, 60});
    events->PointerUp({260, 60});  // moved a little, still over B
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B"}));
}

TEST_F(EventSystemTest, AnElementAboveABlocksTheButtonBeneath) {
    MakeButton("Buy", 0, 0);
    // This panel has an image but no handler. It must stop the click all the same: an event goes
    // to the topmost element and is not passed down to what lies beneath it.
    Panel("Touchable", 0, 0, 1000, 2000);  // a full-screen catcher above
    events->Click({50, 50});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, NonInteractableButtonIgnoresClicksAndChildHitsReachTheButton) {
    Button& b = MakeButton("Buy", 0, 0);
    // Later in the drawing order than its button, the label is what the click at (20, 20) hits.
    // The label has no click handler, so the click has to be passed up to the parent.
    Panel("Label", 10, 10, 50, 20, &b.gameObject());  // a child graphic over the button
    b.SetInteractable(false);
    events->Click({20, 20});
    b.SetInteractable(true);
    events->Click({20, 20});
    // One entry for two clicks: the first came while the button was not interactable.
    EXPECT_EQ(clicks, std::vector<std::string>{"Buy"});
}

TEST_F(EventSystemTest, DraggingAScrollViewCancelsTheClickOfARowInIt) {
    RectTransform& view = Panel("View", 0, 0, 500, 500);
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    // The content starts with its upper end in view, at y -500 in a range of -500 to 0. The drag
    // ends at -400, inside that range, so clamping plays no part in the result.
    RectTransform& content = Panel("Content", 0, -500, 500, 1000, &view.gameObject());
    scroll.content = &content;
    scroll.horizontal = false;
    MakeButton("Row", 0, 600, &content.gameObject());  // at y 100 on screen

    events->PointerDown({50, 150}, 0);
    events->PointerMove({50, 170}, 0);
    // The row moves up with the pointer and covers y 200 to 300 at the release. Press and release
    // are thus over the same button, and only the drag keeps this from being a click.
    events->PointerMove({50, 250}, 0);
    events->PointerUp({50, 250}, 0);
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(scroll.isDragging());
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, -400.0f);  // moved up by the 100 px dragged
}

// The inner object is told before the outer one. On the way to (200, 200) the pointer stays inside
// Outer, which therefore gets no exit and no second enter.
TEST_F(EventSystemTest, HoverEntersAndExitsAlongTheHierarchy) {
    std::vector<std::string> log;
    RectTransform& outer = Panel("Outer", 0, 0, 300, 300);
    outer.gameObject().AddComponent<Recorder>(&log);
    RectTransform& inner = Panel("Inner", 0, 0, 100, 100, &outer.gameObject());
    inner.gameObject().AddComponent<Recorder>(&log);
    events->PointerMove({50, 50});    // enters inner and outer
    events->PointerMove({200, 200});  // leaves inner only
    events->PointerMove({500, 500});  // leaves outer
    EXPECT_EQ(log,
              (std::vector<std::string>{"Inner.enter", "Outer.enter", "Inner.exit", "Outer.exit"}));
}

TEST_F(EventSystemTest, LiftedFingerHoversNothing) {
    std::vector<std::string> log;
    Panel("Hold", 0, 0, 100, 100).gameObject().AddComponent<Recorder>(&log);
    events->PointerDown({50, 50}, 3);
    events->PointerUp({50, 50}, 3);
    // A finger that comes down without having moved there still enters first, and lifting it ends
    // the hover after the release is reported.
    EXPECT_EQ(log, (std::vector<std::string>{"Hold.enter", "Hold.down", "Hold.up", "Hold.exit"}));
    EXPECT_TRUE(events->IsPointerOverGameObject(3));   // its last position is still over it
    EXPECT_FALSE(events->IsPointerOverGameObject(7));  // a pointer never seen
}

TEST_F(EventSystemTest, AFailingClickHandlerIsLoggedAndTheOthersStillRun) {
    Button& b = MakeButton("Broken", 0, 0);
    // Stands between two listeners that record themselves. The one before it and the one after it
    // must both show up in the list.
    b.onClick.AddListener([] { throw std::runtime_error("no shop today"); });
    b.onClick.AddListener([this] { clicks.push_back("after"); });
    // Made before the click, so that it is listening when the error is logged.
    io::LogCapture capture;
    events->Click({50, 50});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Broken", "after"}));
    const auto errors = capture.Messages(io::LogLevel::Error);
    // Stops the test here if nothing was logged, as the next lines read the first message.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no shop today"), std::string::npos);
    // The message has to carry the object's path from the root as well as the exception's text, so
    // that a failing listener can be traced to its button.
    EXPECT_NE(errors[0].find("Canvas/Broken/"), std::string::npos);
}

TEST_F(EventSystemTest, HandlerThatDestroysItsButtonDoesNotBreakTheEvent) {
    Button& b = MakeButton("Close", 0, 0);
    // The listener holds a plain pointer to the object and runs while that object's own click
    // event is being handled. MakeButton's listener was added first and has recorded the click by
    // then.
    GameObject* object = &b.gameObject();
    b.onClick.AddListener([object] { engine::Object::DestroyImmediate(*object); });
    events->Click({50, 50});
    EXPECT_EQ(clicks, std::vector<std::string>{"Close"});
    // Canvas and event system must still work afterwards, with nothing left of the button to hit.
    EXPECT_TRUE(events->RaycastAll({50, 50}).empty());
}

}  // namespace
}  // namespace delve::ui
