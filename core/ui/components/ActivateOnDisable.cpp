/*
 * Ties a list of targets inversely to its own enabled state, through the two enable callbacks.
 */
#include "core/ui/components/ActivateOnDisable.h"

#include "core/helpers/SceneObjectExtensions.h"

namespace delve {

void ActivateOnDisable::OnEnable() {
    SceneObjectExtensions::SetActiveAll(m_targetsToActivate, false);
}

void ActivateOnDisable::OnDisable() {
    SceneObjectExtensions::SetActiveAll(m_targetsToActivate, true);
}

}  // namespace delve
