/*
 * Turns world state into queued audio events and a group volume. SceneInputs gathers the streams
 * and objects from the running singletons, and Wire subscribes to them, so the other constructor
 * can be given different inputs. The chunk stream drives both the music and the tournament cheer;
 * the cheer passes through ShouldPlayTournamentCheer, which is also offered to the screens as a
 * property.
 */
#include "world/music/AudioRunner.h"

#include <string>
#include <utility>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/registries/BindingManager.h"
#include "economy/balance/EconomyHelpers.h"
#include "platform/rx/Rx.h"
#include "sound/AudioBindingManager.h"
#include "sound/AudioController.h"
#include "sound/events/AudioEvent.h"
#include "sound/events/AudioEventAction.h"
#include "sound/players/AudioGroupComponent.h"
#include "state/tables/world/BiomeConfig.h"
#include "world/biomes/BiomeListManager.h"
#include "world/chunks/ChunkRunner.h"
#include "world/progress/WorldRunner.h"

namespace delve {

namespace {

// Decides when the music changes. Going from chunk 1 to 2 within one biome gives an equal key and
// no new event, while going from 0 to 1 flips baseCamp and starts the biome's music even if the
// biome is the same. Biomes are compared by address.
struct MusicKey {
    const BiomeConfig* biome = nullptr;
    bool baseCamp = false;
    bool operator==(const MusicKey&) const = default;
};

void Queue(const std::string& name, AUDIOEVENTACTION action) {
    AudioController::QueueEvent(AudioEvent(name, action));
}

}  // namespace

AudioRunner::AudioRunner() : AudioRunner(SceneInputs()) {}

AudioRunner::AudioRunner(const Inputs& inputs) {
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
    Wire(inputs);
}

// A singleton that does not exist leaves its input at the default, and Wire copes with a null
// list, tournament property or sound group.
AudioRunner::Inputs AudioRunner::SceneInputs() {
    Inputs inputs;
    if (const WorldRunner* world = WorldRunner::Instance()) {
        inputs.CurrentChunk = world->CurrentChunkProperty();
        inputs.MapSequence = world->MapSequence.AsObservable();
    }
    inputs.BiomeOf = [](int chunk) -> const BiomeConfig* {
        const EconomyHelpers* helpers = EconomyHelpers::Instance();
        // The lookup is made anew for each chunk, so the helpers may appear after the wiring.
        if (helpers == nullptr || chunk < 0) return nullptr;
        return &helpers->GetBiomeConfig(chunk);
    };
    if (ChunkRunner* chunks = ChunkRunner::Instance())
        inputs.TournamentChunk = &chunks->TournamentChunk();
    if (const BindingManager* binding = BindingManager::Instance())
        inputs.BiomeList = binding->BiomeList.Get();
    if (const AudioBindingManager* sounds = AudioBindingManager::Instance())
        inputs.CharacterSounds = sounds->CharacterSoundsVolume;
    return inputs;
}

void AudioRunner::Wire(const Inputs& inputs) {
    // 1. The music of the biome, or of the base camp at chunk 0; each change once.
    const auto biomeOf = inputs.BiomeOf;
    const BiomeListManager* list = inputs.BiomeList;
    m_subscriptions.Add(
        inputs.CurrentChunk
            .Select([biomeOf](const ChunkStruct& chunk) {
                // An empty BiomeOf counts as having no biome; calling it would throw.
                return MusicKey{biomeOf ? biomeOf(chunk.Index) : nullptr, chunk.Index == 0};
            })
            .DistinctUntilChanged()
            .Subscribe([list](const MusicKey& key) {
                if (list == nullptr) return;
                // Tested before the biome, because chunk 0 may have a biome as well and the camp's
                // music must win.
                if (key.baseCamp) {
                    Queue(list->BasecampAudio, AUDIOEVENTACTION::Play);
                    return;
                }
                // Nothing is queued for an unknown biome, so no stop is sent to the music already
                // playing.
                if (key.biome == nullptr) return;
                const int index = key.biome->BiomeIndex;
                // A biome without scenery data has no music to start.
                if (index < 0 || static_cast<std::size_t>(index) >= list->Biomes.size()) return;
                Queue(list->Biomes[static_cast<std::size_t>(index)].BiomeAudio,
                      AUDIOEVENTACTION::Play);
            }));

    // 2. The character sounds fall silent while the map sequence runs.
    const engine::Ref<AudioGroupComponent> characters = inputs.CharacterSounds;
    m_subscriptions.Add(inputs.MapSequence.Subscribe([characters](bool onMap) {
        // The group is looked up at each change, as it may be gone by then.
        if (AudioGroupComponent* group = characters.Get()) group->SetVolume(onMap ? 0.0f : 1.0f);
    }));

    // 3. The tournament chunks behind the player are pruned; the cheer is on in one.
    if (rx::ReactiveProperty<std::vector<int>>* tournament = inputs.TournamentChunk) {
        m_subscriptions.Add(
            rx::CombineLatest(inputs.CurrentChunk, rx::Observable<std::vector<int>>(*tournament),
                              [](const ChunkStruct& chunk, const std::vector<int>& list) {
                                  return std::pair<int, std::vector<int>>(chunk.Index, list);
                              })
                .Subscribe([this, tournament](const std::pair<int, std::vector<int>>& state) {
                    const int current = state.first;
                    // Works on a copy. Publishing the shortened list runs this handler again, but
                    // nothing is left to prune by then, so it settles after one extra pass.
                    std::vector<int> list = state.second;
                    bool found = false;
                    // Runs from the back so that an erase shifts only entries already seen. At
                    // chunk 20, the list 10, 20, 30 becomes 20, 30 and the cheer is on.
                    for (std::size_t k = list.size(); k-- > 0;) {
                        if (list[k] == current) found = true;
                        // Only chunks strictly behind are dropped; the current one must stay, or
                        // the next pass would turn the cheer off.
                        if (list[k] < current) list.erase(list.begin() + static_cast<long>(k));
                    }
                    // Unchanged, the list is not published again.
                    tournament->Value(list);
                    ShouldPlayTournamentCheer.Value(found);
                }));
    }

    // 4. The cheer follows the flag, from its value now.
    m_subscriptions.Add(ShouldPlayTournamentCheer.Subscribe([](bool on) {
        // Subscribed after step 3, so if the chunk and list are already known, the first event
        // carries the computed flag and not the initial one.
        Queue(kTournamentCheer, on ? AUDIOEVENTACTION::Play : AUDIOEVENTACTION::Stop);
    }));
}

DELVE_PROPERTY_CLASS(AudioRunner, ShouldPlayTournamentCheer);

}  // namespace delve
