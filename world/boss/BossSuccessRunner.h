#pragma once
// The reward sequence after a boss kill: the boss's coins (and, deep enough, relics) are worked
// out ahead from the chunk and biome of the kill, the reward panel (or the freed companion's
// panel) opens, the rewards are granted when the player confirms, and the end of the sequence is
// announced, on which the chunk hub moves on.
//
// A sequence grants once and closes once: a second close, a double tap on collect, or a close
// arriving after the panel went grants nothing more and does not move the run on again.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "core/numbers/BigDouble.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "platform/rx/Subject.h"

namespace delve {

class RewardAction;

class BossSuccessRunner : public Singleton<BossSuccessRunner> {
public:
    BossSuccessRunner();

    rx::ReactiveProperty<bool> ApplyAvailable{false};
    rx::Subject<bool> SequenceClosed;
    std::vector<std::shared_ptr<RewardAction>> RewardActions;

    // Starts a sequence at every kill.
    void PostInit();

    void StartRewardSequence(int heroIndex);
    void GiveRewards();
    void CloseSequence();
    // The freed companion's add-to-team button.
    void AddToTeam();
    // The reward panel's collect button.
    void Collect();

    [[nodiscard]] BigDouble CoinReward() const { return m_coinReward.Value(); }
    [[nodiscard]] BigDouble RelicReward() const { return m_relicReward.Value(); }
    // Whether a sequence is open (started and not yet closed).
    [[nodiscard]] bool SequenceOpen() const { return m_sequenceOpen; }

private:
    rx::ReadOnlyReactiveProperty<BigDouble> m_coinReward;
    rx::ReadOnlyReactiveProperty<BigDouble> m_relicReward;
    bool m_sequenceOpen = false;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
