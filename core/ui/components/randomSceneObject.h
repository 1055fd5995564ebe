#pragma once
// Shows one of several alternatives (a scenery variant) picked at random when its object is
// created: the member at currentIndex is hidden, the picked one shown, and its index kept. An
// empty list does nothing; a currentIndex outside the list hides nothing.

#include <vector>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

class randomSceneObject : public engine::Behaviour {
public:
    randomSceneObject() = default;
    randomSceneObject(const randomSceneObject&) = default;

    std::vector<engine::Ref<engine::GameObject>> objectPool;
    int currentIndex = 0;

protected:
    void Awake() override;
};

}  // namespace delve
