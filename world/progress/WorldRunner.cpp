#include "world/progress/WorldRunner.h"

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "core/sceneflow/SceneLoader.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/prestige/PrestigeRunner.h"
#include "platform/engine/math/Saturating.h"
#include "platform/engine/routines/Wait.h"
#include "platform/io/Log.h"
#include "state/record/PlayerData.h"
#include "world/chunks/ChunkRunner.h"

namespace delve {

WorldRunner::WorldRunner() {
    PlayerData& data = PlayerData::Instance();
    m_currentChunk.Value(ChunkStruct::From(data.MainChunk.Value(), data.BonusChunk.Value()));
    auto follow = [this](std::int32_t) {
        const PlayerData& d = PlayerData::Instance();
        const ChunkStruct next = ChunkStruct::From(d.MainChunk.Value(), d.BonusChunk.Value());
        const ChunkStruct previous = m_currentChunk.Value();
        if (next == previous) return;
        m_currentChunk.Value(next);
        if (next.Index > previous.Index)
            HaveProgressedInCurrentSession.SetValueAndForceNotify(true);
    };
    m_subscriptions.Add(data.MainChunk.Subscribe(follow));
    m_subscriptions.Add(data.BonusChunk.Subscribe(follow));
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

float WorldRunner::CurrentProgress() const {
    const int index = CurrentChunk().Index;
    int biomeStart = 0;
    if (const EconomyHelpers* helpers = EconomyHelpers::Instance();
        helpers != nullptr && index >= 0)
        biomeStart = helpers->GetBiomeConfig(index).Chunk;
    return static_cast<float>((index - biomeStart) % ChunksPerProgressBar + 1);
}

void WorldRunner::IncreaseChunk() {
    PlayerData& data = PlayerData::Instance();
    data.MainChunk.Value(engine::SaturatingAdd(data.MainChunk.Value(), 1));
}

void WorldRunner::LevelSkip() {
    SceneLoader* loader = SceneLoader::Instance();
    if (loader == nullptr) {
        io::Log::Warning("A level skip without a scene loader: the chunks stay as they are");
        return;
    }
    loader->StartRoutine(LevelSkipSequence());
}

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
    if (WorldRunner* world = Instance()) world->MapSequence.SetValueAndForceNotify(false);
}

void WorldRunner::ResetWorld() {
    PlayerData::Instance().MainChunk.Value(0);
}

void WorldRunner::PostInit() {
    PlayerData& data = PlayerData::Instance();
    m_subscriptions.Add(data.MainChunk.Subscribe([](std::int32_t chunk) {
        PlayerData& d = PlayerData::Instance();
        if (chunk > d.LifetimeChunk.Value()) d.LifetimeChunk.Value(chunk);
    }));
    if (PrestigeRunner* prestige = PrestigeRunner::Instance()) {
        ListenToPrestige(prestige->PrestigeTriggered);
    }
}

void WorldRunner::ListenToPrestige(const rx::Observable<PrestigeOrder>& phases) {
    m_subscriptions.Add(
        phases.Where([](PrestigeOrder p) { return p == PrestigeOrder::PrestigeInit; })
            .Subscribe([this](PrestigeOrder) { ResetWorld(); }));
}

}  // namespace delve

namespace delve {
DELVE_PROPERTY_CLASS(WorldRunner, HaveProgressedInCurrentSession, MapSequence);
}  // namespace delve
