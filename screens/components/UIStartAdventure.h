#pragma once
// The button that leaves the base camp. It keeps its button shown only while the camp is up
// (the main chunk is 0 and no block stands).

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

class UIStartAdventure : public engine::Behaviour {
public:
    UIStartAdventure() = default;
    explicit UIStartAdventure(engine::GameObject& button) : m_button(&button) {}
    UIStartAdventure(const UIStartAdventure&) = default;

    static void OnClick();

protected:
    void Update() override;

private:
    engine::Ref<engine::GameObject> m_button;
};

}  // namespace delve
