#pragma once
// Raises the backpack's screen trigger whenever a material's carried amount reaches a multiple of
// its collect step (GameSettings.BlocksCollectStep): at construction for every material whose
// amount already is one, and at every change after, including an emptied backpack.

#include <cstdint>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class BlockStepRunner : public Singleton<BlockStepRunner> {
public:
    // The materials of the backpack: Grass 0 to Relics 6.
    static constexpr int kMaterials = 7;

    BlockStepRunner();

    // The material index, set with a forced notification at every step reached.
    rx::ReactiveProperty<std::int32_t> TriggerShowBackpackResource{0};

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
