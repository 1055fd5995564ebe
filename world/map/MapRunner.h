#pragma once
// The world map of the run: one node runner per node of ten chunks, made on first request and
// kept for the scene; chapters hold four nodes. A prestige starts the map again from its first
// node.

#include <memory>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/Observable.h"
#include "state/enums/PrestigeOrder.h"
#include "world/map/MapNodeRunner.h"

namespace delve {

class MapRunner : public Singleton<MapRunner> {
public:
    static constexpr int NodesPerChapter = 4;
    static constexpr const char* FirstMapNode = "MapNode0";

    MapRunner() = default;

    // The runner of a node, making the runners of every missing index up to it; nullptr for a
    // negative node.
    MapNodeRunner* GetOrCreateMapNodeRunner(int node);
    void ResetNodes();
    void CompleteCurrentNode();
    // Resets the map at every PrestigeInit.
    void PostInit();
    void ListenToPrestige(const rx::Observable<PrestigeOrder>& phases);

    [[nodiscard]] int NodeCount() const { return static_cast<int>(m_nodes.size()); }

private:
    std::vector<std::unique_ptr<MapNodeRunner>> m_nodes;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
