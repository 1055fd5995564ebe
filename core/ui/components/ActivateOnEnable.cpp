/*
 * Makes a list of targets follow its own enabled state, through the two enable callbacks.
 */
#include "core/ui/components/ActivateOnEnable.h"

#include "core/helpers/SceneObjectExtensions.h"

namespace delve {

void ActivateOnEnable::OnEnable() {
    SceneObjectExtensions::SetActiveAll(m_targetsToActivate, true);
}

void ActivateOnEnable::OnDisable() {
    SceneObjectExtensions::SetActiveAll(m_targetsToActivate, false);
}

}  // namespace delve
