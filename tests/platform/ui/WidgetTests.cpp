// The widgets driven by pointer and code: toggles, sliders, input fields, scroll views, layout
// groups, and events copied with their object trees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace delve::ui {
namespace {

using engine::GameObject;
using engine::Vector2;

// Drives the widgets as a player and game code would, through the fixture's event system and the
// widgets' own setters, then checks both the state left behind and what the listeners heard.
// Elements go on the fixture's canvas through Panel, which counts positions from the parent's
// lower-left corner at scale 1, so click points and expected rects can be worked out from the
// numbers in each test. The layout tests call Rebuild or run a frame with Step before they read a
// child's rect, because the groups place their children there.
class WidgetTest : public testing::UiFixture {};

TEST_F(WidgetTest, ToggleFlipsOnClickAndAGroupKeepsOneOn) {
    GameObject& tabs = GameObject::Create("Tabs");
    ToggleGroup& group = tabs.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        // The tabs stand side by side, 100 pixels each, so x 50 falls on tab 0 and x 150 on tab 1.
        Toggle& t = Panel("Tab" + std::to_string(i), i * 100.0f, 0, 100, 100)
                        .gameObject()
                        .AddComponent<Toggle>();
        t.SetGroup(&group);
        t.onValueChanged.AddListener(
            [&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    events->Click({50, 50});
    events->Click({150, 50});
    events->Click({150, 50});  // the one that is on cannot switch itself off
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    // The toggle that gives way is heard before the one that takes over, and the refused third
    // click is not heard at all.
    EXPECT_EQ(heard, (std::vector<std::string>{"0+", "0-", "1+"}));
    group.allowSwitchOff = true;
    events->Click({150, 50});
    EXPECT_FALSE(group.AnyTogglesOn());
}

// The slider is 200 pixels wide with a range of 0 to 10, so a pointer at x gives x / 200 * 10
// before rounding.
TEST_F(WidgetTest, SliderClampsRoundsAndFollowsThePointer) {
    Slider& s = Panel("Volume", 0, 0, 200, 20).gameObject().AddComponent<Slider>();
    std::vector<float> heard;
    s.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    s.SetMaxValue(10);
    s.SetValue(12);
    EXPECT_EQ(s.value(), 10);
    s.SetWholeNumbers(true);
    s.SetValue(3.4f);
    EXPECT_EQ(s.value(), 3);
    // Not a number has no place in the range, so the slider keeps its 3 and tells no listener.
    s.SetValue(std::nanf(""));
    EXPECT_EQ(s.value(), 3);
    events->PointerDown({150, 10}, 0);  // three quarters along
    EXPECT_EQ(s.value(), 8);            // 7.5 rounded to even
    // Held down, the pointer drags the value: 20 / 200 * 10 is 1.
    events->PointerMove({20, 10}, 0);
    events->PointerUp({20, 10}, 0);
    EXPECT_EQ(s.value(), 1);
    // Only real changes are heard. The 12 arrives as the clamped 10, the 3.4 as 3, and neither the
    // new maximum nor the switch to whole numbers adds an entry, as the value stayed the same.
    EXPECT_EQ(heard, (std::vector<float>{10, 3, 8, 1}));
    s.SetInteractable(false);
    // On a slider that took input, x 190 would give 9.5 and so move the value away from 1.
    events->Click({190, 10});
    EXPECT_EQ(s.value(), 1);
}

TEST_F(WidgetTest, SliderFillStretchesToTheValue) {
    RectTransform& bar = Panel("Bar", 0, 0, 200, 20);
    Slider& s = bar.gameObject().AddComponent<Slider>();
    RectTransform& fill = RectTransform::Create("Fill", &bar.gameObject());
    // With a size delta of zero the fill's rect is exactly the span between its anchors, so 0.25
    // must show as a quarter of the bar: 50 of 200 pixels, at the full height of 20.
    fill.SetSizeDelta({0, 0});
    fill.SetAnchors({0, 0}, {1, 1});
    s.fillRect = &fill;
    s.SetValue(0.25f);
    EXPECT_EQ(fill.WorldRect(), Rect(0, 0, 50, 20));
}

TEST_F(WidgetTest, InputFieldChecksEveryTypedCharacter) {
    struct Case {
        InputField::ContentType type;
        int limit;
        std::string typed;
        std::string expected;
    };
    // A limit of 0 means no limit. A minus sign is kept only at the start of an integer, a second
    // decimal point is dropped, and a name loses leading and doubled spaces. The limit counts
    // characters, not bytes: with 3, the two accented letters of two bytes each and the t between
    // them fit, and the s does not.
    const Case cases[] = {
        {InputField::ContentType::Standard, 0, "Ann\tB\n", "AnnB"},
        {InputField::ContentType::IntegerNumber, 0, "-12-3a4", "-1234"},
        {InputField::ContentType::DecimalNumber, 0, "1.2.5", "1.25"},
        {InputField::ContentType::Alphanumeric, 0, "ab_c 9", "abc9"},
        {InputField::ContentType::Name, 0, " Jo  Ann", "Jo Ann"},
        {InputField::ContentType::Standard, 3, "\xC3\xA9t\xC3\xA9s", "\xC3\xA9t\xC3\xA9"},
        {InputField::ContentType::Standard, 0, "a\xFF\xC3z", "az"},  // broken UTF-8 is dropped
    };
    for (const Case& c : cases) {
        // A fresh field for each case, so no text, type or limit carries over from the one before.
        InputField& f = Panel("Name", 0, 0, 300, 50).gameObject().AddComponent<InputField>();
        f.contentType = c.type;
        f.characterLimit = c.limit;
        f.ActivateInputField();
        f.ProcessTyped(c.typed);
        EXPECT_EQ(f.text(), c.expected) << c.typed;
        engine::Object::DestroyImmediate(f.gameObject());
    }
}

TEST_F(WidgetTest, InputFieldTakesTypingOnlyWhileFocusedAndReportsTheEnd) {
    RectTransform& rt = Panel("Name", 0, 0, 300, 50);
    InputField& f = rt.gameObject().AddComponent<InputField>();
    Text& shown = RectTransform::Create("Text", &rt.gameObject()).gameObject().AddComponent<Text>();
    f.textComponent = &shown;
    f.contentType = InputField::ContentType::Password;
    std::vector<std::string> ended;
    f.onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    // Nothing has the focus yet, so the typed x must be lost and not kept for later.
    events->TypeText("x");
    EXPECT_EQ(f.text(), "");
    events->Click({10, 10});
    EXPECT_TRUE(f.isFocused());
    events->TypeText("s3cr");
    events->Backspace();
    // Four characters less the one taken back leave three, shown as one star each.
    EXPECT_EQ(shown.text(), "***");
    events->Click({900, 900});  // a press elsewhere ends the editing
    EXPECT_FALSE(f.isFocused());
    // The listener gets the real text, not the stars on show, and gets it once.
    EXPECT_EQ(ended, std::vector<std::string>{"s3c"});
}

TEST_F(WidgetTest, ScrollViewNormalisedPositionAndClamping) {
    RectTransform& view = Panel("View", 0, 0, 400, 400);
    ScrollRect& scroll = view.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = Panel("Content", 0, 0, 400, 1200, &view.gameObject());
    scroll.content = &content;
    std::vector<Vector2> heard;
    scroll.onValueChanged.AddListener([&](Vector2 v) { heard.push_back(v); });
    // The content is 1200 high in a view of 400, so 800 pixels are hidden and the normalised
    // position is -y / 800: y 0 gives 0, y -400 gives 0.5 and y -800 gives 1.
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.0f);  // the bottom end shows
    scroll.SetVerticalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, -800.0f);
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, -400.0f);
    scroll.MoveContent({0, -10000});  // clamped at the top end
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);
    // One report for each of the two positions set and one for the move. Reading the position
    // reports nothing.
    ASSERT_EQ(heard.size(), 3u);
    events->Scroll({100, 100}, {0, -100});  // wheel down: the content moves up
    EXPECT_FLOAT_EQ(content.anchoredPosition().y, -700.0f);
}

TEST_F(WidgetTest, WhatAScrollViewHoldsIsTouchedOnlyInsideItsViewport) {
    RectTransform& frame = Panel("Frame", 0, 0, 400, 600);
    ScrollRect& scroll = frame.gameObject().AddComponent<ScrollRect>();
    // The viewport covers y 100 to 500 of the frame, which leaves a strip of 100 pixels of bare
    // frame below and above it.
    RectTransform& view = Panel("Viewport", 0, 100, 400, 400, &frame.gameObject());
    scroll.viewport = &view;
    RectTransform& content = Panel("Content", 0, 0, 400, 1200, &view.gameObject());
    scroll.content = &content;
    // Rows of 100 from the content's foot, the first one at the viewport's foot.
    std::vector<GameObject*> rows;
    // Row i starts at y 100 + i * 100 on screen, so y 150 falls on row 0. After the content moves
    // down by 100, row 0 covers 0 to 100 and row 1 takes over at 150.
    for (int i = 0; i < 4; ++i) {
        rows.push_back(
            &Panel("Row" + std::to_string(i), 0, i * 100.0f, 400, 100, &content.gameObject())
                 .gameObject());
    }
    engine.Step();
    const auto topmost = [&](float y) { return events->Topmost({200, y}); };
    EXPECT_EQ(topmost(150), rows[0]);
    scroll.MoveContent({0, -100});  // row 0 moves out below the viewport, still over the frame
    engine.Step();
    EXPECT_EQ(topmost(50), &frame.gameObject()) << "row 0 is cut away outside the viewport";
    EXPECT_EQ(topmost(150), rows[1]);
    // No frame runs before the next check: the clipping must end as soon as the component is
    // disabled.
    scroll.SetEnabled(false);
    EXPECT_EQ(topmost(50), rows[0]) << "no scroll view, no clipping";
}

TEST_F(WidgetTest, LayoutGroupsPlaceActiveChildren) {
    RectTransform& row = Panel("Row", 0, 0, 500, 100);
    auto& h = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    h.padding = {10, 10, 5, 5};
    h.spacing = 20;
    h.childAlignment = TextAnchor::MiddleCenter;
    RectTransform& a = Panel("A", 0, 0, 100, 50, &row.gameObject());
    // An inactive child takes neither width nor a gap. Were it counted, A and B would stand
    // further apart.
    Panel("Hidden", 0, 0, 100, 50, &row.gameObject()).gameObject().SetActive(false);
    RectTransform& b = Panel("B", 0, 0, 60, 90, &row.gameObject());
    h.Rebuild();
    // 180 px of children and gap, centred in 480 px: starts at 10 + 150.
    EXPECT_EQ(a.WorldRect(), Rect(160, 25, 100, 50));
    // B starts after A and the gap: 160 + 100 + 20. Within the 90 pixels of height left by the
    // padding, B fills them from y 5 and A, 50 high, starts at 5 + 20.
    EXPECT_EQ(b.WorldRect(), Rect(280, 5, 60, 90));

    RectTransform& column = Panel("Column", 0, 500, 200, 400);
    auto& v = column.gameObject().AddComponent<VerticalLayoutGroup>();
    v.childControlWidth = v.childForceExpandWidth = true;
    v.childControlHeight = v.childForceExpandHeight = true;
    v.spacing = 10;
    RectTransform& top = Panel("Top", 0, 0, 10, 10, &column.gameObject());
    RectTransform& bottom = Panel("Bottom", 0, 0, 10, 10, &column.gameObject());
    engine.Step();  // groups lay out in LateUpdate
    // The two children share what the gap leaves, (400 - 10) / 2 = 195 each. The first child goes
    // on top, at 500 + 195 + 10 = 705.
    EXPECT_EQ(top.WorldRect(), Rect(0, 705, 200, 195));
    EXPECT_EQ(bottom.WorldRect(), Rect(0, 500, 200, 195));
}

TEST_F(WidgetTest, GridFillsRowsFromTheUpperLeft) {
    RectTransform& grid = Panel("Grid", 0, 0, 330, 1000);
    auto& g = grid.gameObject().AddComponent<GridLayoutGroup>();
    g.cellSize = {100, 50};
    g.spacing = {10, 10};
    std::vector<RectTransform*> cells;
    // The cells are made 1 x 1 on purpose: the group must give them its own cell size.
    for (int i = 0; i < 4; ++i) cells.push_back(&Panel("Cell", 0, 0, 1, 1, &grid.gameObject()));
    g.Rebuild();
    int columns = 0;
    int rows = 0;
    // Three cells and two gaps take 320 of the 330 pixels and a fourth would need 430, so four
    // children make two rows. The first row starts at 1000 - 50 = 950, the second another 60
    // lower.
    g.GridSize(4, grid.size(), columns, rows);
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(cells[0]->WorldRect(), Rect(0, 950, 100, 50));
    EXPECT_EQ(cells[2]->WorldRect(), Rect(220, 950, 100, 50));
    EXPECT_EQ(cells[3]->WorldRect(), Rect(0, 890, 100, 50));
}

// A target for listeners wired as a scene tool would.
class Counter : public engine::Behaviour {
public:
    void Add() { ++count; }
    // Keeps the object it was given, which shows whether a copied listener passes the original's
    // tab or the copy's.
    void Show(GameObject* tab) { shown = tab; }
    int count = 0;
    GameObject* shown = nullptr;
};

TEST_F(WidgetTest, CopiedTreeWiresPersistentListenersToTheCopiesOnly) {
    RectTransform& root = Panel("Popup", 0, 0, 100, 100);
    Counter& counter = root.gameObject().AddComponent<Counter>();
    GameObject& tab = root.gameObject().AddChild("Tab");
    Button& b = root.gameObject().AddComponent<Button>();
    b.onClick.AddPersistentListener(engine::Ref<Counter>(counter), &Counter::Add);
    b.onClick.AddPersistentListener(engine::Ref<Counter>(counter), &Counter::Show,
                                    engine::Ref<GameObject>(tab));
    int runtime = 0;
    // Added in code and not persistent, so the copy must not have it: of the three listeners here
    // the copied button holds two.
    b.onClick.AddListener([&] { ++runtime; });

    GameObject* copy = engine.Resources().Instantiate(root.gameObject(), canvasObject);
    ASSERT_NE(copy, nullptr);
    Button* copied = copy->GetComponent<Button>();
    EXPECT_EQ(copied->onClick.listenerCount(), 2u);
    copied->Press();
    EXPECT_EQ(counter.count, 0);
    EXPECT_EQ(runtime, 0);
    EXPECT_EQ(copy->GetComponent<Counter>()->count, 1);
    // The argument of a persistent listener is redirected like its target, so the copy is handed
    // its own tab.
    EXPECT_EQ(copy->GetComponent<Counter>()->shown, copy->Find("Tab"));
}

}  // namespace
}  // namespace delve::ui
