#pragma once
// Turns the state of the world into sound: the music of the biome (or of the base camp) whenever
// that changes, the character sounds silenced while the world map sequence runs, and the
// tournament cheer while the player stands in a tournament chunk. The tournament chunks already
// passed are pruned from the chunk hub's list as the player moves on.
//
// Every source replays its current value, so each routing acts once when the runner is made.

#include <functional>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "world/progress/ChunkStruct.h"

namespace delve {

class AudioGroupComponent;
class BiomeListManager;
struct BiomeConfig;

class AudioRunner : public Singleton<AudioRunner> {
public:
    static constexpr const char* kTournamentCheer = "TournamentCheer";

    // A stream left out never publishes; a missing list or group is skipped.
    struct Inputs {
        rx::Observable<ChunkStruct> CurrentChunk;
        // The "biomes" row of a chunk, or nullptr.
        std::function<const BiomeConfig*(int chunk)> BiomeOf;
        rx::Observable<bool> MapSequence;
        rx::ReactiveProperty<std::vector<int>>* TournamentChunk = nullptr;
        const BiomeListManager* BiomeList = nullptr;
        engine::Ref<AudioGroupComponent> CharacterSounds;
    };

    // From the main scene: the world runner, the chunk hub, the registries.
    AudioRunner();
    explicit AudioRunner(const Inputs& inputs);

    [[nodiscard]] static Inputs SceneInputs();

    // Whether the current chunk is a tournament chunk.
    rx::ReactiveProperty<bool> ShouldPlayTournamentCheer{false};

private:
    void Wire(const Inputs& inputs);

    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
