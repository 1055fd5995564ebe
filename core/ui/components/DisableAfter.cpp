/*
 * Each enable starts a routine that waits m_seconds of scaled time and then deactivates the object
 * it runs on.
 */
#include "core/ui/components/DisableAfter.h"

#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/GameObject.h"

namespace delve {

void DisableAfter::OnEnable() {
    StartRoutine(HideLater());
}

engine::Routine DisableAfter::HideLater() {
    co_await engine::WaitForSeconds(m_seconds);
    gameObject().SetActive(false);
}

}  // namespace delve
