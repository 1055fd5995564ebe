#pragma once
// The objects of the start-up scene "Initialize": the start-up component's object and its progress
// bar.

#include <functional>

namespace delve::engine {
class GameObject;
class Scene;
}  // namespace delve::engine

namespace delve::ui {
class Slider;
}

namespace delve::scenes {

inline constexpr const char* kInitializationManagerObject = "InitializationManager";
inline constexpr const char* kProgressSliderObject = "LoadingCanvas/ProgressSlider";

// Builds them into the scene being built (its loader is added by the scene registry); startUp
// puts the start-up component on the manager object, given the progress bar.
void BuildInitializeScene(
    engine::Scene& scene,
    const std::function<void(engine::GameObject& manager, ui::Slider& progress)>& startUp);

}  // namespace delve::scenes
