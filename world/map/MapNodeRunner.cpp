/*
 * Turns the player's main chunk and the biome-started flag into the three state flags of one map
 * node. The constructor builds them as live streams and hands each to m_subscriptions, while the
 * Animate methods raise the triggers and DoneAnimating lowers both.
 */
#include "world/map/MapNodeRunner.h"

#include "core/binding/PropertyClassRegistry.h"
#include "economy/balance/EconomyHelpers.h"
#include "platform/engine/math/Saturating.h"
#include "state/record/PlayerData.h"

namespace delve {

DELVE_PROPERTY_CLASS(MapNodeRunner, Locked, Completed, IsCurrent, TriggerCompleted, TriggerTravel);

namespace {

// The node of a chunk; a negative chunk (never written by the rules) counts as node 0.
int NodeOf(std::int32_t chunk) {
    // Chunks 0 to 9 give node 0, and chunk 27 gives node 2.
    return chunk > 0 ? chunk / MapNodeRunner::ChunksPerNode : 0;
}

}  // namespace

MapNodeRunner::MapNodeRunner(int nodeIndex) : NodeIndex(nodeIndex) {
    PlayerData& data = PlayerData::Instance();
    const auto node = data.MainChunk.AsObservable().Select(NodeOf);
    Locked = node.Select([nodeIndex](int current) { return current < nodeIndex; })
                 .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(Locked.AsDisposable());
    Completed = node.Select([nodeIndex](int current) { return nodeIndex < current; })
                    .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(Completed.AsDisposable());
    // While BiomeStarted is false the player's node is neither locked, completed nor current.
    IsCurrent = rx::CombineLatest(node, data.BiomeStarted.AsObservable(),
                                  [nodeIndex](int current, bool started) {
                                      return current == nodeIndex && started;
                                  })
                    .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(IsCurrent.AsDisposable());
}

int MapNodeRunner::GetBiomeIndex() const {
    const EconomyHelpers* helpers = EconomyHelpers::Instance();
    if (helpers == nullptr) return 0;
    // Node 3 asks for chunk 30. The product is taken in 64 bits so that a huge index is clamped
    // instead of overflowing.
    return helpers
        ->GetBiomeConfig(
            engine::SaturatingCast<int>(static_cast<std::int64_t>(NodeIndex) * ChunksPerNode))
        .BiomeIndex;
}

void MapNodeRunner::AnimateCompleted() {
    // Forced, so a second request is announced even if the trigger is still true.
    TriggerCompleted.SetValueAndForceNotify(true);
}

void MapNodeRunner::AnimateTravel() {
    TriggerTravel.SetValueAndForceNotify(true);
}

void MapNodeRunner::DoneAnimating() {
    TriggerCompleted.Value(false);
    TriggerTravel.Value(false);
}

}  // namespace delve
