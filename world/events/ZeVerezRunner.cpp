/*
 * Plans the villain from the main chunk and keeps the plan in PlayerData as two numbers, the
 * spawning chunk and the fight chunk. Each chunk change goes through RefreshZeVerezLevels, which
 * replaces a stale plan and, once the spawning chunk is reached, picks a free node for the fight.
 * The published flags are derived from those stored numbers. The constructor builds them, and
 * PostInit then links them to the creature and boss runners, if these exist by that time.
 */
#include "world/events/ZeVerezRunner.h"

#include <vector>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/settings/GameSettings.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/prestige/PrestigeRunner.h"
#include "platform/engine/math/Saturating.h"
#include "platform/engine/random/Random.h"
#include "platform/rx/Pair.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "world/boss/BossBattleRunner.h"
#include "world/creatures/CreatureCollectionRunner.h"

namespace delve {

namespace {

constexpr int kChunksPerNode = 10;

// The "biomes" row that covers a chunk: the last whose Chunk is at or below it.
BiomeConfig* CoveringBiome(int chunk) {
    const auto& rows = Economies::Instance().Biomes();
    if (!rows) return nullptr;
    // The scan runs to the end, so the last match in table order wins; that is the nearest row
    // only while rows ascend by Chunk. It stays null when every row starts above the chunk. The
    // result points into the shared table, so writes through it are seen by other readers.
    BiomeConfig* found = nullptr;
    for (BiomeConfig& row : *rows)
        if (row.Chunk <= chunk) found = &row;
    return found;
}

}  // namespace

ZeVerezRunner::ZeVerezRunner() {
    PlayerData& data = PlayerData::Instance();
    const auto tie = [this](auto& property) { m_subscriptions.Add(property.AsDisposable()); };
    SpawningLevel = data.ZeVerezSpawningLevel.AsReadOnly();
    ZeVerezLevel = data.ZeVerezLevel.AsReadOnly();
    ZeVerezAppeared = rx::CombineLatest(data.MainChunk, data.ZeVerezSpawningLevel,
                                        [](std::int32_t chunk, std::int32_t spawning) {
                                            return chunk == spawning;
                                        })
                          .ToReadOnlyReactiveProperty();
    tie(ZeVerezAppeared);
    ZeVerezBattle = rx::CombineLatest(data.MainChunk, data.ZeVerezLevel,
                                      [](std::int32_t chunk, std::int32_t level) {
                                          // The sign test keeps -1, meaning no plan, from ever
                                          // matching a chunk.
                                          return level >= 0 && chunk == level;
                                      })
                        .ToReadOnlyReactiveProperty();
    tie(ZeVerezBattle);

    // Subscribing also delivers the current value, so a plan loaded from the save is dressed right
    // away.
    m_subscriptions.Add(
        data.ZeVerezLevel.Subscribe([this](std::int32_t) { ForceJellyHeliAsBiome(); }));
    // Fires only when the flag falls from true to false. The handler needs the level that was just
    // fought, so it has to run before RefreshZeVerezLevels sets it to -1; this subscription is
    // made in the constructor, that one later in PostInit.
    m_subscriptions.Add(ZeVerezBattle.Pairwise()
                            .Where([](const rx::Pair<bool>& p) { return p.Previous && !p.Current; })
                            .Subscribe([this](const rx::Pair<bool>&) {
                                ZeVerezExitLevel.Value(PlayerData::Instance().ZeVerezLevel.Value());
                            }));

    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

void ZeVerezRunner::PostInit() {
    m_subscriptions.Add(PlayerData::Instance().MainChunk.Subscribe(
        [this](std::int32_t chunk) { RefreshZeVerezLevels(chunk); }));
    // A companion's release from the jelly, as the creatures announce it.
    if (CreatureCollectionRunner* creatures = CreatureCollectionRunner::Instance()) {
        // Notification is forced because the same hero can be released twice in a row, and an
        // unchanged value would otherwise not reach the listeners waiting for him.
        m_subscriptions.Add(creatures->UnfrozenCompanionIndex.Subscribe(
            [this](int hero) { UnfrozenCompanionIndex.SetValueAndForceNotify(hero); }));
    }
    if (BossBattleRunner* boss = BossBattleRunner::Instance()) {
        m_subscriptions.Add(
            rx::CombineLatest(ZeVerezBattle, boss->BossBattleActive, [](bool villain, bool battle) {
                return villain && battle;
            }).Where([](bool both) {
                  return both;
              }).Subscribe([this](bool) {
                BossBattleRunner* runner = BossBattleRunner::Instance();
                if (runner == nullptr) return;
                runner->PauseBossBattle();
                // The runner is looked up again when the timer fires, since the one that was
                // paused may be gone by then.
                m_subscriptions.Add(rx::Timer(kEntrancePauseSeconds).Subscribe([](std::int64_t) {
                    if (BossBattleRunner* later = BossBattleRunner::Instance())
                        later->UnpauseBossBattle();
                }));
            }));
    }
}

bool ZeVerezRunner::IsFightableLevel(int level) {
    // Only the last chunk of a node qualifies: 49 passes, while 50, 0 and negative chunks don't.
    if (level <= 0 || level % kChunksPerNode != kChunksPerNode - 1) return false;
    return CoveringBiome(level) != nullptr;
}

void ZeVerezRunner::RefreshZeVerezLevels(int chunk) {
    PlayerData& data = PlayerData::Instance();
    const int level = data.ZeVerezLevel.Value();
    const int spawning = data.ZeVerezSpawningLevel.Value();
    // A saved plan the tables cannot hold is forgotten (-1 is "none", not a plan); so is a
    // spawning chunk passed without a villain's chunk (no free node then, or skipped over).
    const bool unfightable = level != -1 && !IsFightableLevel(level);
    const bool lapsed = level == -1 && spawning >= 0 && spawning < chunk;
    // A plan survives up to and including its fight chunk: with level 49 it is kept at chunk 49
    // and replaced at 50. Chunk 0 always plans afresh.
    if (chunk == 0 || spawning < 0 || unfightable || lapsed || (level > 0 && level < chunk)) {
        data.ZeVerezSpawningLevel.Value(GetSpawningLevel(chunk));
        data.ZeVerezLevel.Value(-1);
    }
    // Runs after the redraw above, so a spawning chunk equal to the current one is handled in the
    // same call. A planned level lies above the chunk, so a repeated call at this chunk doesn't
    // draw again.
    if (chunk == data.ZeVerezSpawningLevel.Value() && data.ZeVerezLevel.Value() < chunk) {
        const int planned = GetZeVerezLevel(chunk);
        data.ZeVerezLevel.Value(IsFightableLevel(planned) ? planned : -1);
    }
}

int ZeVerezRunner::GetSpawningLevel(int chunk) const {
    const GameSettings& settings = GameSettings::Instance();
    const PlayerData& data = PlayerData::Instance();
    int s = engine::SaturatingAdd(chunk,
                                  engine::Random::Current().Range(settings.ZeVerezSpawnAfterMin,
                                                                  settings.ZeVerezSpawnAfterMax));
    // While the player has no prestige and is below chunk 40, the random draw is discarded for the
    // fixed chunk.
    if (data.LifetimePrestiges.Value() == 0 && data.MainChunk.Value() < kFirstRunChunkLimit)
        s = kFirstSpawningLevel;
    // Keeps the spawning chunk off the first chunk of a node: 60 becomes 61.
    if (s % kChunksPerNode == 0) s = engine::SaturatingAdd(s, 1);
    return s;
}

int ZeVerezRunner::GetZeVerezLevel(int startChunk) const {
    // Division rounds toward zero, so the subtraction turns it into a floor for negative chunks:
    // 37 gives 3, -5 gives -1 and -10 also gives -1.
    const int n =
        startChunk / kChunksPerNode - (startChunk < 0 && startChunk % kChunksPerNode != 0);
    std::vector<int> candidates;
    // Tries the three nearest nodes first and the next three only if none of those is free. From
    // chunk 37 that means nodes 4 to 6 (chunks 49, 59, 69), then 7 to 9.
    for (int first : {1, 4}) {
        for (int k = first; k < first + 3; ++k)
            if (CheckIfNodeIsEmpty(n + k)) candidates.push_back(n + k);
        if (!candidates.empty()) break;
    }
    if (candidates.empty()) return -1;
    const int pick = candidates[static_cast<std::size_t>(
        engine::Random::Current().Range(0, static_cast<int>(candidates.size())))];
    // Computed in 64 bits so a huge node can't overflow before the cast clamps it; node 4 gives
    // 49.
    const std::int64_t last = static_cast<std::int64_t>(pick) * kChunksPerNode + 9;
    return engine::SaturatingCast<int>(last);
}

bool ZeVerezRunner::CheckIfNodeIsEmpty(int node) const {
    const std::int64_t first64 = static_cast<std::int64_t>(node) * kChunksPerNode;
    const int first = engine::SaturatingCast<int>(first64);
    const int last = engine::SaturatingCast<int>(first64 + kChunksPerNode - 1);
    const PlayerData& data = PlayerData::Instance();
    // A node is taken if it brings a new creature, measured from the main chunk, or a new gear
    // set, measured from the lifetime chunk. Without the helpers neither test is made.
    if (const EconomyHelpers* helpers = EconomyHelpers::Instance()) {
        if (helpers->GetNewCreatureInRangeOrNone(data.MainChunk.Value(), first, last) != -1)
            return false;
        if (helpers->GetNewGearSetInRangeOrNone(data.LifetimeChunk.Value(), first, last) != -1)
            return false;
    }
    if (const PrestigeRunner* prestige = PrestigeRunner::Instance()) {
        // The chunk just before the prestige requirement is reserved too: a requirement of 50
        // blocks node 4, which spans 40 to 49.
        const std::int64_t before =
            static_cast<std::int64_t>(prestige->PrestigeRequirement.Value()) - 1;
        if (before >= first && before <= last) return false;
    }
    return true;
}

void ZeVerezRunner::ForceJellyHeliAsBiome() {
    const PlayerData& data = PlayerData::Instance();
    const int level = data.ZeVerezLevel.Value();
    // Skips both the missing plan and one already behind the player.
    if (level < 0 || level < data.MainChunk.Value()) return;
    // This changes the shared row itself, so all chunks it covers take on the villain's biome, not
    // just his own.
    if (BiomeConfig* row = CoveringBiome(level)) row->BiomeIndex = kVillainBiomeIndex;
}

}  // namespace delve

namespace delve {
DELVE_PROPERTY_CLASS(ZeVerezRunner, SpawningLevel, ZeVerezAppeared, ZeVerezLevel, ZeVerezBattle,
                     ZeVerezExitLevel, UnfrozenCompanionIndex);
}  // namespace delve
