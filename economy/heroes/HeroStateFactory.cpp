/*
 * Maps a hero index to a reference into the player's saved list, so writes through it change the
 * record itself.
 */
#include "economy/heroes/HeroStateFactory.h"

#include <stdexcept>
#include <string>

#include "state/record/PlayerData.h"

namespace delve {

HeroState& HeroStateFactory::GetOrCreateHeroState(int hero) {
    // Checked before the cast, as -1 would turn into a huge size_t and the loop would append
    // without end.
    if (hero < 0) throw std::out_of_range("No hero has the index " + std::to_string(hero));
    auto& states = PlayerData::Instance().HeroStates;
    const auto index = static_cast<std::size_t>(hero);
    while (states.size() <= index) states.push_back(std::make_shared<HeroState>());
    if (!states[index]) states[index] = std::make_shared<HeroState>();
    return *states[index];
}

}  // namespace delve
