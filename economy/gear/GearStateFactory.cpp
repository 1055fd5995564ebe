/*
 * Hands out the player record's own entry for a gear, so writes through the returned reference
 * change that record.
 */
#include "economy/gear/GearStateFactory.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "state/record/PlayerData.h"

namespace delve {

GearState& GearStateFactory::GetOrCreateGearState(int gear) {
    if (gear < 0) throw std::out_of_range("No gear has the index " + std::to_string(gear));
    auto& states = PlayerData::Instance().GearStates;
    const auto index = static_cast<std::size_t>(gear);
    while (states.size() <= index) states.push_back(std::make_shared<GearState>());
    // A slot inside the list can still hold a null pointer.
    if (!states[index]) states[index] = std::make_shared<GearState>();
    return *states[index];
}

}  // namespace delve
