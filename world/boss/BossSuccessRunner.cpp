/*
 * Keeps the boss's coin and relic amounts up to date and pays them out after a kill. PostInit
 * turns each success notification into StartRewardSequence, which fixes the amounts in
 * RewardActions and opens the panel. AddToTeam and Collect then grant before they close.
 * ApplyAvailable guards the grant and m_sequenceOpen the close, so each happens at most once per
 * started sequence.
 */
#include "world/boss/BossSuccessRunner.h"

#include <cmath>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/registries/BindingManager.h"
#include "core/settings/GameSettings.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/bonuses/CumulativeBonusRunner.h"
#include "economy/rewards/RewardAction.h"
#include "economy/rewards/RewardFactory.h"
#include "platform/engine/scene/GameObject.h"
#include "state/enums/BonusTypeEnum.h"
#include "state/enums/BoosterEnum.h"
#include "state/enums/RarityEnum.h"
#include "state/enums/RewardEnum.h"
#include "state/record/PlayerData.h"
#include "world/boss/BossBattleRunner.h"
#include "world/boss/BossIndexRunner.h"
#include "world/boss/UIBossSuccessManager.h"
#include "world/chunks/ChunkRunner.h"
#include "world/events/ZeVerezRunner.h"
#include "world/progress/WorldRunner.h"

namespace delve {

namespace {

// The fallback gives a single value from the player's record. CombineLatest emits nothing until
// every source has spoken, so each helper here must supply a value even when its runner is absent.
rx::Observable<ChunkStruct> CurrentChunk() {
    if (WorldRunner* world = WorldRunner::Instance())
        return world->CurrentChunkProperty().AsObservable();
    const PlayerData& data = PlayerData::Instance();
    return rx::Observable<ChunkStruct>::Return(
        ChunkStruct::From(data.MainChunk.Value(), data.BonusChunk.Value()));
}

rx::Observable<BigDouble> Bonus(BonusTypeEnum kind) {
    if (CumulativeBonusRunner* bonuses = CumulativeBonusRunner::Instance())
        return bonuses->BonusMult[static_cast<std::size_t>(kind)].AsObservable();
    return rx::Observable<BigDouble>::Return(CumulativeBonusRunner::Current(kind));
}

rx::Observable<bool> VillainBattle() {
    if (ZeVerezRunner* villain = ZeVerezRunner::Instance())
        return villain->ZeVerezBattle.AsObservable();
    return rx::Observable<bool>::Return(false);
}

rx::Observable<float> ShardBooster() {
    const auto& effects = PlayerData::Instance().BoostersEffect;
    const auto index = static_cast<std::size_t>(BoosterEnum::ShardMultiplier);
    // An effects list too short to hold the shard booster counts as a factor of 1, which leaves
    // the relics unchanged.
    if (index < effects.size()) return effects[index].AsObservable();
    return rx::Observable<float>::Return(1.0f);
}

BigDouble VillainMult(bool villain) {
    return BigDouble(villain ? static_cast<double>(GameSettings::Instance().ZeVerezRewardMult)
                             : 1.0);
}

}  // namespace

BossSuccessRunner::BossSuccessRunner() {
    // Recomputed whenever the chunk, the coin bonus or the villain battle changes, so the amount
    // is ready at the moment of the kill.
    m_coinReward = rx::CombineLatest(
                       CurrentChunk(), Bonus(BonusTypeEnum::BossCoinDrop), VillainBattle(),
                       [](const ChunkStruct& chunk, const BigDouble& bonus, bool villain) {
                           const EconomyHelpers* helpers = EconomyHelpers::Instance();
                           // A negative chunk index pays nothing and must not reach the biome
                           // lookup below.
                           if (helpers == nullptr || chunk.Index < 0) return BigDouble::ZERO;
                           const BiomeConfig& biome = helpers->GetBiomeConfig(chunk.Index);
                           // The last chunk of a biome pays BossReward, any other MiniBossReward.
                           // A reward of 100 with a bonus of 2 and a villain multiplier of 3 comes
                           // to 600; without the villain it is 200.
                           const BigDouble& reward = ChunkRunner::IsLastChunkForBiome(chunk.Index)
                                                         ? biome.BossReward
                                                         : biome.MiniBossReward;
                           return reward * bonus * VillainMult(villain);
                       })
                       .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(m_coinReward.AsDisposable());
    m_relicReward =
        rx::CombineLatest(CurrentChunk(), ShardBooster(), VillainBattle(),
                          [](const ChunkStruct& chunk, float shards, bool villain) {
                              const EconomyHelpers* helpers = EconomyHelpers::Instance();
                              if (helpers == nullptr) return BigDouble::ZERO;
                              const BigDouble relics = helpers->GetRelicsFromBoss(chunk.Index) *
                                                       BigDouble(static_cast<double>(shards)) *
                                                       VillainMult(villain);
                              // Going through a long and back leaves a whole number of relics. A
                              // booster can produce fractions, for example 3 relics times 1.5 is
                              // 4.5, and those are not paid out.
                              return BigDouble(static_cast<double>(relics.ToLong()));
                          })
            .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(m_relicReward.AsDisposable());
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

// Kept apart from the constructor because it needs BossBattleRunner to exist; without it no
// sequence starts by itself. Only true notifications count, so resetting the flag to false opens
// nothing.
void BossSuccessRunner::PostInit() {
    BossBattleRunner* boss = BossBattleRunner::Instance();
    if (boss == nullptr) return;
    m_subscriptions.Add(
        boss->BossSuccessNotification.Where([](bool on) { return on; }).Subscribe([this](bool) {
            const BossIndexRunner* index = BossIndexRunner::Instance();
            // The captive is read at the moment of the kill, while the current chunk is still the
            // boss's. Without an index runner, -1 selects the plain reward panel.
            StartRewardSequence(index != nullptr ? index->CurrentBossIndex.Value() : -1);
        }));
}

// Arms both guards again and replaces the previous actions. The amounts are read once here, so a
// chunk or bonus change while the panel is open does not alter what this kill pays.
void BossSuccessRunner::StartRewardSequence(int heroIndex) {
    ApplyAvailable.Value(true);
    m_sequenceOpen = true;
    RewardActions.clear();
    const auto add = [this](RewardEnum type, const BigDouble& amount) {
        // The factory may return no action. Leaving empty ones out lets GiveRewards call each
        // entry without a check.
        if (auto action = RewardFactory::ToRewardAction(RewardData{type, amount},
                                                        RarityEnum::Common, -1, std::nullopt, -1))
            RewardActions.push_back(std::move(action));
    };
    add(RewardEnum::AddToCoins, m_coinReward.Value());
    // Coins are added whatever the amount, relics only above zero, so a shallow boss gets no empty
    // relic entry.
    if (m_relicReward.Value() > BigDouble::ZERO)
        add(RewardEnum::AddToRelics, m_relicReward.Value());
    if (const BindingManager* binding = BindingManager::Instance()) {
        if (UIBossSuccessManager* panel = binding->BossSuccessManager.Get())
            panel->ShowReward(heroIndex);
    }
}

void BossSuccessRunner::GiveRewards() {
    if (!ApplyAvailable.Value()) return;
    // Cleared before the rewards are given, so a call that arrives during the loop or a second tap
    // stops at the check above.
    ApplyAvailable.Value(false);
    for (const auto& action : RewardActions) action->GiveReward();
}

void BossSuccessRunner::CloseSequence() {
    // One close per sequence: later ones find it closed and leave the run where it is.
    if (!m_sequenceOpen) return;
    // Cleared before the announcement, so a subscriber that calls back into CloseSequence finds it
    // closed. The panel's children are destroyed only after all subscribers have been told.
    m_sequenceOpen = false;
    SequenceClosed.OnNext(true);
    if (const BindingManager* binding = BindingManager::Instance()) {
        if (UIBossSuccessManager* panel = binding->BossSuccessManager.Get())
            SceneObjectExtensions::DestroyChildrenImmediate(panel->gameObject());
    }
}

// The grant must come first, because the close announces the end of the sequence and lets the run
// move on.
void BossSuccessRunner::AddToTeam() {
    GiveRewards();
    CloseSequence();
}

void BossSuccessRunner::Collect() {
    GiveRewards();
    // The close runs as the subscriber of a one-value stream, after the grant. A repeated Collect
    // adds another subscription, but m_sequenceOpen turns its close into nothing.
    m_subscriptions.Add(
        rx::Observable<bool>::Return(true).Subscribe([this](bool) { CloseSequence(); }));
}

}  // namespace delve

namespace delve {
DELVE_PROPERTY_CLASS(BossSuccessRunner, ApplyAvailable);
}  // namespace delve
