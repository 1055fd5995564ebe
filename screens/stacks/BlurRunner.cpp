/*
 * Passes the switch on to the registry's blur component; without a registry or component the
 * request is dropped, not remembered.
 */
#include "screens/stacks/BlurRunner.h"

#include "core/registries/BindingManager.h"

namespace delve {

void BlurRunner::SetBlur(bool enable) {
    BindingManager* registry = BindingManager::Instance();
    if (registry == nullptr) return;
    if (engine::Behaviour* blur = registry->Blur.Get()) blur->SetEnabled(enable);
}

}  // namespace delve
