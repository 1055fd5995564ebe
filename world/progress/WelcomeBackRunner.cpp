/*
 * Turns time away into pending coins, and pending coins into wallet coins. Accrue measures the gap
 * between the server clock and the saved stamp, prices it through GetWelcomeBackCoins and adds the
 * result to the pending amount in the player record; PerformWelcomeBack empties that amount into
 * the wallet, and a finished ad multiplies it first. The constructor builds the derived
 * properties, while PostInit attaches the tick, ad, prestige, save and pause listeners and asks
 * for the first accrual. Accruals and the stamps taken on saves wait for a synchronised clock.
 */
#include "world/progress/WelcomeBackRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/clock/TickerService.h"
#include "core/helpers/TextUtils.h"
#include "core/localisation/LocalizationService.h"
#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "core/settings/GameSettings.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/heroes/HeroUnlockRunner.h"
#include "economy/prestige/PrestigeRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/engine/scene/Transform.h"
#include "platform/io/Log.h"
#include "platform/rx/FrameLoop.h"
#include "services/ads/AdRunner.h"
#include "state/record/PlayerData.h"
#include "state/save/MainSaver.h"
#include "state/tables/Economies.h"
#include "world/flyins/SlerpTarget.h"
#include "world/progress/TimedFeatureClock.h"

namespace delve {

DELVE_PROPERTY_CLASS(WelcomeBackRunner, Coins, CollectedCoins, WelcomeBackAvailable, DoubleAdTime,
                     DoubleAdAvailable, DoubleAdTimeLeft, WelcomeBackMultiplier);

namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
// The daily-double factor of a player who never raised it.
constexpr float kDefaultDailyDouble = 2.0f;

// a - b, held at the 64-bit limits instead of overflowing (a stamp from a damaged save).
std::int64_t SaturatingDifference(std::int64_t a, std::int64_t b) {
    // Subtracting a negative b can only overflow upwards and a positive b only downwards, so the
    // sign of b picks the limit: 5 minus the smallest 64-bit value gives the maximum.
    std::int64_t out = 0;
    if (!__builtin_sub_overflow(a, b, &out)) return out;
    return b < 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
}

std::string NotAvailableText() {
    return LocalizationService::Instance().Text("AD.Placement.NotAvailable").value_or("");
}

std::string MultiplierText(float factor) {
    // The %g format drops trailing zeros, so 2.0 becomes "2X" and 2.5 becomes "2.5X".
    char text[32];
    std::snprintf(text, sizeof text, "%gX", static_cast<double>(factor));
    return text;
}

}  // namespace

WelcomeBackRunner::WelcomeBackRunner() {
    PlayerData& data = PlayerData::Instance();
    Coins = data.WelcomebackCoins.AsReadOnly();

    m_subscriptions.Add(
        TimedFeatureClock::IsSynced().Subscribe([this](bool synced) { m_synced.Value(synced); }));
    // The comparison is strict: exactly 100 pending coins keep the offer closed, and so does an
    // unsynchronised clock whatever the amount.
    WelcomeBackAvailable =
        rx::CombineLatest(m_synced, data.WelcomebackCoins, [](bool synced, const BigDouble& coins) {
            return synced && coins > BigDouble(kOfferThreshold);
        }).ToReadOnlyReactiveProperty();
    m_subscriptions.Add(WelcomeBackAvailable.AsDisposable());

    DoubleAdTime = m_doubleAdTime.AsReadOnly();
    // Without an ad runner this stays false, which keeps DoubleAdAvailable false even though the
    // countdown then reads 0.
    rx::ReadOnlyReactiveProperty<bool> adReady(false);
    if (AdRunner* ads = AdRunner::Instance()) adReady = ads->AdReady();
    DoubleAdAvailable =
        rx::CombineLatest(m_doubleAdTime, adReady, [](std::int32_t seconds, bool ready) {
            return seconds <= 0 && ready;
        }).ToReadOnlyReactiveProperty();
    m_subscriptions.Add(DoubleAdAvailable.AsDisposable());
    DoubleAdTimeLeft =
        m_doubleAdTime
            .Select([](std::int32_t seconds) {
                return seconds > 0 ? TextUtils::FormatSecondsShort(seconds) : NotAvailableText();
            })
            .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(DoubleAdTimeLeft.AsDisposable());

    // Entry 3 of the booster effects is the daily-double factor. The test and the fallback match
    // those in DailyDoubleFactor, so the label shows the factor that the payout uses.
    if (data.BoostersEffect.size() > 3) {
        WelcomeBackMultiplier = data.BoostersEffect[3]
                                    .Select([](float factor) { return MultiplierText(factor); })
                                    .ToReadOnlyReactiveProperty();
        m_subscriptions.Add(WelcomeBackMultiplier.AsDisposable());
    } else {
        WelcomeBackMultiplier =
            rx::ReadOnlyReactiveProperty<std::string>(MultiplierText(kDefaultDailyDouble));
    }

    // Accrue holds back until the tutorial step reaches the index of this goal. Without the table
    // or the goal the index stays -1, and a step of 0 or more passes.
    static const std::vector<PlayerGoalConfig> kNoGoals;
    const auto& table = Economies::Instance().TutorialGoals();
    const std::vector<PlayerGoalConfig>& goals = table ? *table : kNoGoals;
    for (std::size_t i = 0; i < goals.size(); ++i) {
        if (goals[i].ID == "Tutorial.ReachChunk") {
            m_stepIndex = static_cast<std::int32_t>(i);
            break;
        }
    }
    // Once these waits are disposed along with the other subscriptions, WaitForSyncThen refuses to
    // start new ones.
    m_subscriptions.Add(m_accrualWait);
    m_subscriptions.Add(m_saveWait);

    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

WelcomeBackRunner::~WelcomeBackRunner() {
    // The listener exists only if PostInit ran. Left registered, it would call into a destroyed
    // runner through its captured this.
    if (m_listening) app::Application::Instance().RemoveListener(m_pauseListener);
}

void WelcomeBackRunner::PostInit() {
    PlayerData& data = PlayerData::Instance();
    // A stamp of 0 counts as not yet taken. Without a starting value the first accrual would
    // measure from tick 0 and grant the full two days of coins.
    if (data.WelcomebackTimeStamp.Value() == 0) {
        data.WelcomebackTimeStamp.Value(TimedFeatureClock::NowTicks());
    }

    m_subscriptions.Add(
        TickerService::MasterTicksSlow().Subscribe([this](std::int64_t) { SampleAdTime(); }));
    // Fills the countdown at once: its initial 0 would otherwise read as an ad that may be shown
    // until a tick arrives.
    SampleAdTime();

    if (AdRunner* ads = AdRunner::Instance()) {
        const auto isDouble = [](AdPlacement p) { return p == AdPlacement::DailyDouble; };
        m_subscriptions.Add(ads->AdPlacementFinished().Where(isDouble).Subscribe(
            [this](AdPlacement) { DailyDoubleAdFinished(); }));
        m_subscriptions.Add(ads->AdPlacementSkipped().Where(isDouble).Subscribe(
            [this](AdPlacement) { DailyDoubleAdSkipped(); }));
        // A failed ad is treated like a skipped one: the offer is shown again and the pending
        // coins stay as they are.
        m_subscriptions.Add(ads->AdPlacementFailed().Where(isDouble).Subscribe(
            [this](AdPlacement) { DailyDoubleAdSkipped(); }));
    }

    if (PrestigeRunner* prestige = PrestigeRunner::Instance()) {
        m_subscriptions.Add(prestige->PrestigeTriggered.Subscribe([](PrestigeOrder order) {
            if (order == PrestigeOrder::PrestigeInit) {
                PlayerData::Instance().WelcomebackCoins.Value(BigDouble::ZERO);
            }
        }));
    }

    // Every save moves the stamp to now once the clock can be trusted.
    m_subscriptions.Add(MainSaver::Instance().Saving().Subscribe([this](bool) {
        // Saves have a wait of their own, so a save during an unsynchronised stretch does not
        // replace an accrual that is still waiting, nor the other way round.
        WaitForSyncThen(
            +[](WelcomeBackRunner&) {
                PlayerData::Instance().WelcomebackTimeStamp.Value(TimedFeatureClock::NowTicks());
            },
            m_saveWait);
    }));

    // The scene's start, then every return to the foreground.
    m_pauseListener = app::Application::Instance().AddPauseListener([this](bool paused) {
        // Going to the background does nothing here; the absence is measured on return, from the
        // stamp that the last save or accrual left.
        if (!paused)
            WaitForSyncThen(
                +[](WelcomeBackRunner& self) { self.Accrue(); }, m_accrualWait);
    });
    m_listening = true;
    WaitForSyncThen(
        +[](WelcomeBackRunner& self) { self.Accrue(); }, m_accrualWait);
}

// Runs the step once, at the first synchronised value. The clock replays its current value to a
// new subscriber, so when it is already synchronised the step runs within this call. The step is a
// plain function pointer, hence the + before the callers' lambdas, which capture nothing and
// receive the runner as an argument.
void WelcomeBackRunner::WaitForSyncThen(void (*step)(WelcomeBackRunner&),
                                        const rx::SerialDisposable& wait) {
    if (wait.IsDisposed()) return;
    // A newer request replaces a wait that has not ended.
    wait.Set(rx::Disposable());
    wait.Set(TimedFeatureClock::IsSynced()
                 .Where([](bool synced) { return synced; })
                 .First()
                 .Subscribe([this, step](bool) { step(*this); }));
}

// Both early returns leave the stamp alone, so unless a save moves it, the time already away still
// counts at the next attempt.
void WelcomeBackRunner::Accrue() {
    PlayerData& data = PlayerData::Instance();
    const std::int64_t now = TimedFeatureClock::NowTicks();
    // Whole seconds decide the minimum: 899,999,999 ticks are 89 s and earn nothing, while
    // 900,000,000 are 90 s and do.
    const std::int64_t delta = SaturatingDifference(now, data.WelcomebackTimeStamp.Value());
    // A clock that went backwards gives a negative absence: below the minimum, nothing accrues.
    if (delta / kTicksPerSecond < kMinAwaySeconds) return;
    if (data.TutorialStep.Value() < m_stepIndex) return;
    const BigDouble coins = GetWelcomeBackCoins(delta);
    // Moving the stamp along with the payment keeps the same absence from being counted twice. The
    // new coins are added to those not yet collected.
    data.WelcomebackTimeStamp.Value(now);
    data.WelcomebackCoins.Value(data.WelcomebackCoins.Value() + coins);
}

// The coins are the blocks mined while away times the reward per block, all at the biome of the
// main chunk. With 50 damage, 10 hit points, a factor of 0.5, 3 heroes and 0.5 blocks per hero,
// the rate is min(2.5, 1.5) = 1.5 blocks a second; 100 s at a reward of 4 and a multiplier of 1
// give 600 coins.
BigDouble WelcomeBackRunner::GetWelcomeBackCoins(std::int64_t deltaTicks) const {
    const PlayerData& data = PlayerData::Instance();
    const GameSettings& settings = GameSettings::Instance();
    const BiomeConfig& biome = EconomyHelpers::Current().GetBiomeConfig(data.MainChunk.Value());

    // The rate is halved after the first prestige or beyond chunk 70; chunk 70 itself, without a
    // prestige, still earns in full.
    const double factor =
        data.LifetimePrestiges.Value() > 0 || data.MainChunk.Value() > 70 ? 0.5 : 1.0;
    BigDouble damage = BigDouble::ZERO;
    if (HeroTeamRunner* team = HeroTeamRunner::Instance()) damage = team->GetTeamDamage(0);
    BigDouble blockHp = biome.BlockHP;
    if (blockHp == BigDouble::ZERO) {
        io::Log::Warning("Offline earnings: the biome's block hit points are 0, taken as 1");
        blockHp = BigDouble(1.0);
    }
    BigDouble rate = damage / blockHp * BigDouble(factor);
    // The cap below grows with the unlocked heroes, so with none unlocked, or without the unlock
    // runner, the rate is 0 and nothing is earned.
    int unlocked = 0;
    if (HeroUnlockRunner* unlock = HeroUnlockRunner::Instance()) {
        unlocked = unlock->NumUnlockedHeroes.Value();
    }
    rate = BigDouble::Min(rate, BigDouble(static_cast<double>(settings.WelcomeBackBlocksPerHero) *
                                          static_cast<double>(unlocked)));
    // Neither a negative absence (a clock that went backwards) nor more than two days earns.
    const double seconds =
        std::clamp(static_cast<double>(deltaTicks) / static_cast<double>(kTicksPerSecond), 0.0,
                   static_cast<double>(kMaxAwaySeconds));
    return biome.BlockReward * (BigDouble(seconds) * rate) *
           BigDouble(static_cast<double>(settings.WelcomeBackRewardMultiplier));
}

void WelcomeBackRunner::PerformWelcomeBack() {
    PlayerData& data = PlayerData::Instance();
    const BigDouble coins = data.WelcomebackCoins.Value();
    // Paid once: a second tap, or the end of an ad after a plain collection, finds nothing.
    if (!(coins > BigDouble::ZERO)) return;
    // Cleared before the wallet is touched, so that anything reacting to the payment by collecting
    // again finds nothing pending.
    data.WelcomebackCoins.Value(BigDouble::ZERO);
    if (FundRunner* funds = FundRunner::Instance()) {
        funds->AddCoins(coins);
    } else {
        io::Log::Error("Offline earnings collected without a wallet: the coins stay pending");
        // Puts the exact amount back, and returns before any coin flies or CollectedCoins changes,
        // so the collection can be repeated later.
        data.WelcomebackCoins.Value(coins);
        return;
    }
    FlyCoins();
    CollectedCoins.Value(coins);
}

void WelcomeBackRunner::FlyCoins() {
    // Delayed calls of the main thread: the coins still fly when the scene goes meanwhile (each
    // finds its target, or nothing, when its time comes).
    rx::FrameLoop& loop = rx::FrameLoop::Main();
    // The flights start 0.0, 0.1 and so on up to 0.9 s from now. The callbacks capture nothing, so
    // they hold no pointer to the runner.
    for (int i = 0; i < kCoinFlyIns; ++i) {
        (void)loop.ScheduleAt(loop.Time() + kCoinFlyInInterval * i, [] {
            const BindingManager* registry = BindingManager::Instance();
            if (registry == nullptr) return;
            SlerpTarget* target = registry->CoinsTarget.Get();
            const UIPopupManager* popup = registry->WelcomeBackParent.Get();
            if (target == nullptr || popup == nullptr) return;
            target->SlerpFromHud(popup->transform().position());
        });
    }
}

// Changes only the pending amount, 300 coins at a factor of 2 becoming 600, and pays nothing. A
// second call multiplies again, so the payment should follow directly, as in
// DailyDoubleAdFinished.
void WelcomeBackRunner::DailyDoubleWelcomeBack() {
    PlayerData& data = PlayerData::Instance();
    data.WelcomebackCoins.Value(data.WelcomebackCoins.Value() *
                                BigDouble(static_cast<double>(DailyDoubleFactor())));
}

void WelcomeBackRunner::DailyDoubleAdFinished() {
    // PerformWelcomeBack makes the same test, but without this one the success popup would open
    // even when nothing was paid.
    if (!(PlayerData::Instance().WelcomebackCoins.Value() > BigDouble::ZERO)) return;
    DailyDoubleWelcomeBack();
    PerformWelcomeBack();
    BindingManager::ShowPopup(&BindingManager::WelcomeBackSuccessParent);
}

void WelcomeBackRunner::DailyDoubleAdSkipped() {
    BindingManager::ShowPopup(&BindingManager::WelcomeBackParent);
}

void WelcomeBackRunner::SampleAdTime() {
    std::int64_t ticks = 0;
    if (AdRunner* ads = AdRunner::Instance())
        ticks = ads->GetNextTimeToShowAd(AdPlacement::DailyDouble);
    // Partial seconds are dropped, so 19,999,999 ticks give 1. The clamp turns negative times into
    // 0 and keeps very long ones within the 32-bit property.
    const std::int64_t seconds = std::clamp<std::int64_t>(ticks / kTicksPerSecond, 0,
                                                          std::numeric_limits<std::int32_t>::max());
    m_doubleAdTime.Value(static_cast<std::int32_t>(seconds));
}

float WelcomeBackRunner::DailyDoubleFactor() {
    const PlayerData& data = PlayerData::Instance();
    if (data.BoostersEffect.size() > 3) return data.BoostersEffect[3].Value();
    return kDefaultDailyDouble;
}

}  // namespace delve
