// Mouse and keyboard events through the window's event queue reach the widgets as a player's
// clicks, keys and typing.
#include "platform/desktop/DesktopInput.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/engine/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/platform/desktop/DesktopFixture.h"

namespace delve::desktop {
namespace {

using engine::Color;

// Pushes made-up SDL events into the queue and checks what the interface and the engine's input
// make of them. Poll() takes the queued events in order and hands them to the widgets and the
// pointer listener right away, while touches and key states appear with the engine step that
// follows. So a test queues, polls, and steps or draws where it needs the world's view. Window
// rows count down and interface positions count up, hence the kHeight - y in expected points.
class DesktopInputTest : public testing::DesktopFixture {
protected:
    // Queues a mouse event at a window point (y down), as the window system would.
    void Mouse(Uint32 type, int x, int y) {
        // Zeroed first, so the fields not set here hold 0 rather than leftovers.
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.windowID = SDL_GetWindowID(desktop->window().window());
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
            e.button.windowID = SDL_GetWindowID(desktop->window().window());
        }
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on error. A failed ASSERT leaves just this helper; the test itself runs
        // on.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void Type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // Copies at most one byte less than the buffer holds; as the event was zeroed, the text
        // stays terminated. Longer text is cut.
        std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    ui::Button& MakeButton(int& clicks) {
        // Screen rect x 100..220, y 100..160 (window rows 140..200).
        ui::RectTransform& rt = Panel("Button", 100, 100, 120, 60, Color::white());
        // The Image added by Panel becomes the target graphic, which lets a test see the pressed
        // state in the drawn pixels.
        auto& button = rt.gameObject().AddComponent<ui::Button>();
        button.targetGraphic = rt.gameObject().GetComponent<ui::Image>();
        // Holds the caller's counter by reference, so the counter must live as long as the button
        // can be clicked.
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
};

TEST_F(DesktopInputTest, AClickInjectedAtAButtonPressesIt) {
    int clicks = 0;
    ui::Button& button = MakeButton(clicks);
    Frame();
    // Window row 170 is 300 - 170 = 130 in interface coordinates, inside the button's 100..160.
    Mouse(SDL_MOUSEBUTTONDOWN, 160, 170);
    desktop->input().Poll();
    EXPECT_TRUE(button.isPointerDown());
    EXPECT_EQ(clicks, 0) << "a press alone is no click";
    // The shift by 24 leaves the red byte of 0xRRGGBBAA. The white panel would give 255 at rest;
    // the pressed tint lowers it to 199.
    EXPECT_EQ(At(Frame(), 160, 130) >> 24, 199u) << "drawn pressed";
    Mouse(SDL_MOUSEBUTTONUP, 160, 170);
    desktop->input().Poll();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.isPointerDown());
}

TEST_F(DesktopInputTest, AClickBesideTheButtonOrAPressDraggedOffItDoesNotPressIt) {
    int clicks = 0;
    MakeButton(clicks);
    Frame();
    Mouse(SDL_MOUSEBUTTONDOWN, 300, 170);
    Mouse(SDL_MOUSEBUTTONUP, 300, 170);
    // The first pair lies wholly beside the button. This press lands on it but is released at x
    // 350, past its right edge at 220, so it must not count either.
    Mouse(SDL_MOUSEBUTTONDOWN, 160, 170);
    Mouse(SDL_MOUSEMOTION, 350, 20);
    Mouse(SDL_MOUSEBUTTONUP, 350, 20);
    // One poll handles the five events in the order they were queued.
    desktop->input().Poll();
    EXPECT_EQ(clicks, 0);
}

TEST_F(DesktopInputTest, ThePointerListenerHearsTheMouseInScreenSpace) {
    std::vector<std::pair<DesktopInput::PointerPhase, engine::Vector2>> heard;
    desktop->input().SetPointerListener(
        [&heard](DesktopInput::PointerPhase phase, const engine::Vector2& at) {
            heard.emplace_back(phase, at);
        });
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Mouse(SDL_MOUSEMOTION, 30, 40);
    Mouse(SDL_MOUSEBUTTONUP, 30, 40);
    desktop->input().Poll();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].first, DesktopInput::PointerPhase::Down);
    // Window row 20 from the top is 280 from the bottom.
    EXPECT_EQ(heard[0].second, (engine::Vector2{10, kHeight - 20.0f}));
    EXPECT_EQ(heard[1].first, DesktopInput::PointerPhase::Move);
    EXPECT_EQ(heard[2].first, DesktopInput::PointerPhase::Up);
    EXPECT_EQ(heard[2].second, (engine::Vector2{30, kHeight - 40.0f}));
    EXPECT_FALSE(desktop->input().buttonHeld());
}

TEST_F(DesktopInputTest, TheLeftButtonIsTheFirstFingerOfTheWorldHeldAndDragged) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    desktop->input().Poll();
    // The poll has passed the press on; the step turns it into this frame's touch.
    engine.Step();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(engine::Input::GetTouch(0).position, (engine::Vector2{100, kHeight - 100.0f}));
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    // No event arrives before this step, so the finger is reported as resting, not as gone.
    engine.Step();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Stationary) << "a hold";
    Mouse(SDL_MOUSEMOTION, 160, 100);
    desktop->input().Poll();
    engine.Step();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Moved) << "a swipe";
    // 160 - 100 = 60 across; the row did not change.
    EXPECT_EQ(engine::Input::GetTouch(0).deltaPosition, (engine::Vector2{60, 0}));
    // Release and later motion go into one poll. The finger must end at x 160, where the button
    // came up, while the mouse position follows on to 300.
    Mouse(SDL_MOUSEBUTTONUP, 160, 100);
    Mouse(SDL_MOUSEMOTION, 300, 50);  // moving with the button up moves no finger
    desktop->input().Poll();
    engine.Step();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_EQ(engine::Input::GetTouch(0).position, (engine::Vector2{160, kHeight - 100.0f}));
    EXPECT_EQ(engine::Input::mousePosition(), (engine::Vector2{300, kHeight - 50.0f}));
    // The ended touch is there for one frame, then the count drops to 0.
    engine.Step();
    EXPECT_EQ(engine::Input::touchCount(), 0);
}

TEST_F(DesktopInputTest, EscapeIsTheBackKeyAndClosingTheWindowAsksToQuit) {
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    desktop->input().Poll();
    engine.Step();
    EXPECT_FALSE(events->BackKeyReleasedThisFrame()) << "the back key counts on release";
    Key(SDL_KEYUP, SDLK_ESCAPE);
    desktop->input().Poll();
    engine.Step();  // a release between frames belongs to the next one
    EXPECT_TRUE(events->BackKeyReleasedThisFrame());
    EXPECT_TRUE(engine::Input::GetKeyUp(engine::KeyCode::Escape));
    // Escape is the back key alone and must not ask to quit; that is left to the window's close
    // event below.
    EXPECT_FALSE(desktop->input().quitRequested());

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(desktop->window().window());
    ASSERT_EQ(SDL_PushEvent(&close), 1);
    // The request shows straight after the poll, with no engine step.
    desktop->input().Poll();
    EXPECT_TRUE(desktop->input().quitRequested());
}

TEST_F(DesktopInputTest, TypedTextGoesToTheFocusedFieldAndShowsThere) {
    ui::RectTransform& rt = Panel("Field", 50, 100, 300, 60, Color(0.2f, 0.2f, 0.2f));
    ui::RectTransform& label = ui::RectTransform::Create("Text", &rt.gameObject());
    label.StretchToParent();
    auto& text = label.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(30);
    text.SetAlignment(ui::TextAnchor::MiddleLeft);
    // The label covers the whole field, so it must let the pointer through for the click to reach
    // the field behind it.
    text.SetRaycastTarget(false);
    auto& field = rt.gameObject().AddComponent<ui::InputField>();
    field.textComponent = &text;
    Frame();
    // Queued ahead of the click, so it is handled while the field has no focus and leaves no trace
    // in the text.
    Type("lost");  // not focused yet
    Mouse(SDL_MOUSEBUTTONDOWN, 200, 170);
    Mouse(SDL_MOUSEBUTTONUP, 200, 170);
    Type("Mia");
    Type("x");
    // Removes the "x" typed just before, which leaves "Mia".
    Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    desktop->input().Poll();
    EXPECT_TRUE(field.isFocused());
    EXPECT_EQ(field.text(), "Mia");
    // The field writes its content through to the Text it was given.
    EXPECT_EQ(text.text(), "Mia");
    // The text and the caret are drawn light on the dark field.
    const RgbaPicture p = Frame();
    int light = 0;
    for (int y = 100; y < 160; ++y) {
        // Counts pixels whose red is above 192. The field's own 0.2 is about 51, so its background
        // adds nothing and what is counted comes from what is drawn over it.
        for (int x = 50; x < 350; ++x) light += (At(p, x, y) >> 24) > 0xC0 ? 1 : 0;
    }
    EXPECT_GT(light, 100);
    // Return ends the editing, and the field gives up its focus.
    Key(SDL_KEYDOWN, SDLK_RETURN);
    desktop->input().Poll();
    EXPECT_FALSE(field.isFocused());
}

}  // namespace
}  // namespace delve::desktop
