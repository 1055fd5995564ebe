#pragma once
// The rules of the fortune pod, the push-your-luck game of the scene "TimeMachine". A run climbs
// levels; on each level four closed capsules hide rewards drawn from the level's row of the
// "gambling" table. Opening one either wins (its reward goes into the pot, the others are shown)
// or, with the level's fail chance, fails: the villain steals it and the other capsules lock until
// the player pays gems to go on. The pot is granted when claimed; leaving the scene ends the run.
//
// The run is the saved record PlayerData.Gambling: the runner's fields of the same names share
// that record's values, so every step is part of the player record.
//
// A run pays once. Claiming grants the pot and ends the run in the record at once (a new record
// replaces it, as leaving does), so a second claim, a double tap, a claim racing the scene switch
// or a resumed scene grants nothing more; leaving after a claim ends nothing twice. A pot is not
// claimed while a fail is unpaid. Capsules open only while closed, with no fail unpaid, no reveal
// running and the run not ended; a fail is paid only while one is unpaid, and the run continues
// only from a won level below the last. A fail chance of 0 never fails, one of 1 always does.
// Capsules hold only rewards the claim can grant the player now, so every reward shown is paid.

#include <array>
#include <memory>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/engine/routines/Routine.h"
#include "platform/engine/routines/RoutineHandle.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "state/record/GamblingState.h"
#include "state/tables/goals/GamblingConfig.h"

namespace delve {

class GamblingRunner : public Singleton<GamblingRunner> {
public:
    static constexpr int kCards = GamblingState::kCards;
    // Card states.
    static constexpr int kClosed = 0;
    static constexpr int kWon = 1;
    static constexpr int kRevealed = -1;
    static constexpr int kFail = -2;
    static constexpr int kLocked = -3;
    // Amounts at or above (1 + variation) times this are taken as drawn.
    static constexpr double kVariedAmountLimit = 2147483648.0;

    GamblingRunner();
    // When the scene starts (its objects run routines only from then on): the first level's
    // start and the restore of a resumed level.
    void PostInit();

    // The player opens capsule 0 to 3.
    void GambleForReward(int clickedCard);
    void ContinueToNextLevel();
    void PayForFail();
    void ClaimRewards();
    // Gives up the pot.
    void EmptyRewards();
    // Ends the run as the player leaves for "Main".
    void EmptyGamblingState();
    void AddReward(const RewardData& reward);
    void LockCards();
    void OpenLockedCards();
    void NotEnoughGemsForBooster();

    // The record played.
    rx::ReactiveProperty<GamblingState::RewardPot> Rewards;
    rx::ReactiveProperty<int> FailCost;
    rx::ReactiveProperty<bool> FailPaid;
    rx::ReactiveProperty<int> FailAmount;
    rx::ReactiveProperty<int> ButtonOneState;
    rx::ReactiveProperty<int> ButtonTwoState;
    rx::ReactiveProperty<int> ButtonThreeState;
    rx::ReactiveProperty<int> ButtonFourState;
    rx::ReactiveProperty<int> CurrentGamblingLevel;
    rx::ReactiveProperty<GamblingState::Cards> RewardCards;

    rx::ReactiveProperty<int> NextJackpotLevel{5};
    rx::ReactiveProperty<int> MaxGamblingLevel{0};
    rx::ReadOnlyReactiveProperty<bool> IsJackpotLevel;
    // True once the run has ended here (claimed or left); nothing more is played then.
    rx::ReactiveProperty<bool> RunEnded{false};
    // True once the pot was claimed.
    rx::ReactiveProperty<bool> RewardsClaimed{false};

    // Whether the claim can grant a reward of this kind to the player now: skills need an
    // unlocked skill and berries an unlocked companion; coin and other kinds that no action grants
    // here never can.
    [[nodiscard]] static bool CanBeGranted(RewardEnum kind);
    // The rewards of the level's row that the capsules draw from: those that can be granted (all
    // of them, logged, when none can).
    [[nodiscard]] std::vector<WeightedObject<RewardData>> OfferableRewards() const;

    // The state of capsule 0 to 3.
    [[nodiscard]] int CardState(int card) const;
    // Whether the reveal after a win is still running.
    [[nodiscard]] bool RevealRunning() const { return m_reveal.IsRunning(); }
    // The row of the current level.
    [[nodiscard]] const GamblingConfig& LevelConfig() const { return m_gambConf; }

    void Release() override;

private:
    // What a routine holds of the runner: the runner while it lives (routines start in the
    // constructor, before the runner is shared).
    struct Self {
        std::weak_ptr<const bool> alive;
        GamblingRunner* runner = nullptr;
        [[nodiscard]] GamblingRunner* lock() const { return alive.expired() ? nullptr : runner; }
    };
    [[nodiscard]] Self Weak() { return {m_alive, this}; }

    void SetCardState(int card, int state);
    void StartReveal();
    void StartLevelStart();
    // Ends the run in the player record: reported, counted and replaced by a new record.
    void EndRun();
    void Grant(RewardEnum kind, int amount, int heroIndex, int unlockedHeroes);

    static engine::Routine LevelStart(Self self);
    static engine::Routine Reveal(Self self);
    static engine::Routine Restore(Self self);

    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
    std::shared_ptr<GamblingState> m_state;
    GamblingConfig m_gambConf;
    std::array<rx::ReactiveProperty<int>, kCards> m_buttonStates;
    engine::RoutineHandle m_initialOpening;
    engine::RoutineHandle m_reveal;
    bool m_claimedRewards = false;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
