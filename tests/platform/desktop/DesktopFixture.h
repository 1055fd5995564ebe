#pragma once
// A headless engine drawn into a real desktop window of 400 x 300 pixels (hidden, software
// renderer), with an event system and a root canvas at scale 1, so interface positions are
// window pixels counted from the lower-left corner. Without a display SDL draws the same pixels
// off screen; the tests skip only when SDL has no video at all.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/desktop/Desktop.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/Screen.h"

namespace delve::desktop::testing {

// Pixels as 0xRRGGBBAA.
constexpr std::uint32_t kBackground = 0x000000FF;

class DesktopFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 300;

    void SetUp() override {
        // Held for the whole test, so the window opens on this same connection.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            GTEST_SKIP() << "no display: " << SDL_GetError();
        }
        m_video = true;
        DesktopOptions options;
        options.window.width = kWidth;
        options.window.height = kHeight;
        options.window.hidden = true;
        options.window.software = true;
        options.window.requireDisplay = false;
        options.audio = false;
        options.background = engine::Color::black();
        std::string error;
        desktop = Desktop::Open(options, error);
        ASSERT_NE(desktop, nullptr) << error;
        events = &engine::GameObject::Create("EventSystem").AddComponent<ui::EventSystem>();
        canvasObject = &engine::GameObject::Create("Canvas");
        canvas = &canvasObject->AddComponent<ui::Canvas>();
    }
    void TearDown() override {
        desktop.reset();
        if (m_video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ui::Screen::SetSize(ui::Screen::kDefaultWidth, ui::Screen::kDefaultHeight);
    }

    // An element with an image of a colour, its lower-left corner at (x, y) of its parent's rect.
    ui::RectTransform& Panel(const std::string& name, float x, float y, float w, float h,
                             const engine::Color& color, engine::GameObject* parent = nullptr) {
        ui::RectTransform& rt = ui::RectTransform::Create(name, parent ? parent : canvasObject);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({w, h});
        rt.SetAnchoredPosition({x, y});
        rt.gameObject().AddComponent<ui::Image>().SetColor(color);
        return rt;
    }

    // Draws a frame and returns its picture.
    RgbaPicture Frame() {
        engine.Step();
        desktop->Draw();
        RgbaPicture picture = desktop->Capture();
        desktop->Present();
        return picture;
    }

    // The pixel at a screen point of the interface (y up).
    static std::uint32_t At(const RgbaPicture& p, int x, int yUp) {
        return p.Pixel(x, p.height - 1 - yUp);
    }

    engine::Engine engine;
    std::unique_ptr<Desktop> desktop;
    ui::EventSystem* events = nullptr;
    engine::GameObject* canvasObject = nullptr;
    ui::Canvas* canvas = nullptr;

private:
    bool m_video = false;
};

}  // namespace delve::desktop::testing
