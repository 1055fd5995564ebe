// Layout groups lay their children out again exactly when something they depend on changed.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace delve::ui {
namespace {

using engine::GameObject;

// Steps the engine frame by frame and reads each group's layout counter to tell whether a pass
// ran, and the world rects to tell what it produced. The fixture builds holder, column and three
// rows and runs one frame, so a test begins with one layout already counted. The rows vector is
// the tests' own list of what sits in the column and has to be kept in step with it by hand. The
// last two tests leave the counter alone and check that parent lookups, canvas lookups and rects
// follow changes in the hierarchy.
class LayoutGroupTest : public testing::UiFixture {
protected:
    // A column of three rows inside a holder, laid out once.
    LayoutGroupTest()
        : holder(Panel("Holder", 0, 0, 600, 900)),
          column(RectTransform::Create("Column", &holder.gameObject())),
          group(column.gameObject().AddComponent<VerticalLayoutGroup>()) {
        // Stretching ties the column's size to the holder's, which the case that resizes the
        // group's parent relies on.
        column.StretchToParent();
        group.spacing = 10;
        for (int i = 0; i < 3; ++i)
            rows.push_back(&Panel("Row", 0, 0, 100, 50, &column.gameObject()));
        // Runs the first layout with all three rows and the spacing in place, so the counter
        // stands at 1.
        engine.Step();
    }

    // Reads the rects in the order of the rows vector, not in child order, so two results compare
    // element by element even after the rows are reordered.
    std::vector<Rect> Placed() const {
        std::vector<Rect> out;
        for (const RectTransform* row : rows) out.push_back(row->WorldRect());
        return out;
    }

    // Members are initialised in this order: the column needs the holder's object and the group
    // needs the column's.
    RectTransform& holder;
    RectTransform& column;
    VerticalLayoutGroup& group;
    // Plain pointers owned by the scene. A destroyed row has to leave the list before Placed()
    // follows its pointer.
    std::vector<RectTransform*> rows;
};

TEST_F(LayoutGroupTest, AnUnchangedGroupIsNotLaidOutAgain) {
    ASSERT_EQ(group.layoutCount(), 1u);
    const std::vector<Rect> before = Placed();
    // None of these three changes touches the size, position or order of a direct child: a name,
    // an object below a row, and a colour.
    rows[0]->gameObject().SetName("Renamed");
    rows[1]->gameObject().AddChild("Grandchild");
    holder.gameObject().GetComponent<Image>()->SetColor(engine::Color(1, 0, 0, 1));
    // Several frames, so that a pass that came late or came again in a later frame would show in
    // the counter too.
    engine.StepFrames(3);
    EXPECT_EQ(group.layoutCount(), 1u);
    EXPECT_EQ(Placed(), before);
}

// The cases share one column and run in the listed order, each starting from what the one before
// left. After one row is added, one destroyed and one moved out, two are left, so the later cases
// use no index above 1.
TEST_F(LayoutGroupTest, EachChangeItDependsOnLaysItOutOnceInTheNextFrame) {
    struct Case {
        const char* change;
        std::function<void()> make;
    };
    // A row taken out of the column leaves the list of rows checked below.
    auto takeOut = [this](std::size_t i) {
        // The pointer is read before the erase, which shifts the later entries down. The entry is
        // gone by the time the caller destroys or moves the row.
        RectTransform* row = rows[i];
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
        return row;
    };
    const Case cases[] = {
        {"a row added",
         [this] { rows.push_back(&Panel("New", 0, 0, 80, 30, &column.gameObject())); }},
        {"a row destroyed", [&] { engine::Object::DestroyImmediate(takeOut(0)->gameObject()); }},
        {"a row moved out", [&] { takeOut(0)->gameObject().SetParent(&holder.gameObject()); }},
        {"a row turned off", [this] { rows[1]->gameObject().SetActive(false); }},
        {"rows reordered", [this] { rows[0]->gameObject().SetAsLastSibling(); }},
        {"a row resized",
         [this] {
             rows[0]->SetSizeDelta({100, 80});
         }},
        {"a row's pivot",
         [this] {
             rows[0]->SetPivot({0.5f, 0.5f});
         }},
        {"a row's anchors",
         [this] {
             rows[0]->SetAnchors({0, 0}, {1, 0});
         }},
        {"a row moved by code",
         [this] {
             // A row pushed away by hand has to be brought back, since the loop below compares its
             // place with that of a forced rebuild.
             rows[0]->SetAnchoredPosition({300, -300});
         }},
        {"the group's parent resized",
         [this] {
             // Nothing is written to the column itself; its height goes from 900 to 500 through
             // its stretched anchors alone.
             holder.SetSizeDelta({600, 500});
         }},
        {"the padding", [this] { group.padding.top = 25; }},
        {"the spacing", [this] { group.spacing = 30; }},
        {"the alignment", [this] { group.childAlignment = TextAnchor::LowerRight; }},
        {"the size control",
         [this] { group.childControlWidth = group.childForceExpandWidth = true; }},
        // Each other setting alone.
        {"the left padding", [this] { group.padding.left = 15; }},
        {"the right padding", [this] { group.padding.right = 5; }},
        {"the bottom padding", [this] { group.padding.bottom = 7; }},
        {"the width expansion", [this] { group.childForceExpandWidth = false; }},
        {"the width control", [this] { group.childControlWidth = false; }},
        {"the height control", [this] { group.childControlHeight = true; }},
        {"the height expansion", [this] { group.childForceExpandHeight = true; }},
        // Last: the column stays there. Only its size tells the group, no setting of it changes.
        {"the group moved into a holder of another size",
         [this] {
             RectTransform& other = Panel("Other", 0, 0, 300, 400);
             // The counter was read before this lambda ran, so a layout in this extra frame would
             // bring it to two above that value and fail the case.
             engine.Step();  // made first: the move alone changes the group's size
             // With false the column keeps its anchors and offsets, so it takes on the other
             // holder's 300 x 400.
             column.gameObject().SetParent(&other.gameObject(), false);
         }},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = group.layoutCount();
        c.make();
        engine.Step();
        // An exact count catches both a missed change and a double layout.
        EXPECT_EQ(group.layoutCount(), before + 1) << c.change;
        // What the group placed is what a fresh layout gives.
        const std::vector<Rect> placed = Placed();
        // Rebuild lays out unconditionally and counts as one pass. Starting from 1, the step gives
        // 2, this gives 3, and the next frame has to leave it at 3.
        group.Rebuild();
        EXPECT_EQ(placed, Placed()) << c.change;
        engine.Step();
        EXPECT_EQ(group.layoutCount(), before + 2) << c.change << ": laid out again unchanged";
    }
}

TEST_F(LayoutGroupTest, ACopiedGroupLaysOutItsOwnChildren) {
    GameObject* copy = engine.Resources().Instantiate(column.gameObject(), &holder.gameObject());
    ASSERT_NE(copy, nullptr);
    auto* copied = copy->GetComponent<VerticalLayoutGroup>();
    ASSERT_NE(copied, nullptr);
    // The count is not carried over from the source, which already stands at 1.
    EXPECT_EQ(copied->layoutCount(), 0u);
    engine.Step();
    EXPECT_EQ(copied->layoutCount(), 1u);
}

TEST_F(LayoutGroupTest, AGridFollowsAChangeOfItsCellSize) {
    auto& grid = holder.gameObject().AddChild("Grid");
    RectTransform& rt = RectTransform::Of(grid);
    rt.StretchToParent();
    auto& g = grid.AddComponent<GridLayoutGroup>();
    RectTransform& cell = Panel("Cell", 0, 0, 1, 1, &grid);
    engine.Step();
    // The cell was made 1 x 1; the grid overrides that with its initial cell size.
    EXPECT_EQ(cell.size(), engine::Vector2(100, 100));
    g.cellSize = {40, 20};
    engine.Step();
    EXPECT_EQ(cell.size(), engine::Vector2(40, 20));
    EXPECT_EQ(g.layoutCount(), 2u);
}

// Rects and lookups are kept between queries; each change that moves them is seen at once.
TEST_F(LayoutGroupTest, KeptRectsAndLookupsFollowReparentingAndResizing) {
    RectTransform& other = Panel("Other", 700, 0, 200, 100);
    RectTransform& child = RectTransform::Create("Child", &holder.gameObject());
    child.StretchToParent();
    RectTransform& grandchild = RectTransform::Create("Grandchild", &child.gameObject());
    grandchild.StretchToParent();
    grandchild.SetSizeDelta({-20, -20});
    // The insets come to 10 on each side, 600 - 20 by 900 - 20. Asking here also gives the later
    // checks an earlier answer that could have gone stale.
    EXPECT_EQ(grandchild.WorldRect(), Rect(10, 10, 580, 880));
    EXPECT_EQ(child.parentRect(), &holder);

    // The grandchild is not touched, only its parent moves: 700 + 10 across, and 200 - 20 by 100 -
    // 20 in size.
    child.gameObject().SetParent(&other.gameObject(), false);
    EXPECT_EQ(child.parentRect(), &other);
    EXPECT_EQ(grandchild.WorldRect(), Rect(710, 10, 180, 80));

    other.SetSizeDelta({300, 200});
    EXPECT_EQ(grandchild.WorldRect(), Rect(710, 10, 280, 180));

    // The parent's RectTransform goes: the child is laid out in nothing.
    engine::Object::DestroyImmediate(other);
    // Just the component was destroyed, so the child's object lives on and can still be asked.
    EXPECT_EQ(child.parentRect(), nullptr);
}

TEST_F(LayoutGroupTest, TheCanvasOfAnElementFollowsNestedCanvasesComingAndGoing) {
    Image& image = *rows[0]->gameObject().GetComponent<Image>();
    EXPECT_EQ(image.canvas(), canvas);
    // The column lies between the row and the root canvas, so the new canvas is now the nearest
    // one upwards.
    auto& nested = column.gameObject().AddComponent<Canvas>();
    EXPECT_EQ(image.canvas(), &nested);
    // A disabled canvas is passed over in the lookup, though it is still attached.
    nested.SetEnabled(false);
    EXPECT_EQ(image.canvas(), canvas);
    nested.SetEnabled(true);
    rows[0]->gameObject().SetParent(&holder.gameObject());
    EXPECT_EQ(image.canvas(), canvas);
    rows[0]->gameObject().SetParent(&column.gameObject());
    EXPECT_EQ(image.canvas(), &nested);
    // The row is under the column again, so its last answer was the canvas destroyed here and must
    // not be handed out once more.
    engine::Object::DestroyImmediate(nested);
    EXPECT_EQ(image.canvas(), canvas);
}

}  // namespace
}  // namespace delve::ui
