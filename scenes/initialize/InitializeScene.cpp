/*
 * Builds the loading screen's canvas, progress bar and manager object, then hands the last two to
 * the caller's startUp function.
 */
#include "scenes/initialize/InitializeScene.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/RectTransform.h"

namespace delve::scenes {

void BuildInitializeScene(
    engine::Scene&,
    const std::function<void(engine::GameObject& manager, ui::Slider& progress)>& startUp) {
    // A bar across the lower part of the loading screen; its fill stretches with the progress.
    engine::GameObject& canvas = engine::GameObject::Create("LoadingCanvas");
    canvas.AddComponent<ui::Canvas>();

    ui::RectTransform& bar = ui::RectTransform::Create("ProgressSlider", &canvas);
    // The bar spans 10 to 90 percent of the width, 1536 of 1920 units for example. Both vertical
    // anchors are equal, so its height is the 40 of the size delta.
    bar.SetAnchors({0.1f, 0.1f}, {0.9f, 0.1f});
    bar.SetSizeDelta({0.0f, 40.0f});
    bar.gameObject().AddComponent<ui::Image>("UI/Loading/Back");
    ui::Slider& slider = bar.gameObject().AddComponent<ui::Slider>();
    // The bar only displays progress; the player can't drag it.
    slider.SetInteractable(false);

    ui::RectTransform& fill = ui::RectTransform::Create("Fill", &bar.gameObject());
    fill.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    fill.SetSizeDelta({0.0f, 0.0f});
    fill.gameObject().AddComponent<ui::Image>("UI/Loading/Fill");
    slider.fillRect = fill;
    slider.SetValue(0.0f);

    engine::GameObject& manager = engine::GameObject::Create(kInitializationManagerObject);
    // Called last, when the slider has its fill and starting value. An empty function leaves the
    // manager without a start-up component.
    if (startUp) startUp(manager, slider);
}

}  // namespace delve::scenes
