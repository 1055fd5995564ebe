/*
 * Makes one runner for each skill index up front and merges their unlock events into a single
 * stream.
 */
#include "economy/skills/SkillCollectionRunner.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace delve {

SkillCollectionRunner::SkillCollectionRunner() {
    std::vector<rx::Observable<SkillsEnum>> unlocks;
    for (std::size_t i = 0; i < kSkillCount; ++i) {
        unlocks.push_back(GetOrCreateSkillRunner(static_cast<SkillsEnum>(i)).UnlockTriggered());
    }
    m_skillUnlocked = rx::Merge(std::move(unlocks));
}

SkillRunner& SkillCollectionRunner::GetOrCreateSkillRunner(SkillsEnum skill) {
    const int value = static_cast<int>(skill);
    // The range check guards the array access below against a cast value outside the enum.
    if (value < 0 || static_cast<std::size_t>(value) >= kSkillCount) {
        throw std::out_of_range("No skill has the index " + std::to_string(value));
    }
    auto& slot = m_skillRunners[static_cast<std::size_t>(value)];
    // The constructor has filled each slot, so later calls answer the same runner, whose address
    // stays fixed.
    if (!slot) slot = std::make_unique<SkillRunner>(skill);
    return *slot;
}

}  // namespace delve
