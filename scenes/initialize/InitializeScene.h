#pragma once
// The objects of the start-up scene "Initialize": the start-up component and its progress bar.

namespace delve::engine {
class Scene;
}

namespace delve::scenes {

inline constexpr const char* kInitializationManagerObject = "InitializationManager";
inline constexpr const char* kProgressSliderObject = "LoadingCanvas/ProgressSlider";

// Builds them into the scene being built (its loader is added by the scene registry).
void BuildInitializeScene(engine::Scene& scene);

}  // namespace delve::scenes
