#pragma once
// What every screen of the scenes must hold to: no image is a blank white box. An image shows a
// picture (a texture, or the drawn picture of its sprite path) or a colour chosen for it; one
// with neither would draw as plain white, so building a scene reports it as an error. Popups and
// other templates are held to the same rule by the tests that show them.

#include <string>
#include <vector>

namespace delve::engine {
class GameObject;
class Resources;
}  // namespace delve::engine

namespace delve::scenes {

// The images under `root` (inactive ones too) with neither a picture nor a colour, each as its
// object's path and its sprite path.
[[nodiscard]] std::vector<std::string> ImagesWithoutLook(const engine::GameObject& root,
                                                         const engine::Resources& resources);

// Logs an error for each such image among the top-level objects of the active scene.
void ReportImagesWithoutLook(const engine::Resources& resources);

// A button that cannot be pressed is drawn dimmer, never see-through: a see-through button over
// the corridor would leave its caption on whatever the world shows behind it.
inline constexpr float kDisabledShade = 0.62f;
void DimDisabledButtons(engine::GameObject& root);

}  // namespace delve::scenes
