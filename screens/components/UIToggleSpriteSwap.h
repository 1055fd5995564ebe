#pragma once
// Shows a toggle's "on" picture on its image while it is on, and the image's own picture while
// it is off.

#include <string>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/Toggle.h"

namespace delve {

class UIToggleSpriteSwap : public engine::Behaviour {
public:
    UIToggleSpriteSwap() = default;
    UIToggleSpriteSwap(const UIToggleSpriteSwap& other)
        : engine::Behaviour(other), targetToggle(other.targetToggle),
          selectedSprite(other.selectedSprite) {}

    engine::Ref<ui::Toggle> targetToggle;
    std::string selectedSprite;

protected:
    void Start() override;

private:
    void Apply(bool on);
};

}  // namespace delve
