#pragma once
// Level skips: the run jumps ahead by a number of chunks at once and pays an estimate of what the
// skipped chunks would have yielded (a chunk's coins, materials into the backpack that scale with
// the length, and the companions passed on the way). The free skip is earned with a rewarded ad
// (or bought for gems on the same screen); the small, medium and large skips cost gems and may be
// bought a few times per prestige.
//
// A skip runs once: while one is under way (until the world's skip sequence has ended) a further
// request is ignored, and gems are taken only when a skip starts.
//
// A root context of the screen binding.

#include <array>
#include <cstdint>
#include <string>

#include "core/lifetimes/Singleton.h"
#include "core/numbers/BigDouble.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "state/enums/LevelSkipEnum.h"

namespace delve {

class LevelSkipRunner : public Singleton<LevelSkipRunner> {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr double kFlagDelaySeconds = 1.5;
    static constexpr int kSkippedMaterials = 5;  // Grass to Metal

    LevelSkipRunner();

    // Buys the skip of kind SelectedSkip: the gems are checked, taken, the purchase counted
    // (gem kinds only) and the skip made.
    void BuyLevelSkipWithGems();
    // Moves the run `skipAmount` chunks ahead and pays the estimate. False when a skip is already
    // under way (nothing happens then).
    bool LevelSkip(int skipAmount);
    // The length of the free skip: its target minus the current chunk.
    [[nodiscard]] int CalculateInitialSkip() const;
    [[nodiscard]] static int FreeSkipTarget(std::int32_t lifetimeChunk);
    void LevelSkipAdFinished();
    void LevelSkipAdSkipped();
    void NotEnoughGemsForLevelSkip(int gems);
    // The ad side: its wait, availability and outcomes.
    void PostInit();

    rx::ReadOnlyReactiveProperty<bool> FreeSkipAvailable;
    rx::ReadOnlyReactiveProperty<bool> SmallSkipAvailable;
    rx::ReadOnlyReactiveProperty<bool> MediumSkipAvailable;
    rx::ReadOnlyReactiveProperty<bool> LargeSkipAvailable;
    rx::ReadOnlyReactiveProperty<bool> NoSkipsAvailable;
    rx::ReadOnlyReactiveProperty<std::string> FreeSkipToLevel;
    rx::ReadOnlyReactiveProperty<std::string> SmallSkipToLevel;
    rx::ReadOnlyReactiveProperty<std::string> MediumSkipToLevel;
    rx::ReadOnlyReactiveProperty<std::string> LargeSkipToLevel;
    rx::ReadOnlyReactiveProperty<std::string> SkipToLevel;
    rx::ReactiveProperty<int> FreeSkipCost{0};
    rx::ReactiveProperty<int> SmallSkipCost{0};
    rx::ReactiveProperty<int> MediumSkipCost{0};
    rx::ReactiveProperty<int> LargeSkipCost{0};
    rx::ReadOnlyReactiveProperty<bool> MediumSkipUnlocked;
    rx::ReadOnlyReactiveProperty<bool> LargeSkipUnlocked;
    rx::ReactiveProperty<std::string> MediumSkipUnlockLevel;
    rx::ReactiveProperty<std::string> LargeSkipUnlockLevel;
    rx::ReadOnlyReactiveProperty<bool> LevelSkipUnlocked;
    rx::ReactiveProperty<BigDouble> CoinReward{BigDouble::ZERO};
    std::array<std::int64_t, kSkippedMaterials> SkippedResources{};
    std::array<std::int32_t, 2> SkippedCompanions{};
    rx::ReactiveProperty<int> AdTime{0};
    rx::ReactiveProperty<bool> AdAvailable{false};
    rx::ReactiveProperty<std::string> AdTimeLeft;
    LevelSkipEnum SelectedSkip = LevelSkipEnum::Free;
    rx::ReactiveProperty<bool> SkippingLevels{false};

private:
    void PayEstimate(int skipAmount, int chunkBefore);

    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
