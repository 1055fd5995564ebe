#pragma once
// A headless engine with a screen of 1000 x 2000 pixels, an event system and a root canvas at
// scale 1, so interface positions in tests are screen pixels.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"
#include "platform/ui/layout/Screen.h"

namespace delve::ui::testing {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        Screen::SetSize(1000, 2000);
        events = &engine::GameObject::Create("EventSystem").AddComponent<EventSystem>();
        canvasObject = &engine::GameObject::Create("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
    }
    ~UiFixture() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    // An element with an image, its lower-left corner at (x, y) of its parent's rect.
    RectTransform& Panel(const std::string& name, float x, float y, float w, float h,
                         engine::GameObject* parent = nullptr) {
        RectTransform& rt = RectTransform::Create(name, parent ? parent : canvasObject);
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({w, h});
        rt.SetAnchoredPosition({x, y});
        rt.gameObject().AddComponent<Image>();
        return rt;
    }

    engine::Engine engine;
    EventSystem* events = nullptr;
    engine::GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace delve::ui::testing
