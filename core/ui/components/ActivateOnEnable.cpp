#include "core/ui/components/ActivateOnEnable.h"

namespace delve {

namespace {
void SetAll(const std::vector<engine::Ref<engine::GameObject>>& targets, bool active) {
    for (const auto& t : targets) {
        if (engine::GameObject* o = t.Get()) o->SetActive(active);
    }
}
}  // namespace

void ActivateOnEnable::OnEnable() {
    SetAll(m_targetsToActivate, true);
}

void ActivateOnEnable::OnDisable() {
    SetAll(m_targetsToActivate, false);
}

}  // namespace delve
