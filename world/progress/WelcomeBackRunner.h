#pragma once
// Offline earnings: while the game is away the heroes keep mining. On the scene's start and on
// every return to the foreground, once the server clock is synchronised, the coins the team would
// have earned since the last time stamp are added to the pending offline coins of the player
// record; the welcome-back popup pays them, or pays them multiplied by the daily-double factor
// after a finished rewarded ad of the placement DailyDouble.
//
// Time away is counted on the server clock only. A clock that went backwards earns nothing, and
// no absence earns for more than two days. A collection pays what is pending once: with nothing
// pending (a second tap, a collect that came before the ad's end) it pays and shows nothing.

#include <cstdint>
#include <string>

#include "core/lifetimes/Singleton.h"
#include "core/numbers/BigDouble.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/app/Application.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "platform/rx/SerialDisposable.h"

namespace delve {

class WelcomeBackRunner : public Singleton<WelcomeBackRunner> {
public:
    // Pending coins above this open the offer.
    static constexpr double kOfferThreshold = 100.0;
    // Absences shorter than this earn nothing.
    static constexpr std::int64_t kMinAwaySeconds = 90;
    // The longest absence that earns: two days.
    static constexpr std::int64_t kMaxAwaySeconds = 172'800;
    // A collection sends this many coins to the coin counter, one every interval.
    static constexpr int kCoinFlyIns = 10;
    static constexpr double kCoinFlyInInterval = 0.1;

    WelcomeBackRunner();
    ~WelcomeBackRunner() override;

    rx::ReadOnlyReactiveProperty<BigDouble> Coins;
    rx::ReactiveProperty<BigDouble> CollectedCoins{BigDouble::ZERO};
    rx::ReadOnlyReactiveProperty<bool> WelcomeBackAvailable;
    rx::ReadOnlyReactiveProperty<std::int32_t> DoubleAdTime;
    rx::ReadOnlyReactiveProperty<bool> DoubleAdAvailable;
    rx::ReadOnlyReactiveProperty<std::string> DoubleAdTimeLeft;
    rx::ReadOnlyReactiveProperty<std::string> WelcomeBackMultiplier;

    void PostInit();

    // The coins the team earns in the given time away (100-ns ticks).
    [[nodiscard]] BigDouble GetWelcomeBackCoins(std::int64_t deltaTicks) const;
    // Pays the pending coins; nothing when none are pending.
    void PerformWelcomeBack();
    // Multiplies the pending coins by the daily-double factor.
    void DailyDoubleWelcomeBack();
    void DailyDoubleAdFinished();
    void DailyDoubleAdSkipped();

    // One accrual of the time since the stamp, as on a return with a synchronised clock.
    void Accrue();

private:
    // The coins of a collection flying from the offer's popup to the coin counter.
    static void FlyCoins();
    void WaitForSyncThen(void (*step)(WelcomeBackRunner&), const rx::SerialDisposable& wait);
    void SampleAdTime();
    [[nodiscard]] static float DailyDoubleFactor();

    SceneSubscriptions m_subscriptions;
    rx::ReactiveProperty<std::int32_t> m_doubleAdTime{0};
    rx::ReactiveProperty<bool> m_synced{false};
    rx::SerialDisposable m_accrualWait;
    rx::SerialDisposable m_saveWait;
    app::Application::ListenerId m_pauseListener = 0;
    bool m_listening = false;
    std::int32_t m_stepIndex = -1;
};

}  // namespace delve
