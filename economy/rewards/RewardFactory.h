#pragma once
// Turns a reward of a table into the action that grants it. Kinds that are not granted as an
// action (bottles, the coin size kinds, boosters, gear levels, resources) and kinds whose runner
// the scene lacks (multiplied coins need the world record) answer nullptr with a log line: a
// reward is never paid as something else.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/rewards/RewardAction.h"
#include "state/tables/gear/ChestRewardConfig.h"

namespace delve {

class RewardFactory {
public:
    RewardFactory() = delete;

    // heroIndex is the hero of AddToSpecificBerries; AddToBerries draws a companion from
    // [1, numUnlockedHeros) with the engine's random source, and AddToSkillRandomUnlocked one of
    // the five skills. A negative or NaN amount is refused.
    [[nodiscard]] static std::shared_ptr<RewardAction> ToRewardAction(
        const RewardData& reward, RarityEnum rarity, int numUnlockedHeros,
        const std::optional<std::string>& friendId, int heroIndex);

    // One entry per row, in order; a row that no action grants gives a nullptr entry.
    [[nodiscard]] static std::vector<std::shared_ptr<RewardAction>> ToRewardActions(
        const std::vector<ChestRewardConfig>& rewards, int numUnlockedHeros);
};

}  // namespace delve
