// Layout of interface rects: anchors, pivot, size, canvas placement and scaling.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/Transform.h"
#include "platform/ui/layout/CanvasScaler.h"
#include "tests/platform/ui/UiFixture.h"

namespace delve::ui {
namespace {

using engine::Vector2;

// Places elements under a root canvas of 1000 x 2000, with y growing upwards, and compares world
// rects and hit tests with numbers worked out by hand. The first tests cover anchors, pivots,
// canvas scaling and nesting. The later ones are about answers kept between queries: they ask
// once, change the element, an ancestor or the canvas, and ask again, so the first query matters
// as much as the second. Panel puts an element's lower-left corner at the given offset from its
// parent's lower-left corner.
class RectTransformTest : public testing::UiFixture {};

TEST_F(RectTransformTest, RootCanvasCoversTheScreen) {
    EXPECT_EQ(canvas->rectTransform().WorldRect(), Rect(0, 0, 1000, 2000));
}

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheElement) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, size, position;
        Rect expected;
    };
    // The pivot lands on the anchor point plus the position, and the size is added to the span
    // between the anchors. In the second case the pivot is at (990, 1990), and taking off 200 x
    // 100 gives (790, 1890). In the third the width is 1000 - 40 = 960 and the height 0.333 * 2000
    // = 666.
    const Case cases[] = {
        // Centred 100 x 50 box.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {450, 975, 100, 50}},
        // Top-right corner, 10 px in from both edges.
        {{1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -10}, {790, 1890, 200, 100}},
        // Stretched across the bottom third with 20 px margins left and right.
        {{0, 0}, {1, 0.333f}, {0.5f, 0.5f}, {-40, 0}, {0, 0}, {20, 0, 960, 666}},
    };
    for (const Case& c : cases) {
        RectTransform& rt = RectTransform::Create("Box", canvasObject);
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.size);
        rt.SetAnchoredPosition(c.position);
        const Rect r = rt.WorldRect();
        // Compared with a tolerance because 0.333 has no exact float value.
        EXPECT_NEAR(r.x, c.expected.x, 0.01f);
        EXPECT_NEAR(r.y, c.expected.y, 0.01f);
        EXPECT_NEAR(r.width, c.expected.width, 0.01f);
        EXPECT_NEAR(r.height, c.expected.height, 0.01f);
    }
}

TEST_F(RectTransformTest, CornerAnchoredElementFollowsAScreenResize) {
    RectTransform& rt = RectTransform::Create("Badge", canvasObject);
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetPivot({1, 1});
    rt.SetSizeDelta({100, 100});
    rt.SetAnchoredPosition({0, 0});
    Screen::SetSize(500, 800);
    engine.Step();  // the canvas places itself again
    // The pivot sits on the new corner (500, 800), so the box starts 100 before it each way, while
    // the anchored position stays at zero.
    EXPECT_EQ(rt.WorldRect(), Rect(400, 700, 100, 100));
    EXPECT_EQ(rt.anchoredPosition(), Vector2(0, 0));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform& rt = Panel("Particle", 100, 100, 10, 10);
    // Writes the Transform and not the RectTransform. With pivot and anchors in the lower-left
    // corner of a canvas that starts at the origin, world position, rect corner and anchored
    // position all read (300, 400).
    rt.gameObject().transform().SetPosition({300, 400, 0});
    EXPECT_EQ(rt.WorldRect(), Rect(300, 400, 10, 10));
    EXPECT_EQ(rt.anchoredPosition(), Vector2(300, 400));
}

TEST_F(RectTransformTest, ScaledCanvasMapsCanvasUnitsToPixels) {
    auto& scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler.referenceResolution = {500, 1000};
    // At 0 the width alone decides: 1000 / 500 gives a factor of 2, and the canvas then measures
    // 500 x 1000 of its own units.
    scaler.matchWidthOrHeight = 0;
    // Applies the settings at once, without waiting for a frame.
    scaler.Refresh();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    EXPECT_EQ(canvas->rectTransform().size(), Vector2(500, 1000));
    RectTransform& rt = Panel("Half", 0, 0, 250, 1000);
    EXPECT_EQ(rt.WorldRect(), Rect(0, 0, 500, 2000));
    // Hit points are in pixels: the 250 units of width end at pixel 500, between the two points
    // tested.
    EXPECT_TRUE(rt.ContainsWorldPoint({499, 10}));
    EXPECT_FALSE(rt.ContainsWorldPoint({501, 10}));
}

TEST_F(RectTransformTest, ScalerBlendsWidthAndHeightInLogSpace) {
    CanvasScaler& scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler.referenceResolution = {2000, 500};  // screen is half as wide, four times as tall
    scaler.matchWidthOrHeight = 0.5f;
    // The ratios are 1000 / 2000 = 0.5 and 2000 / 500 = 4. Halfway between their logarithms lies
    // the root of their product, about 1.41, where a plain average would give 2.25.
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor(), std::sqrt(0.5f * 4.0f));
}

TEST_F(RectTransformTest, NestedElementsAreLaidOutInTheirParent) {
    RectTransform& parent = Panel("Parent", 100, 200, 400, 300);
    RectTransform& child = RectTransform::Create("Child", &parent.gameObject());
    child.StretchToParent();
    child.SetSizeDelta({-20, -20});
    EXPECT_EQ(child.WorldRect(), Rect(110, 210, 380, 280));
    // The child is not written again; its 10 px margins hold, so 200 x 100 leaves 180 x 80.
    parent.SetSizeDelta({200, 100});
    EXPECT_EQ(child.WorldRect(), Rect(110, 210, 180, 80));
}

// The hit test's quick rejection of points far off an element never turns down a point that
// the element's own space contains: over a grid of points around it, its corners and points a
// hair off them, ContainsWorldPoint agrees with the rect tested at the point in the element's
// space, for elements turned, stretched, mirrored, collapsed, tilted out of the screen's plane,
// and after they move.
TEST_F(RectTransformTest, ContainsWorldPointAgreesWithTheElementsOwnSpace) {
    using engine::Quaternion;
    using engine::Vector3;
    // make receives both elements because the pose of the holder matters as much as that of the
    // element.
    struct Case {
        const char* shape;
        std::function<void(RectTransform& holder, RectTransform& element)> make;
    };
    const Case cases[] = {
        {"plain", [](RectTransform&, RectTransform&) {}},
        {"turned",
         [](RectTransform&, RectTransform& e) {
             e.transform().SetLocalRotation(Quaternion::Euler(0, 0, 30));
         }},
        {"turned and stretched under a turned holder",
         [](RectTransform& h, RectTransform& e) {
             h.transform().SetLocalRotation(Quaternion::Euler(0, 0, -45));
             h.transform().SetLocalScale({2, 0.5f, 1});
             e.transform().SetLocalRotation(Quaternion::Euler(0, 0, 10));
         }},
        {"mirrored",
         [](RectTransform&, RectTransform& e) {
             e.transform().SetLocalScale({-1, 1, 1});
         }},
        {"collapsed across",
         [](RectTransform&, RectTransform& e) {
             // A scale of zero cannot be inverted, so this checks that both ways of testing a
             // point settle on the same answer for a flattened element.
             e.transform().SetLocalScale({0, 1, 1});
         }},
        {"holder collapsed in depth",
         [](RectTransform& h, RectTransform&) {
             h.transform().SetLocalScale({1, 1, 0});
         }},
        {"tilted out of the plane",
         [](RectTransform&, RectTransform& e) {
             e.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
         }},
        {"a rotation that is not of unit length",
         [](RectTransform&, RectTransform& e) {
             // This quaternion has length 2, so a bound that counted on rotations keeping lengths
             // could come out wrong here.
             e.transform().SetLocalRotation(Quaternion(0, 0, 0, 2));
         }},
        {"tiny",
         [](RectTransform&, RectTransform& e) {
             // The element shrinks to about 0.01 x 0.004, far below the grid's spacing of 12.5, so
             // the points set around its corners are the ones that probe it.
             e.transform().SetLocalScale({1e-4f, 1e-4f, 1});
         }},
    };
    // Compares the hit test with the reference answer over all points and returns how many were
    // inside, so that the caller can tell real agreement from agreement on nothing but misses.
    const auto agree = [](const RectTransform& e, const char* shape) {
        std::vector<Vector2> points;
        // 800 / 12.5 gives 65 steps each way with both ends included; 12.5 is exact in a float, so
        // the sum does land on 700.
        for (float x = -100; x <= 700; x += 12.5f) {
            for (float y = -100; y <= 700; y += 12.5f) points.push_back({x, y});
        }
        // Nine points for each corner, on it and 0.001 to either side, where a bound that is
        // slightly too tight would first turn down a hit.
        for (const Vector3& c : e.WorldCorners()) {
            for (const float dx : {-1e-3f, 0.0f, 1e-3f}) {
                for (const float dy : {-1e-3f, 0.0f, 1e-3f}) points.push_back({c.x + dx, c.y + dy});
            }
        }
        int inside = 0;
        for (const Vector2& p : points) {
            // The reference takes no shortcut: the point is brought into the element's space and
            // tested against its own rect.
            const bool own = e.rect().Contains(e.WorldToLocal(p));
            inside += own ? 1 : 0;
            EXPECT_EQ(e.ContainsWorldPoint(p), own)
                << shape << " at (" << p.x << ", " << p.y << ")";
        }
        return inside;
    };
    for (const Case& c : cases) {
        RectTransform& holder = Panel("Holder", 200, 200, 200, 200);
        RectTransform& element = Panel("Element", 50, 60, 100, 40, &holder.gameObject());
        (void)element.ContainsWorldPoint({0, 0});  // bounds kept for the first pose
        c.make(holder, element);
        const int inside = agree(element, c.shape);
        if (std::string(c.shape) == "plain") {
            // The plain element spans x 250 to 350 and y 260 to 300, so seven by three grid points
            // lie strictly inside it, from 262.5 to 337.5 and from 262.5 to 287.5.
            EXPECT_GT(inside, 9);  // the grid lies across the element
        }
        // A second pose for the same pair: the bounds kept from the shape above have to give way
        // to those of the moved element and the turned holder.
        element.SetAnchoredPosition({-30, 120});
        holder.transform().SetLocalRotation(Quaternion::Euler(0, 0, 5));
        (void)agree(element, c.shape);
        engine::Object::DestroyImmediate(holder.gameObject());
    }
}

// A hit test keeps what it found out about an element while nothing from it up changed: each
// change that moves the element, made after a first test, is seen by the next test.
TEST_F(RectTransformTest, ContainsWorldPointFollowsEveryChangeThatMovesTheElement) {
    using engine::Quaternion;
    struct Case {
        const char* change;
        std::function<void(RectTransform& holder, RectTransform& element)> make;
        Vector2 centre;  // the element's centre afterwards
    };
    // Shifts x by 200 through the Transform alone, bypassing the setters of RectTransform, so that
    // this way of moving is noticed as well.
    auto nudge = [](engine::Transform& t) {
        const engine::Vector3 p = t.localPosition();
        t.SetLocalPosition({p.x + 200, p.y, p.z});
    };
    // Each centre follows from the start at (300, 280), which is 200 + 50 + 50 and 200 + 60 + 20.
    // With the holder's pivot at its right edge the holder begins at x 0, giving 0 + 50 + 50 =
    // 100. Half a turn about (200, 200) carries the offset (100, 80) to (-100, -80), giving (100,
    // 120). Doubling the holder doubles that offset, giving (400, 360).
    const Case cases[] = {
        {"the holder moved by its anchored position",
         [](RectTransform& h, RectTransform&) {
             h.SetAnchoredPosition({400, 200});
         },
         {500, 280}},
        {"the holder moved by its Transform",
         [&](RectTransform& h, RectTransform&) { nudge(h.transform()); },
         {500, 280}},
        {"the canvas moved by its Transform",
         [&](RectTransform&, RectTransform&) { nudge(canvasObject->transform()); },
         {500, 280}},
        {"the element moved by its Transform",
         [&](RectTransform&, RectTransform& e) { nudge(e.transform()); },
         {500, 280}},
        {"the holder's pivot",
         [](RectTransform& h, RectTransform&) {
             h.SetPivot({1, 0});
         },
         {100, 280}},
        {"the element anchored to its holder's upper-right corner",
         [](RectTransform&, RectTransform& e) {
             // The anchor becomes the holder's corner at (400, 400); adding the offset (50, 60)
             // and half the size gives (500, 480).
             e.SetAnchors({1, 1}, {1, 1});
         },
         {500, 480}},
        {"the element moved into another holder",
         [this](RectTransform&, RectTransform& e) {
             e.gameObject().SetParent(&Panel("Other", 600, 600, 200, 200).gameObject(), false);
         },
         {700, 680}},
        {"the holder turned half a turn",
         [](RectTransform& h, RectTransform&) {
             h.transform().SetLocalRotation(Quaternion::Euler(0, 0, 180));
         },
         {100, 120}},
        {"the holder scaled",
         [](RectTransform& h, RectTransform&) {
             h.transform().SetLocalScale({2, 2, 1});
         },
         {400, 360}},
        {"the canvas scaled",
         [this](RectTransform&, RectTransform&) { canvas->SetScaleFactor(2.0f); },
         {600, 560}},
    };
    const Vector2 before{300, 280};
    // The hit test and the world rect share what they keep: each is asked first in one round.
    for (const bool rectFirst : {false, true}) {
        for (const Case& c : cases) {
            RectTransform& holder = Panel("Holder", 200, 200, 200, 200);
            RectTransform& element = Panel("Element", 50, 60, 100, 40, &holder.gameObject());
            const std::string change = std::string(c.change) + (rectFirst ? ", rect first" : "");
            auto expectAt = [&](const Vector2& centre, const char* when) {
                // Asking for the rect first lets the hit test meet what the rect query has just
                // refreshed; the other round has it the other way about.
                if (rectFirst) {
                    EXPECT_TRUE(element.WorldRect().Contains(centre)) << change << when;
                }
                EXPECT_TRUE(element.ContainsWorldPoint(centre)) << change << when;
                EXPECT_TRUE(element.WorldRect().Contains(centre)) << change << when;
            };
            auto expectOff = [&](const Vector2& point, const char* when) {
                EXPECT_FALSE(element.ContainsWorldPoint(point)) << change << when;
                EXPECT_FALSE(element.WorldRect().Contains(point)) << change << when;
            };
            expectAt(before, " before");
            // Shows that the new centre is a miss before the change, so a hit there afterwards
            // comes from the change itself.
            expectOff(c.centre, " before");
            c.make(holder, element);
            expectAt(c.centre, " after");
            expectOff(before, " after");
            // This time the answer can come from what the previous queries kept, which has to be
            // the new state.
            expectAt(c.centre, " asked again");
            // Empties the whole canvas and not just the holder, since one case adds another holder
            // and moves the element into it.
            for (engine::GameObject* child : canvasObject->Children()) {
                engine::Object::DestroyImmediate(*child);
            }
            canvas->SetScaleFactor(1.0f);
            // Puts the canvas back in place at once, because one case shifts its Transform and the
            // next case counts on the original centre.
            canvas->RefreshRootPose();
        }
    }
}

// A parent's resize moves an element anchored to its far edge without writing any Transform:
// only the rect version tells what was kept for the element.
TEST_F(RectTransformTest, KeptAnswersFollowAResizeOfTheParentAlone) {
    for (const bool rectFirst : {false, true}) {
        RectTransform& holder = Panel("Holder", 200, 200, 200, 200);
        RectTransform& element = Panel("Element", 0, 60, 100, 40, &holder.gameObject());
        // Anchored to the lower-right corner, the element begins 100 left of x 400 and spans 300
        // to 400. Once the holder is 400 wide its right edge is at 600 and the span becomes 500 to
        // 600.
        element.SetAnchors({1, 0}, {1, 0});
        element.SetAnchoredPosition({-100, 60});
        // Both queries are made before the resize, so that each has an old answer to give up.
        ASSERT_TRUE(element.ContainsWorldPoint({350, 280}));
        ASSERT_TRUE(element.WorldRect().Contains({350, 280}));
        holder.SetSizeDelta({400, 200});
        if (rectFirst) {
            // In this round the rect is refreshed before the hit test; in the other the hit test
            // has to notice the resize by itself.
            EXPECT_EQ(element.WorldRect(), Rect(500, 260, 100, 40));
        }
        EXPECT_TRUE(element.ContainsWorldPoint({550, 280})) << rectFirst;
        EXPECT_FALSE(element.ContainsWorldPoint({350, 280})) << rectFirst;
        EXPECT_EQ(element.WorldRect(), Rect(500, 260, 100, 40)) << rectFirst;
        engine::Object::DestroyImmediate(holder.gameObject());
    }
}

}  // namespace
}  // namespace delve::ui
