/*
 * Derives two reactive properties from the current chunk: the captive's index and whether there is
 * one. Both apply GetMegaBossIndexOrNone to the same kind of stream, and -1 means none. The
 * constructor builds them before it adds the runner as a root context, so bindings find them
 * filled in.
 */
#include "world/boss/BossIndexRunner.h"

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "economy/balance/EconomyHelpers.h"
#include "state/record/PlayerData.h"
#include "world/progress/WorldRunner.h"

namespace delve {

namespace {

// Without a WorldRunner this gives one value from the player's record and completes, so the
// properties keep that chunk and do not follow later changes.
rx::Observable<ChunkStruct> CurrentChunk() {
    if (WorldRunner* world = WorldRunner::Instance())
        return world->CurrentChunkProperty().AsObservable();
    const PlayerData& data = PlayerData::Instance();
    return rx::Observable<ChunkStruct>::Return(
        ChunkStruct::From(data.MainChunk.Value(), data.BonusChunk.Value()));
}

}  // namespace

BossIndexRunner::BossIndexRunner() {
    CurrentBossIndex =
        CurrentChunk()
            .Select([](const ChunkStruct& chunk) { return GetMegaBossIndexOrNone(chunk.Index); })
            .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(CurrentBossIndex.AsDisposable());
    IsCurrentBossNew = CurrentChunk()
                           .Select([](const ChunkStruct& chunk) {
                               return GetMegaBossIndexOrNone(chunk.Index) != -1;
                           })
                           .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(IsCurrentBossNew.AsDisposable());
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

// A result of -1 covers both a chunk without a new creature and missing economy helpers.
std::int32_t BossIndexRunner::GetMegaBossIndexOrNone(int chunk) {
    const EconomyHelpers* helpers = EconomyHelpers::Instance();
    if (helpers == nullptr) return -1;
    return helpers->GetNewCreatureInChunkOrNone(chunk);
}

}  // namespace delve

namespace delve {
DELVE_PROPERTY_CLASS(BossIndexRunner, CurrentBossIndex, IsCurrentBossNew);
}  // namespace delve
