#include "world/progress/WorldRunner.h"

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/prestige/PrestigeRunner.h"
#include "platform/engine/math/Saturating.h"
#include "state/record/PlayerData.h"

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
DELVE_PROPERTY_CLASS(WorldRunner, HaveProgressedInCurrentSession);
}  // namespace delve
