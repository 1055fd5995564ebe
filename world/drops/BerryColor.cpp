/*
 * Picks a berry's look by switching its child objects, with the hero's index wrapped into the
 * colour range.
 */
#include "world/drops/BerryColor.h"

#include "platform/engine/scene/GameObject.h"

namespace delve {

void BerryColor::SetBerryColor(std::int32_t colorIndex) {
    engine::GameObject& self = gameObject();
    for (int i = 0; i < self.childCount(); ++i) {
        if (engine::GameObject* child = self.GetChild(i)) child->SetActive(i == colorIndex);
    }
}

void BerryColor::ShowHero(engine::GameObject& particle, int hero) {
    if (BerryColor* color = particle.GetComponentInChildren<BerryColor>(true)) {
        // The second modulo keeps negative numbers in range: hero 7 gives 2 and hero -1 gives 4.
        const int index = ((hero % kColors) + kColors) % kColors;
        color->SetBerryColor(index);
    }
}

}  // namespace delve
