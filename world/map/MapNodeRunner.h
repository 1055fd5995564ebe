#pragma once
// One node of the world map: ten chunks of the run. Whether it is locked, completed or the node
// the player is in follows the run's chunk at once; the two triggers ask the map screen to play
// the completion and the travel animation.

#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace delve {

class MapNodeRunner {
public:
    static constexpr int ChunksPerNode = 10;

    explicit MapNodeRunner(int nodeIndex);
    MapNodeRunner(const MapNodeRunner&) = delete;
    MapNodeRunner& operator=(const MapNodeRunner&) = delete;

    // The biome of the node's first chunk, which picks the node's pictures.
    [[nodiscard]] int GetBiomeIndex() const;
    void AnimateCompleted();
    void AnimateTravel();
    void DoneAnimating();

    int NodeIndex = 0;
    rx::ReadOnlyReactiveProperty<bool> Locked;
    rx::ReadOnlyReactiveProperty<bool> Completed;
    rx::ReadOnlyReactiveProperty<bool> IsCurrent;
    rx::ReactiveProperty<bool> TriggerCompleted{false};
    rx::ReactiveProperty<bool> TriggerTravel{false};

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
