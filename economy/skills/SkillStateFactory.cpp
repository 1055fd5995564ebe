/*
 * Finds the record of a skill by its index in the player record, filling the list up to it.
 */
#include "economy/skills/SkillStateFactory.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "state/record/PlayerData.h"

namespace delve {

SkillState& SkillStateFactory::GetOrCreateSkillState(SkillsEnum skill) {
    const int value = static_cast<int>(skill);
    if (value < 0 || skill >= SkillsEnum::NumSkills) {
        throw std::out_of_range("No skill has the index " + std::to_string(value));
    }
    auto& states = PlayerData::Instance().SkillStates;
    // Index 4 on a list of 2 appends three records.
    const auto index = static_cast<std::size_t>(value);
    while (states.size() <= index) states.push_back(std::make_shared<SkillState>());
    // A slot inside the list can hold a null pointer, so it gets its record here.
    if (!states[index]) states[index] = std::make_shared<SkillState>();
    return *states[index];
}

}  // namespace delve
