/*
 * Hands out node runners from a list that grows on demand, and switches the BiomeStarted flag that
 * their IsCurrent follows.
 */
#include "world/map/MapRunner.h"

#include "core/helpers/ListExtensions.h"
#include "economy/prestige/PrestigeRunner.h"
#include "state/record/PlayerData.h"

namespace delve {

MapNodeRunner* MapRunner::GetOrCreateMapNodeRunner(int node) {
    if (node < 0) return nullptr;
    // The runners are held by pointer, so those already handed out keep their address when the
    // list grows.
    ListExtensions::EnsureSize(m_nodes, node,
                               [](int index) { return std::make_unique<MapNodeRunner>(index); });
    return m_nodes[static_cast<std::size_t>(node)].get();
}

void MapRunner::ResetNodes() {
    // No runner is touched here: Locked and Completed follow the main chunk by themselves.
    PlayerData::Instance().BiomeStarted.Value(true);
}

void MapRunner::CompleteCurrentNode() {
    PlayerData::Instance().BiomeStarted.Value(false);
}

void MapRunner::PostInit() {
    // Without a PrestigeRunner at this moment, nothing is subscribed.
    if (PrestigeRunner* prestige = PrestigeRunner::Instance()) {
        ListenToPrestige(prestige->PrestigeTriggered);
    }
}

void MapRunner::ListenToPrestige(const rx::Observable<PrestigeOrder>& phases) {
    m_subscriptions.Add(
        phases.Where([](PrestigeOrder phase) { return phase == PrestigeOrder::PrestigeInit; })
            .Subscribe([this](PrestigeOrder) { ResetNodes(); }));
}

}  // namespace delve
