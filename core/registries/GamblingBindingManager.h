#pragma once
// The gamble scene's registry: the component on its scene object "BindingManager" holding the
// card buttons and their animations, the machine, the popups and the transition overlay. The
// gamble installer binds it right after creating the screen-binding manager and releases it after
// all runners.

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"

namespace delve::engine {
class Animator;
}

namespace delve {

class GamblingBindingManager : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "BindingManager";

    GamblingBindingManager() = default;
    GamblingBindingManager(const GamblingBindingManager&) = default;

    [[nodiscard]] static GamblingBindingManager* Instance();
    // Binds the registry of the active scene object "BindingManager" (none when there is none).
    static void Construct();
    static void Release();

    engine::Ref<engine::GameObject> CardButtons;
    engine::Ref<engine::Animator> ButtonOne;
    engine::Ref<engine::Animator> ButtonTwo;
    engine::Ref<engine::Animator> ButtonThree;
    engine::Ref<engine::Animator> ButtonFour;
    engine::Ref<engine::GameObject> ContinueButton;
    engine::Ref<engine::GameObject> ZeVerezStealPopup;
    engine::Ref<engine::GameObject> NotEnoughGemsOverlay;
    engine::Ref<engine::GameObject> SceneTransition;
    engine::Ref<engine::Animator> CardDim;
    engine::Ref<engine::Animator> Machine;
    engine::Ref<engine::GameObject> LastLevelReachedPopup;

private:
    static engine::Ref<GamblingBindingManager>& Bound();
};

}  // namespace delve
