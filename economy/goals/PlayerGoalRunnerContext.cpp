/*
 * Connects one goal card to its goal runner: Install takes the runner from the card's parameters
 * and publishes it for binding, and OnClaim later passes the card's claim to that same stored
 * pointer.
 */
#include "economy/goals/PlayerGoalRunnerContext.h"

#include <any>

#include "core/binding/BindingError.h"
#include "core/binding/PropertyParameters.h"
#include "economy/goals/PlayerGoalRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace delve {

void PlayerGoalRunnerContext::Install(const PropertyParameters* parameters) {
    const std::any* value = parameters != nullptr ? parameters->Find("PlayerGoalRunner") : nullptr;
    if (value == nullptr) {
        throw BindingError("A goal card was made without its \"PlayerGoalRunner\" parameter");
    }
    // A value of another type counts as no runner.
    PlayerGoalRunner* const* runner = std::any_cast<PlayerGoalRunner*>(value);
    // A parameter holding a null pointer also leaves the card without a runner: nothing is
    // published and OnClaim returns at once.
    m_runner = runner != nullptr ? *runner : nullptr;
    if (m_runner != nullptr) Add("PlayerGoalRunner", PropertyObject::Of(*m_runner));
}

void PlayerGoalRunnerContext::OnClaim() {
    if (m_runner == nullptr) return;
    m_runner->Claim(transform().position() + engine::Vector3(kSpawnOffsetX, kSpawnOffsetY, 0.0f));
}

}  // namespace delve
