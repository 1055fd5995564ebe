#pragma once
// One active skill in the main scene: its lock, stock, purchase, activity and cooldown. The
// activity runs for its duration on the game clock (the saved ElapsedTime grows with MasterTicks,
// so it pauses while the game is closed); the cooldown that follows runs on the server clock from
// the saved CooldownTimeStamp, so time away from the game counts. A rise of the stock (purchase,
// reward, shop grant, the unlock itself) or a finished ad of the skill's placement clears the
// cooldown; a prestige clears it too and ends an activity.
//
// What the skill does in the world belongs to the effect runners, which read Active.

#include <cstdint>
#include <string>

#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "state/enums/SkillsEnum.h"
#include "state/record/SkillState.h"
#include "state/tables/world/SkillConfig.h"

namespace delve {

class SkillRunner {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // Two days in ticks: at or beyond it the skill's time no longer advances (a reset record).
    static constexpr std::int64_t kIdleTicks = 1'728'000'000'000;

    // Throws std::runtime_error when the skills table has no row for the skill.
    explicit SkillRunner(SkillsEnum skill);
    SkillRunner(const SkillRunner&) = delete;
    SkillRunner& operator=(const SkillRunner&) = delete;

    rx::ReactiveProperty<SkillsEnum> Skill;
    rx::ReactiveProperty<int> Cost;
    rx::ReactiveProperty<int> LevelReq;
    rx::ReactiveProperty<int> LifetimeUsed;  // the saved record's own value
    rx::ReadOnlyReactiveProperty<bool> Locked;
    rx::ReadOnlyReactiveProperty<int> Amount;  // 0 while locked
    rx::ReadOnlyReactiveProperty<bool> CanAffordPurchase;
    rx::ReadOnlyReactiveProperty<int> MaxDuration;
    rx::ReadOnlyReactiveProperty<int> SecondsLeft;
    rx::ReadOnlyReactiveProperty<bool> Active;
    rx::ReactiveProperty<int> CooldownSeconds{0};
    rx::ReadOnlyReactiveProperty<bool> Cooldown;
    rx::ReadOnlyReactiveProperty<bool> Available;
    rx::ReadOnlyReactiveProperty<bool> OutOfStock;
    rx::ReactiveProperty<std::string> LocalizedName;
    rx::ReactiveProperty<std::string> LocalizedDesc;
    rx::ReadOnlyReactiveProperty<bool> AdAvailable;

    // The skill, once, each time it unlocks.
    [[nodiscard]] rx::Observable<SkillsEnum> UnlockTriggered() const {
        return m_unlockTriggered.AsObservable();
    }
    // The skill each time its offer popup should be shown again (its ad was skipped or failed).
    [[nodiscard]] rx::Observable<SkillsEnum> InfoRequested() const {
        return m_infoRequested.AsObservable();
    }

    // Starts the activity unless it runs already; the stock stays as it is.
    void ActivateSkill();
    // Pulls a stamp from the future back to now, then counts the cooldown left.
    void UpdateCooldown();
    void ResetCooldown();
    void AddAmount(int amount);
    // Pays the skill's gem price for more stock, or reports the shortfall and shows the offer.
    void BuyMore(SkillsEnum skill);
    void NotEnoughGems();
    // Shows the registry's not-enough-gems overlay (the gem offer).
    static void ShowNotEnoughGemsOverlay();
    // Asks for a rewarded ad of the skill's placement.
    void WatchAd();
    void SkillAdSkipped();
    // Asks the screens for the skill's info popup (published on InfoRequested).
    void ShowInfo();

    [[nodiscard]] SkillState& State() const { return *m_state; }
    [[nodiscard]] const SkillConfig& Config() const { return m_config; }

private:
    SkillState* m_state = nullptr;
    SkillConfig m_config;
    rx::Subject<SkillsEnum> m_unlockTriggered;
    rx::Subject<SkillsEnum> m_infoRequested;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
