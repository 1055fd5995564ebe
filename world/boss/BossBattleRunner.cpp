/*
 * Turns the chunk hub's block count and boss block, the player's record and the master clock into
 * the state of a boss fight. The constructor derives the bindable properties, then subscribes the
 * handlers that write their sources, above all ElapsedTime, BossCurrentHP and the countdown
 * trigger. A rising trigger starts the clock and fills the hit points. From there hit points at
 * zero lead to OnKill and seconds at zero to OnTimeout, and both publish the result that the
 * sound, the retry counter and analytics listen to.
 */
#include "world/boss/BossBattleRunner.h"

#include <algorithm>
#include <exception>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/clock/TickerService.h"
#include "core/settings/GameSettings.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/bonuses/CumulativeBonusRunner.h"
#include "economy/prestige/PrestigeRunner.h"
#include "platform/engine/math/Saturating.h"
#include "platform/io/Log.h"
#include "platform/rx/Pair.h"
#include "services/analytics/GameAnalytics.h"
#include "sound/AudioController.h"
#include "sound/events/AudioEvent.h"
#include "sound/events/AudioEventAction.h"
#include "state/enums/BonusTypeEnum.h"
#include "state/record/PlayerData.h"
#include "state/save/MainSaver.h"
#include "world/chunks/ChunkRunner.h"
#include "world/events/ZeVerezRunner.h"
#include "world/progress/WorldRunner.h"

namespace delve {

namespace {

constexpr const char* kFailedSound = "BossSequenceFailed";

// Without a chunk hub this gives one 0 and ends: CombineLatest has its input, while Pairwise,
// which needs two values, never fires.
rx::Observable<int> BlockAmount() {
    if (ChunkRunner* chunks = ChunkRunner::Instance()) return chunks->AllBlockAmount.AsObservable();
    return rx::Observable<int>::Return(0);
}

rx::Observable<IBlock*> BossBlock() {
    if (ChunkRunner* chunks = ChunkRunner::Instance()) return chunks->BossBlock.AsObservable();
    return rx::Observable<IBlock*>::Return(nullptr);
}

rx::Observable<BigDouble> BossTimeBonus() {
    if (CumulativeBonusRunner* bonuses = CumulativeBonusRunner::Instance())
        return bonuses->BonusMult[static_cast<std::size_t>(BonusTypeEnum::BossTime)].AsObservable();
    return rx::Observable<BigDouble>::Return(
        CumulativeBonusRunner::Current(BonusTypeEnum::BossTime));
}

rx::Observable<ChunkStruct> CurrentChunk() {
    if (WorldRunner* world = WorldRunner::Instance())
        return world->CurrentChunkProperty().AsObservable();
    const PlayerData& data = PlayerData::Instance();
    return rx::Observable<ChunkStruct>::Return(
        ChunkStruct::From(data.MainChunk.Value(), data.BonusChunk.Value()));
}

rx::Observable<bool> VillainBattle() {
    if (ZeVerezRunner* villain = ZeVerezRunner::Instance())
        return villain->ZeVerezBattle.AsObservable();
    return rx::Observable<bool>::Return(false);
}

int CurrentChunkIndex() {
    if (const WorldRunner* world = WorldRunner::Instance()) return world->CurrentChunk().Index;
    return PlayerData::Instance().MainChunk.Value();
}

// The boss's hit points before the villain's share: the big boss ends a map node.
BigDouble BiomeBossHP(int chunk) {
    const EconomyHelpers* helpers = EconomyHelpers::Instance();
    // Falls back to 1 hit point rather than 0, because StartCountdown copies this value and a boss
    // starting at 0 would count as dead at once.
    if (helpers == nullptr || chunk < 0) return BigDouble(1.0);
    const BiomeConfig& biome = helpers->GetBiomeConfig(chunk);
    return ChunkRunner::IsLastChunkForBiome(chunk) ? biome.BossHP : biome.MiniBossHP;
}

}  // namespace

BossBattleRunner::BossBattleRunner()
    : m_save([](const std::string& reason) { MainSaver::Instance().PleaseSave(reason); }) {
    PlayerData& data = PlayerData::Instance();
    const auto tie = [this](auto& property) { m_subscriptions.Add(property.AsDisposable()); };

    // The order of these assignments matters: BattleSecondsLeft combines BossMaxDuration and
    // BossBattleActive combines BattleSecondsLeft, so each has to be wired before its readers.
    BossMaxDuration =
        BossTimeBonus()
            .Select([](const BigDouble& bonus) {
                // Added in 64 bits and narrowed only at the end, so a bonus near the 32-bit limit
                // does not wrap the sum; 30 s with a bonus of 15 gives 45.
                const std::int64_t seconds =
                    static_cast<std::int64_t>(GameSettings::Instance().BossDurationSeconds) +
                    bonus.ToInt();
                return engine::SaturatingCast<std::int32_t>(seconds);
            })
            .ToReadOnlyReactiveProperty();
    tie(BossMaxDuration);

    BattleSecondsLeft =
        rx::CombineLatest(
            BossMaxDuration, ElapsedTime,
            [](std::int32_t duration, std::int64_t elapsed) {
                // Elapsed seconds are rounded down: with 30 s and 25,000,000 ticks, 30 - 2 = 28
                // are left. The idle value of 99 days takes off 8,553,600 s, which the clamp below
                // turns into 0.
                const std::int64_t left =
                    static_cast<std::int64_t>(duration) - elapsed / kTicksPerSecond;
                return engine::SaturatingCast<std::int32_t>(std::max<std::int64_t>(left, 0));
            })
            .ToReadOnlyReactiveProperty();
    tie(BattleSecondsLeft);
    BattleSecondsLeftNormalized =
        BattleSecondsLeft
            .Select([this](std::int32_t left) {
                // A fight of no length (a tuning of 0 s) shows an empty bar.
                const std::int32_t duration = BossMaxDuration.Value();
                return duration > 0 ? static_cast<float>(left) / static_cast<float>(duration)
                                    : 0.0f;
            })
            .ToReadOnlyReactiveProperty();
    tie(BattleSecondsLeftNormalized);

    // The full hit points follow the chunk's biome and the villain's share; a running fight
    // keeps what it started with (StartCountdown copies them).
    BossFullHP =
        rx::CombineLatest(
            CurrentChunk(), VillainBattle(),
            [](const ChunkStruct& chunk, bool villain) {
                const BigDouble hp = BiomeBossHP(chunk.Index);
                if (!villain) return hp;
                return hp * BigDouble(static_cast<double>(GameSettings::Instance().ZeVerezHpMult));
            })
            .ToReadOnlyReactiveProperty();
    tie(BossFullHP);
    BossHealthNormalized = rx::CombineLatest(BossCurrentHP, BossFullHP,
                                             [](const BigDouble& current, const BigDouble& full) {
                                                 const BigDouble divisor =
                                                     full > BigDouble(1.0) ? full : BigDouble(1.0);
                                                 return (current / divisor).ToFloat();
                                             })
                               .ToReadOnlyReactiveProperty();
    tie(BossHealthNormalized);

    BossSuccessNotification = m_successNotification.AsReadOnly();
    BossFailedNotification = m_failedNotification.AsReadOnly();
    BossBattleResult = m_result.AsReadOnly();

    // Time left is not enough: a kill stops the clock with seconds still on it, and then it is the
    // trigger, lowered once the boss block is gone, that ends the fight here.
    BossBattleActive =
        rx::CombineLatest(BattleSecondsLeft, m_countdownTrigger,
                          [](std::int32_t left, bool trigger) { return left > 0 && trigger; })
            .ToReadOnlyReactiveProperty();
    tie(BossBattleActive);
    BossLevelActive = BossBlock()
                          .Select([](IBlock* boss) { return boss != nullptr; })
                          .ToReadOnlyReactiveProperty();
    tie(BossLevelActive);
    // The boss counts as one of the blocks, so an amount of 3 means two blocks beside it and 1
    // means it stands alone.
    BossPreludeActive =
        rx::CombineLatest(BossLevelActive, BlockAmount(), [](bool level, int amount) {
            return level && amount > 1;
        }).ToReadOnlyReactiveProperty();
    tie(BossPreludeActive);
    BossFailedActive = rx::CombineLatest(BossLevelActive, BossPreludeActive, BossBattleActive,
                                         [](bool level, bool prelude, bool battle) {
                                             return level && !prelude && !battle;
                                         })
                           .ToReadOnlyReactiveProperty();
    tie(BossFailedActive);
    TryBossAvailable =
        rx::CombineLatest(data.BossFailedLastTime, BossLevelActive, [](bool owed, bool level) {
            return owed && !level;
        }).ToReadOnlyReactiveProperty();
    tie(TryBossAvailable);
    BossBattlePending =
        rx::CombineLatest(TryBossAvailable, BossLevelActive, [](bool again, bool level) {
            return again || level;
        }).ToReadOnlyReactiveProperty();
    tie(BossBattlePending);

    // The clock: MasterTicks while the boss lives, nothing once it is dead; a pause drops ticks,
    // and its end adds the latest tick once more.
    const rx::Observable<bool> dead =
        BossCurrentHP.Select([](const BigDouble& hp) { return hp <= BigDouble::ZERO; })
            .DistinctUntilChanged();
    // Switch leaves the old stream as soon as dead changes, so a kill freezes ElapsedTime and the
    // clock cannot run out on a dead boss.
    const rx::Observable<std::int64_t> ticks =
        dead.Select([](bool isDead) {
                return isDead ? rx::Observable<std::int64_t>::Never()
                              : TickerService::MasterTicks().AsObservable();
            })
            .Switch();
    m_subscriptions.Add(rx::CombineLatest(ticks, BossBattlePaused, [](std::int64_t d, bool paused) {
                            return std::pair{d, paused};
                        }).Where([](const std::pair<std::int64_t, bool>& p) {
                              return !p.second;
                          }).Subscribe([this](const std::pair<std::int64_t, bool>& p) {
        const std::int64_t elapsed = ElapsedTime.Value();
        // The idle value lies above the one-day cap, so ticks leave it alone until StartCountdown
        // writes 0; after that a tick of 160,000 (16 ms) takes 0 to 160,000.
        if (elapsed < kAccumulationCapTicks)
            ElapsedTime.Value(engine::SaturatingAdd(elapsed, p.first));
    }));

    m_subscriptions.Add(BossLevelActive.Pairwise()
                            .Where([](const rx::Pair<bool>& p) { return !p.Previous && p.Current; })
                            .Subscribe([this](const rx::Pair<bool>&) { StartBossLevel(); }));

    // The countdown trigger follows the block count and the boss block.
    m_subscriptions.Add(BlockAmount().Pairwise().Subscribe(
        [this](const rx::Pair<int>& p) { OnAmountChanged(p.Previous, p.Current); }));
    // Covers the case where the count reaches one before the boss is published. A null boss lowers
    // the trigger, so the next fight has a rising edge again.
    m_subscriptions.Add(BossBlock().Subscribe([this](IBlock* boss) {
        m_countdownTrigger.Value(m_lastChangeReachedBoss && boss != nullptr);
        if (boss != nullptr) CheckLoneBoss();
    }));
    m_subscriptions.Add(m_countdownTrigger.Pairwise()
                            .Where([](const rx::Pair<bool>& p) { return !p.Previous && p.Current; })
                            .Subscribe([this](const rx::Pair<bool>&) { StartCountdown(); }));

    // Kill: the save first, then the notification that starts the reward, then the result.
    m_subscriptions.Add(dead.Pairwise()
                            .Where([](const rx::Pair<bool>& p) { return !p.Previous && p.Current; })
                            .Subscribe([this](const rx::Pair<bool>&) { OnKill(); }));
    // The first value is the 0 of the idle clock, not a lost fight, hence the Skip.
    m_subscriptions.Add(BattleSecondsLeft.Skip(1)
                            .Where([](std::int32_t left) { return left <= 0; })
                            .Subscribe([this](std::int32_t) { OnTimeout(); }));

    m_subscriptions.Add(
        BossBattleResult.Skip(1).Where([](bool won) { return !won; }).Subscribe([](bool) {
            AudioController::QueueEvent(AudioEvent(kFailedSound, AUDIOEVENTACTION::Play));
        }));
    m_subscriptions.Add(
        BossBattleResult.Skip(1).Where([](bool won) { return won; }).Subscribe([](bool) {
            PlayerData::Instance().RetryLevelNumber.Value(0);
        }));
    // Every ended battle is reported to analytics; the value the runner starts with is none.
    m_subscriptions.Add(BossBattleResult.Skip(1).Subscribe(
        [](bool won) { GameAnalytics::Instance().BossBattleResult.OnNext(won); }));

    if (PrestigeRunner* prestige = PrestigeRunner::Instance()) {
        m_subscriptions.Add(
            prestige->PrestigeTriggered
                .Where([](PrestigeOrder phase) { return phase == PrestigeOrder::PrestigeStart; })
                .Subscribe([this](PrestigeOrder) {
                    // Writing the idle value ends a running fight through OnTimeout, just as
                    // LoseBossBattle does; the next line then clears the debt, so no boss is owed
                    // after the prestige.
                    if (BossBattleActive.Value()) ElapsedTime.Value(kNotRunningTicks);
                    PlayerData::Instance().BossFailedLastTime.Value(false);
                }));
    }
    // The map sequence forgives an owed boss as well, at every publication of its start.
    if (WorldRunner* world = WorldRunner::Instance()) {
        m_subscriptions.Add(world->MapSequence.Where([](bool on) { return on; }).Subscribe([](bool) {
            PlayerData::Instance().BossFailedLastTime.Value(false);
        }));
    }

    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

std::string BossBattleRunner::KillSaveReason(int chunk, int lifetimePrestiges) {
    return "boss_killed_chunk_" + std::to_string(chunk) + "_prestige_" +
           std::to_string(lifetimePrestiges);
}

// The new value is not clamped: 5 hit points less 8 leave -3, which also counts as dead.
// Subscribers run inside the write, so on the fatal blow OnKill comes before the caller gets true.
// Further hits cause no second kill, since dead does not change.
bool BossBattleRunner::CauseDamage(const BigDouble& damage) {
    BossCurrentHP.Value(BossCurrentHP.Value() - damage);
    return BossCurrentHP.Value() <= BigDouble::ZERO;
}

// After a kill the hit points stay at zero or below until this refill, which turns dead back to
// false, reconnects the clock and lets the next kill be noticed.
void BossBattleRunner::StartCountdown() {
    ElapsedTime.Value(0);
    BossCurrentHP.Value(BossFullHP.Value());
}

// The debt is booked on entry, not on defeat, so a fight left without a result still leaves the
// boss owed; a kill, a prestige or the map sequence clears it.
void BossBattleRunner::StartBossLevel() {
    PlayerData::Instance().BossFailedLastTime.Value(true);
}

// The idle value brings BattleSecondsLeft to 0, and that change runs OnTimeout. With no countdown
// running the seconds are 0 already, so no loss is reported.
void BossBattleRunner::LoseBossBattle() {
    ElapsedTime.Value(kNotRunningTicks);
}

// Only a fall to one raises the trigger: 2 to 1 or 5 to 1 does, 0 to 1, the first block of an
// arena, does not. The flag is kept for the boss subscription, and a later change such as 1 to 0
// lowers the trigger again.
void BossBattleRunner::OnAmountChanged(int previous, int current) {
    m_lastChangeReachedBoss = previous > 1 && current == 1;
    const ChunkRunner* chunks = ChunkRunner::Instance();
    const bool boss = chunks != nullptr && chunks->BossBlock.Value() != nullptr;
    m_countdownTrigger.Value(m_lastChangeReachedBoss && boss);
}

void BossBattleRunner::CheckLoneBoss() {
    // The arena is laid out in one go, boss first: only after it has been built can a boss
    // without company be told from one whose blocks are still to come.
    m_subscriptions.Add(rx::NextFrame().Subscribe([this](const rx::Unit&) {
        const ChunkRunner* chunks = ChunkRunner::Instance();
        if (chunks == nullptr || chunks->BossBlock.Value() == nullptr) return;
        if (chunks->AllBlockAmount.Value() != 1 || m_countdownTrigger.Value()) return;
        if (ElapsedTime.Value() != kNotRunningTicks) return;
        m_countdownTrigger.Value(true);
    }));
}

void BossBattleRunner::OnKill() {
    PlayerData& data = PlayerData::Instance();
    // Cleared before the save request, so the record being saved no longer owes this boss.
    data.BossFailedLastTime.Value(false);
    // A save that fails must not cost the kill: the boss is dead either way, and the next save
    // keeps it.
    try {
        if (m_save) m_save(KillSaveReason(CurrentChunkIndex(), data.LifetimePrestiges.Value()));
    } catch (const std::exception& error) {
        io::Log::Error(std::string("The save after a boss kill failed: ") + error.what());
    }
    // Forced because the flag may still be up from a kill less than 10 s ago, when a plain write
    // of true would notify no one.
    m_successNotification.SetValueAndForceNotify(true);
    m_subscriptions.Add(rx::Timer(kNotificationSeconds).Subscribe([this](std::int64_t) {
        m_successNotification.Value(false);
    }));
    m_result.SetValueAndForceNotify(true);
}

// BossFailedLastTime is left alone: StartBossLevel has set it, so a lost boss stays owed and can
// be tried again once its block is gone.
void BossBattleRunner::OnTimeout() {
    m_failedNotification.SetValueAndForceNotify(true);
    m_subscriptions.Add(rx::Timer(kNotificationSeconds).Subscribe([this](std::int64_t) {
        m_failedNotification.Value(false);
    }));
    // The result starts as false and may still be false from the last loss, so without the forced
    // notification a timeout could pass unheard by the sound and analytics.
    m_result.SetValueAndForceNotify(false);
}

}  // namespace delve

namespace delve {
// The fields that can be bound by name; the countdown trigger is left out, and the notifications
// and the result appear as their read-only views.
DELVE_PROPERTY_CLASS(BossBattleRunner, ElapsedTime, BattleSecondsLeft, BattleSecondsLeftNormalized,
                     BossHealthNormalized, BossSuccessNotification, BossFailedNotification,
                     BossBattleActive, BossPreludeActive, BossFailedActive, BossBattlePending,
                     BossLevelActive, TryBossAvailable, BossCurrentHP, BossFullHP, BossBattleResult,
                     BossMaxDuration, BossBattlePaused);
}  // namespace delve
