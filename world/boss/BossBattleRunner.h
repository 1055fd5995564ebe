#pragma once
// The state of the main scene's boss fight: whether a boss level is on, the prelude while
// ordinary blocks still stand beside the boss, the countdown on the game clock and the boss's hit
// points, the result (won or lost), the short-lived notifications, the flag that a boss is still
// owed (PlayerData::BossFailedLastTime) and the save when a boss dies. It owns no scene objects:
// the boss block deals damage into it and the screens bind its fields by name.
//
// The countdown starts when the last ordinary block beside the boss goes, or at once (one frame
// after the boss appears) when the boss stands alone, so such an arena never waits for a clear
// that cannot come. The clock runs only while the boss lives and the villain's entrance has not
// paused it.
//
// Wired whole in its constructor over the runners made before it; subscriptions end with the
// scene.

#include <cstdint>
#include <functional>
#include <string>

#include "core/lifetimes/Singleton.h"
#include "core/numbers/BigDouble.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace delve {

class BossBattleRunner : public Singleton<BossBattleRunner> {
public:
    using SaveRequest = std::function<void(const std::string& reason)>;

    // ElapsedTime while no countdown runs: 99 days, which leaves no second.
    static constexpr std::int64_t kNotRunningTicks = 85'536'000'000'000;
    // Ticks are added only while ElapsedTime is below one day.
    static constexpr std::int64_t kAccumulationCapTicks = 864'000'000'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // How long the success and failure notifications stay up.
    static constexpr double kNotificationSeconds = 10.0;

    BossBattleRunner();

    rx::ReactiveProperty<std::int64_t> ElapsedTime{kNotRunningTicks};
    rx::ReadOnlyReactiveProperty<std::int32_t> BattleSecondsLeft;
    rx::ReadOnlyReactiveProperty<float> BattleSecondsLeftNormalized;
    rx::ReadOnlyReactiveProperty<float> BossHealthNormalized;
    rx::ReadOnlyReactiveProperty<bool> BossSuccessNotification;
    rx::ReadOnlyReactiveProperty<bool> BossFailedNotification;
    rx::ReadOnlyReactiveProperty<bool> BossBattleActive;
    rx::ReadOnlyReactiveProperty<bool> BossPreludeActive;
    rx::ReadOnlyReactiveProperty<bool> BossFailedActive;
    rx::ReadOnlyReactiveProperty<bool> BossBattlePending;
    rx::ReadOnlyReactiveProperty<bool> BossLevelActive;
    rx::ReadOnlyReactiveProperty<bool> TryBossAvailable;
    rx::ReactiveProperty<BigDouble> BossCurrentHP{BigDouble(1.0)};
    rx::ReadOnlyReactiveProperty<BigDouble> BossFullHP;
    // Publishes every result, a repeated one too: true at each kill, false at each timeout.
    rx::ReadOnlyReactiveProperty<bool> BossBattleResult;
    rx::ReadOnlyReactiveProperty<std::int32_t> BossMaxDuration;
    rx::ReactiveProperty<bool> BossBattlePaused{false};

    // Takes damage off the boss; true when it has no hit points left. The boss block checks
    // that the fight is on before it calls.
    bool CauseDamage(const BigDouble& damage);
    void StartCountdown();
    void StartBossLevel();
    // The give-up button: the running countdown ends as a timeout.
    void LoseBossBattle();
    void PauseBossBattle() { BossBattlePaused.Value(true); }
    void UnpauseBossBattle() { BossBattlePaused.Value(false); }

    // Where the kill's save request goes (the save trigger unless replaced).
    void SetSaveRequest(SaveRequest save) { m_save = std::move(save); }

    // "boss_killed_chunk_14_prestige_2".
    [[nodiscard]] static std::string KillSaveReason(int chunk, int lifetimePrestiges);

private:
    void OnKill();
    void OnTimeout();
    void OnAmountChanged(int previous, int current);
    void CheckLoneBoss();

    SaveRequest m_save;
    rx::ReactiveProperty<bool> m_countdownTrigger{false};
    rx::ReactiveProperty<bool> m_successNotification{false};
    rx::ReactiveProperty<bool> m_failedNotification{false};
    rx::ReactiveProperty<bool> m_result{false};
    // Whether the last change of the block count went from more than one to exactly one.
    bool m_lastChangeReachedBoss = false;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
