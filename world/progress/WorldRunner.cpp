/*
 * Keeps the world's derived state in step with the chunk numbers of the player record, and plays
 * the sequences around a change of chunk. The constructor merges the main and the bonus chunk into
 * one current chunk and derives biome, name and progress from it. Methods that move the player
 * write only the record, and the subscriptions carry the change onward. Closing the map and
 * skipping a level run as routines on the scene's registry and the scene loader; both end by
 * setting MapSequence to false, which also leads to the progress notice. PostInit adds the
 * lifetime maximum and the reset on prestige.
 */
#include "world/progress/WorldRunner.h"

#include <cmath>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/localisation/LocalizationService.h"
#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "core/sceneflow/SceneLoader.h"
#include "core/ui/components/EnableObjectsRunner.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/prestige/PrestigeRunner.h"
#include "platform/engine/math/Saturating.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Log.h"
#include "platform/rx/Pair.h"
#include "state/record/PlayerData.h"
#include "state/tables/world/BiomeConfig.h"
#include "world/biomes/BiomeListManager.h"
#include "world/chunks/ChunkRunner.h"

namespace delve {

namespace {

// Gives nullptr for a negative chunk or without the economy helpers, so readers of the biome
// properties have to check. The pointer is borrowed: it is the address of what GetBiomeConfig
// returns by reference.
const BiomeConfig* BiomeOf(int chunk) {
    const EconomyHelpers* helpers = EconomyHelpers::Instance();
    return helpers != nullptr && chunk >= 0 ? &helpers->GetBiomeConfig(chunk) : nullptr;
}

// An anchor of the main registry shown or hidden; nothing without the registry or the anchor.
void SetAnchorActive(engine::Ref<engine::GameObject> BindingManager::*anchor, bool active) {
    const BindingManager* registry = BindingManager::Instance();
    engine::GameObject* object = registry != nullptr ? (registry->*anchor).Get() : nullptr;
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

WorldRunner::WorldRunner()
    : MainChunk(PlayerData::Instance().MainChunk), RelativeChunk(PlayerData::Instance().MainChunk) {
    PlayerData& data = PlayerData::Instance();
    // Set before subscribing, so the replayed first values compare equal. Otherwise a game loaded
    // at chunk 12 would look like a climb from 0 to 12 and count as progress in this session.
    m_currentChunk.Value(ChunkStruct::From(data.MainChunk.Value(), data.BonusChunk.Value()));
    auto follow = [this](std::int32_t) {
        const PlayerData& d = PlayerData::Instance();
        const ChunkStruct next = ChunkStruct::From(d.MainChunk.Value(), d.BonusChunk.Value());
        const ChunkStruct previous = m_currentChunk.Value();
        // While a bonus chunk is set, a change of the main chunk leaves the current chunk as it
        // was and ends here.
        if (next == previous) return;
        m_currentChunk.Value(next);
        // Comes after the new chunk is published, so listeners of this flag already read the new
        // value.
        if (next.Index > previous.Index)
            HaveProgressedInCurrentSession.SetValueAndForceNotify(true);
    };
    m_subscriptions.Add(data.MainChunk.Subscribe(follow));
    m_subscriptions.Add(data.BonusChunk.Subscribe(follow));

    // Derived in this order, each from what it reads at that moment: the biome of a chunk is
    // known before the progress within it.
    MainBiomeConfig = data.MainChunk.Select(&BiomeOf).ToReadOnlyReactiveProperty();
    m_subscriptions.Add(MainBiomeConfig.AsDisposable());
    CurrentBiomeConfig =
        m_currentChunk.Select([](const ChunkStruct& c) { return BiomeOf(c.Index); })
            .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(CurrentBiomeConfig.AsDisposable());
    BiomeName = CurrentBiomeConfig
                    .Select([](const BiomeConfig* biome) {
                        // Without a biome the name of biome 0 is looked up, and a missing text
                        // leaves the name empty.
                        const int index = biome != nullptr ? biome->BiomeIndex : 0;
                        return LocalizationService::Instance()
                            .Text("Biome.Name." + std::to_string(index), {})
                            .value_or(std::string());
                    })
                    .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(BiomeName.AsDisposable());
    // A negative index is filtered out, so the previous text stays.
    ProgressString =
        m_currentChunk.Where([](const ChunkStruct& c) { return c.Index >= 0; })
            .Select([](const ChunkStruct&) {
                // One bar per biome: the bar of any chunk is the first.
                return std::to_string(1) + "/" + std::to_string(ProgressBarsPerBiome);
            })
            .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(ProgressString.AsDisposable());
    // The position within the bar, counted from 1: if the biome starts at chunk 20 and a bar has
    // 10 chunks, chunk 23 gives (23 - 20) % 10 + 1 = 4.
    CurrentProgress = m_currentChunk
                          .Select([this](const ChunkStruct& c) {
                              // Read directly rather than combined as a stream, so
                              // CurrentBiomeConfig must have subscribed to the current chunk
                              // earlier. Created later, it would still hold the old biome here,
                              // and the start would be wrong when a biome changes.
                              const BiomeConfig* biome = CurrentBiomeConfig.Value();
                              const int start = biome != nullptr ? biome->Chunk : 0;
                              return static_cast<float>((c.Index - start) % ChunksPerProgressBar +
                                                        1);
                          })
                          .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(CurrentProgress.AsDisposable());
    CurrentProgressInt =
        CurrentProgress.Select([](float p) { return static_cast<int>(std::nearbyint(p)); })
            .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(CurrentProgressInt.AsDisposable());

    // The chunk progress notice: a while after a map sequence ends and after the chunk rises.
    m_subscriptions.Add(MapSequence.Pairwise()
                            .Where([](const rx::Pair<bool>& p) { return p.Previous && !p.Current; })
                            .Subscribe([this](const rx::Pair<bool>&) {
                                // Only the step from true to false gets here; a repeated false,
                                // which MapSequence can publish because its setters force a
                                // notification, does not.
                                ShowChunkProgressNotification(kNotificationAfterMapSeconds);
                            }));
    // The first value only fills the pair, so starting at chunk 12 shows no notice, while going
    // from 12 to 13 does.
    m_subscriptions.Add(
        m_currentChunk.Pairwise()
            .Where([](const rx::Pair<ChunkStruct>& p) { return p.Current.Index > p.Previous.Index; })
            .Subscribe([this](const rx::Pair<ChunkStruct>&) {
                ShowChunkProgressNotification(kNotificationAfterChunkSeconds);
            }));
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

// Each call starts a timer of its own and cancels no earlier one. When a map end and a chunk rise
// overlap, both fire and the later one activates the same anchor again.
void WorldRunner::ShowChunkProgressNotification(float afterSeconds) {
    m_subscriptions.Add(rx::Timer(afterSeconds).Subscribe([](std::int64_t) {
        SetAnchorActive(&BindingManager::ChunkProgressNotification, true);
    }));
}

// The constructor's subscriptions then update the current chunk, and PostInit's raises the
// lifetime maximum. At the largest value the saturating add stays put instead of wrapping to a
// negative chunk, which has no biome.
void WorldRunner::IncreaseChunk() {
    PlayerData& data = PlayerData::Instance();
    data.MainChunk.Value(engine::SaturatingAdd(data.MainChunk.Value(), 1));
}

void WorldRunner::StartTransition() {
    SetAnchorActive(&BindingManager::LocationTransition, true);
}

// Announces the sequence before anything is shown. MapSequence then stays true until a closing
// routine, or the end of a level skip, sets it back.
void WorldRunner::GoToMap() {
    MapSequence.SetValueAndForceNotify(true);
    SetAnchorActive(&BindingManager::MapEntryTransition, true);
    SetAnchorActive(&BindingManager::MapPanel, true);
}

// Calls made while a close is playing are dropped. The flag is set only once the registry is
// found, because only the routine clears it: set without a routine, it would block later closes.
void WorldRunner::CloseMap() {
    if (m_closeSequenceOn) return;
    BindingManager* registry = BindingManager::Instance();
    if (registry == nullptr) {
        io::Log::Warning("The map closes without the scene's registry: nothing to play it on");
        return;
    }
    m_closeSequenceOn = true;
    registry->StartRoutine(CloseMapSequence(weak_from_this()));
}

// The weak pointer is locked separately on each side of the pause, so the wait keeps no runner
// alive, and a runner destroyed in the meantime ends the routine before its members are touched.
engine::Routine WorldRunner::CloseMapSequence(std::weak_ptr<WorldRunner> weak) {
    if (const std::shared_ptr<WorldRunner> self = weak.lock()) {
        self->StartTransition();
        SetAnchorActive(&BindingManager::MapExitTransition, true);
        // Arriving in a new biome: its intro banner.
        const ChunkStruct chunk = self->CurrentChunk();
        const BindingManager* registry = BindingManager::Instance();
        const BiomeConfig* biome = self->CurrentBiomeConfig.Value();
        // If the chunk before this one closes a biome, this one opens the next: with a biome
        // ending at chunk 19, arriving at 20 shows the banner. Bonus chunks show none.
        if (!chunk.Bonus && ChunkRunner::IsLastChunkForBiome(chunk.Index - 1) &&
            registry != nullptr && biome != nullptr) {
            const BiomeListManager* list = registry->BiomeList.Get();
            engine::GameObject* parent = registry->LocationIntroParent.Get();
            // The cast turns a negative index into a huge one, so the single size check below
            // rejects both ends of the range.
            const auto index = static_cast<std::size_t>(biome->BiomeIndex);
            if (list != nullptr && parent != nullptr && index < list->Biomes.size() &&
                !list->Biomes[index].Intro.empty())
                engine::Resources::Current().Instantiate(list->Biomes[index].Intro, parent);
        }
    } else {
        co_return;
    }
    co_await engine::WaitForSeconds(0.5f);
    const std::shared_ptr<WorldRunner> self = weak.lock();
    if (!self) co_return;
    SetAnchorActive(&BindingManager::MapPanel, false);
    SetAnchorActive(&BindingManager::MapExitTransition, false);
    SetAnchorActive(&BindingManager::MapEntryTransition, false);
    self->MapSequence.SetValueAndForceNotify(false);
    if (EnableObjectsRunner* flags = EnableObjectsRunner::Instance())
        flags->MapCloseButton.Value(true);
    // Released last, so a close requested by a listener of the flags changed just above is still
    // dropped.
    self->m_closeSequenceOn = false;
}

void WorldRunner::LevelSkip() {
    SceneLoader* loader = SceneLoader::Instance();
    if (loader == nullptr) {
        io::Log::Warning("A level skip without a scene loader: the chunks stay as they are");
        return;
    }
    loader->StartRoutine(LevelSkipSequence());
}

// Objects are looked up again after each wait, since the scene may have lost them meanwhile, and a
// missing one only skips its own step. The chunks are reset at 1.5 s and spawned again at 2.0 s,
// while the loading popup is up; the success popup follows at 4.5 s.
engine::Routine WorldRunner::LevelSkipSequence() {
    auto show = [](engine::Ref<UIPopupManager> BindingManager::*holder, bool visible) {
        BindingManager* registry = BindingManager::Instance();
        UIPopupManager* popup = registry != nullptr ? (registry->*holder).Get() : nullptr;
        if (popup == nullptr) return;
        if (visible) {
            popup->ShowInfo();
        } else {
            popup->HideInfo();
        }
    };
    if (WorldRunner* world = Instance()) world->MapSequence.SetValueAndForceNotify(true);
    show(&BindingManager::GoatLoadingParent, true);
    co_await engine::WaitForSeconds(1.5f);
    show(&BindingManager::GoatEntryParent, false);
    if (ChunkRunner* chunks = ChunkRunner::Instance()) chunks->ResetChunks();
    co_await engine::WaitForSeconds(0.5f);
    if (ChunkRunner* chunks = ChunkRunner::Instance()) chunks->SpawnGameLoaded();
    co_await engine::WaitForSeconds(2.5f);
    show(&BindingManager::GoatLoadingParent, false);
    show(&BindingManager::GoatSuccessParent, true);
    // This fall from true to false also starts the delayed chunk progress notice.
    if (WorldRunner* world = Instance()) world->MapSequence.SetValueAndForceNotify(false);
}

// Only the main chunk returns to 0. A lifetime maximum of 80 stays 80, because the listener in
// PostInit only ever raises it.
void WorldRunner::ResetWorld() {
    PlayerData::Instance().MainChunk.Value(0);
}

void WorldRunner::PostInit() {
    PlayerData& data = PlayerData::Instance();
    // The current value arrives on subscribing, so a lifetime maximum that lags behind the main
    // chunk is raised at once.
    m_subscriptions.Add(data.MainChunk.Subscribe([](std::int32_t chunk) {
        PlayerData& d = PlayerData::Instance();
        if (chunk > d.LifetimeChunk.Value()) d.LifetimeChunk.Value(chunk);
    }));
    if (PrestigeRunner* prestige = PrestigeRunner::Instance()) {
        ListenToPrestige(prestige->PrestigeTriggered);
    }
}

// Of the phases published, only PrestigeInit resets the world; in the same phase WelcomeBackRunner
// drops its pending coins.
void WorldRunner::ListenToPrestige(const rx::Observable<PrestigeOrder>& phases) {
    m_subscriptions.Add(
        phases.Where([](PrestigeOrder p) { return p == PrestigeOrder::PrestigeInit; })
            .Subscribe([this](PrestigeOrder) { ResetWorld(); }));
}

}  // namespace delve

namespace delve {
// The registration is a side effect of initialising this constant, before a runner is built.
// Bindings go by these strings, so renaming a member does not rename its field. The two chunk
// numbers are exposed read-only, which keeps bindings from writing to the player record.
[[maybe_unused]] static const bool kWorldRunnerFields =
    PropertyClassRegistry::Instance()
        .Register<WorldRunner>("WorldRunner")
        .Field("MainChunk", [](const WorldRunner& w) { return w.MainChunk.AsReadOnly(); })
        .Field("RelativeChunk", [](const WorldRunner& w) { return w.RelativeChunk.AsReadOnly(); })
        .Field("BiomeName", &WorldRunner::BiomeName)
        .Field("ProgressString", &WorldRunner::ProgressString)
        .Field("CurrentProgress", &WorldRunner::CurrentProgress)
        .Field("CurrentProgressInt", &WorldRunner::CurrentProgressInt)
        .Field("MapSequence", &WorldRunner::MapSequence)
        .Field("HaveProgressedInCurrentSession", &WorldRunner::HaveProgressedInCurrentSession)
        .Done();
}  // namespace delve
