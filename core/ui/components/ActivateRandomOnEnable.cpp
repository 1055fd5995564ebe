/*
 * Draws one index per enable and switches that target on; disabling switches off the whole list,
 * so the pick need not be remembered.
 */
#include "core/ui/components/ActivateRandomOnEnable.h"

#include "platform/engine/random/Random.h"

namespace delve {

void ActivateRandomOnEnable::OnEnable() {
    if (m_targetsToActivate.empty()) return;
    const int n = static_cast<int>(m_targetsToActivate.size());
    // A picked reference that yields no object is not redrawn: that enable activates nothing.
    if (engine::GameObject* o =
            m_targetsToActivate[static_cast<std::size_t>(engine::Random::Current().Range(0, n))]
                .Get()) {
        o->SetActive(true);
    }
}

void ActivateRandomOnEnable::OnDisable() {
    for (const auto& t : m_targetsToActivate) {
        if (engine::GameObject* o = t.Get()) o->SetActive(false);
    }
}

}  // namespace delve
