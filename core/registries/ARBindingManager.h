#pragma once
// The registry of the two editor scenes ("AR" and "LevelEditor"): the component on the scene
// object "BindingManager" holding the block container, the camera, the world and the editor's
// screens, sliders and texts. The editor installer binds it right after creating the
// screen-binding manager and releases it after all runners.

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"

namespace delve::ui {
class Slider;
class Text;
}  // namespace delve::ui

namespace delve {

class ARBindingManager : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "BindingManager";

    ARBindingManager() = default;
    ARBindingManager(const ARBindingManager&) = default;

    [[nodiscard]] static ARBindingManager* Instance();
    static void Construct();
    static void Release();

    engine::Ref<engine::GameObject> BlockContainer;  // a transform
    engine::Ref<engine::GameObject> Camera;          // a transform
    engine::Ref<engine::GameObject> World;
    engine::Ref<engine::GameObject> PreIntroUI;
    engine::Ref<engine::GameObject> IntroUI;
    engine::Ref<engine::GameObject> EditorUI;
    engine::Ref<ui::Slider> ScaleSlider;
    engine::Ref<ui::Slider> RotationSlider;
    engine::Ref<ui::Text> BlockMinText;
    engine::Ref<engine::GameObject> StateMinBlocks;
    engine::Ref<ui::Text> BlockMaxText;
    engine::Ref<engine::GameObject> StateMaxBlocks;
    engine::Ref<engine::GameObject> WorldSelection;
    engine::Ref<engine::GameObject> WorldEdit;
    engine::Ref<engine::GameObject> SceneTransition;

private:
    static engine::Ref<ARBindingManager>& Bound();
};

}  // namespace delve
