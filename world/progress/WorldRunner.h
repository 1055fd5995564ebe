#pragma once
// Where the player is in the world: the chunk being played, made from the record's main and
// bonus chunks. The run's chunk counter rises only through IncreaseChunk and goes back to 0 at a
// prestige; the lifetime record follows every higher main chunk and is never lowered.

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/engine/routines/Routine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "state/enums/PrestigeOrder.h"
#include "world/progress/ChunkStruct.h"

namespace delve {

class WorldRunner : public Singleton<WorldRunner> {
public:
    static constexpr int ProgressBarsPerBiome = 1;
    static constexpr int ChunksPerProgressBar = 10;

    WorldRunner();

    [[nodiscard]] ChunkStruct CurrentChunk() const { return m_currentChunk.Value(); }
    [[nodiscard]] const rx::ReactiveProperty<ChunkStruct>& CurrentChunkProperty() const {
        return m_currentChunk;
    }
    [[nodiscard]] bool InBaseCamp() const { return CurrentChunk().Index == 0; }
    // 1 for the first chunk of the current biome up to 10 for the tenth.
    [[nodiscard]] float CurrentProgress() const;

    rx::ReactiveProperty<bool> HaveProgressedInCurrentSession{false};

    void IncreaseChunk();
    void ResetWorld();

    // True while the world map or the level-skip sequence is on screen; each change is notified
    // even when the value stays.
    rx::ReactiveProperty<bool> MapSequence{false};
    // The level-skip sequence on the scene's loader: the loading popup at once, the chunks of the
    // new position rebuilt, then the success popup; MapSequence is true throughout.
    void LevelSkip();

    // Keeps the lifetime chunk up and resets the world at every PrestigeInit.
    void PostInit();
    void ListenToPrestige(const rx::Observable<PrestigeOrder>& phases);

private:
    static engine::Routine LevelSkipSequence();

    rx::ReactiveProperty<ChunkStruct> m_currentChunk;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
