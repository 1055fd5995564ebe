#include "core/ui/components/ActivateOnDisable.h"

namespace delve {

namespace {
void SetAll(const std::vector<engine::Ref<engine::GameObject>>& targets, bool active) {
    for (const auto& t : targets) {
        if (engine::GameObject* o = t.Get()) o->SetActive(active);
    }
}
}  // namespace

void ActivateOnDisable::OnEnable() {
    SetAll(m_targetsToActivate, false);
}

void ActivateOnDisable::OnDisable() {
    SetAll(m_targetsToActivate, true);
}

}  // namespace delve
