#pragma once
// Where the player is in the world: the chunk being played, made from the record's main and
// bonus chunks, with its biome row and the texts the screens show of it. The run's chunk counter
// rises only through IncreaseChunk and goes back to 0 at a prestige; the lifetime record follows
// every higher main chunk and is never lowered.
//
// It also runs the short scripted sequences around the world map (into it, out of it) and the
// level skip, with MapSequence true while one is on, and shows the chunk progress notice a while
// after the chunk rises or a map sequence ends.

#include <memory>
#include <string>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/engine/routines/Routine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "state/enums/PrestigeOrder.h"
#include "world/progress/ChunkStruct.h"

namespace delve {

struct BiomeConfig;

class WorldRunner : public Singleton<WorldRunner> {
public:
    static constexpr int ProgressBarsPerBiome = 1;
    static constexpr int ChunksPerProgressBar = 10;
    // After a map sequence ends, and after the chunk rises, the progress notice shows.
    static constexpr float kNotificationAfterMapSeconds = 1.5f;
    static constexpr float kNotificationAfterChunkSeconds = 3.0f;

    WorldRunner();

    [[nodiscard]] ChunkStruct CurrentChunk() const { return m_currentChunk.Value(); }
    [[nodiscard]] const rx::ReactiveProperty<ChunkStruct>& CurrentChunkProperty() const {
        return m_currentChunk;
    }
    [[nodiscard]] bool InBaseCamp() const { return CurrentChunk().Index == 0; }

    // The "biomes" rows of the main chunk and of the chunk being played (nullptr for a chunk no
    // row covers).
    rx::ReadOnlyReactiveProperty<const BiomeConfig*> MainBiomeConfig;
    rx::ReadOnlyReactiveProperty<const BiomeConfig*> CurrentBiomeConfig;
    // The record's own main chunk, under both names the screens know it by.
    rx::ReactiveProperty<std::int32_t>& MainChunk;
    rx::ReactiveProperty<std::int32_t>& RelativeChunk;
    // The localised name of the current biome.
    rx::ReadOnlyReactiveProperty<std::string> BiomeName;
    // The progress bar within the biome over the bars a biome has: always "1/1".
    rx::ReadOnlyReactiveProperty<std::string> ProgressString;
    // 1 for the first chunk of the current biome up to 10 for the tenth.
    rx::ReadOnlyReactiveProperty<float> CurrentProgress;
    rx::ReadOnlyReactiveProperty<int> CurrentProgressInt;

    // True while the world map or the level-skip sequence is on screen; each change is notified
    // even when the value stays.
    rx::ReactiveProperty<bool> MapSequence{false};
    rx::ReactiveProperty<bool> HaveProgressedInCurrentSession{false};

    void IncreaseChunk();
    void ResetWorld();
    // The transition between the corridor and the map.
    void StartTransition();
    // Opens the map: MapSequence turns true, the entry transition and the map panel show.
    void GoToMap();
    // The map's travel button: plays the close-map sequence back to the mine; ignored while one
    // plays.
    void CloseMap();
    // The level-skip sequence on the scene's loader: the loading popup at once, the chunks of the
    // new position rebuilt, then the success popup; MapSequence is true throughout.
    void LevelSkip();

    // Keeps the lifetime chunk up and resets the world at every PrestigeInit.
    void PostInit();
    void ListenToPrestige(const rx::Observable<PrestigeOrder>& phases);

private:
    static engine::Routine LevelSkipSequence();
    static engine::Routine CloseMapSequence(std::weak_ptr<WorldRunner> self);
    // Activates the chunk progress notice after a delay, unless the runner has gone by then.
    void ShowChunkProgressNotification(float afterSeconds);

    rx::ReactiveProperty<ChunkStruct> m_currentChunk;
    bool m_closeSequenceOn = false;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
