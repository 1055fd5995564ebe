/*
 * Draws an index on Awake and moves visibility from the object at currentIndex to the drawn one.
 */
#include "core/ui/components/randomSceneObject.h"

#include "platform/engine/random/Random.h"

namespace delve {

void randomSceneObject::Awake() {
    if (objectPool.empty()) return;
    const int n = static_cast<int>(objectPool.size());
    const int picked = engine::Random::Current().Range(0, n);
    // Hiding comes before showing, so drawing the current index again leaves that object active.
    if (currentIndex >= 0 && currentIndex < n) {
        if (engine::GameObject* o = objectPool[static_cast<std::size_t>(currentIndex)].Get())
            o->SetActive(false);
    }
    if (engine::GameObject* o = objectPool[static_cast<std::size_t>(picked)].Get())
        o->SetActive(true);
    currentIndex = picked;
}

}  // namespace delve
