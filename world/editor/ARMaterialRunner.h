#pragma once
// Which materials the editor offers: each once the player has broken at least one block of it
// in the main game.

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "state/enums/BlockType.h"

namespace delve {

class ARMaterialRunner : public Singleton<ARMaterialRunner> {
public:
    ARMaterialRunner();
    ~ARMaterialRunner() override { m_subscriptions.Dispose(); }

    rx::ReadOnlyReactiveProperty<bool> GrassAvailable;
    rx::ReadOnlyReactiveProperty<bool> DirtAvailable;
    rx::ReadOnlyReactiveProperty<bool> WoodAvailable;
    rx::ReadOnlyReactiveProperty<bool> StoneAvailable;
    rx::ReadOnlyReactiveProperty<bool> MetalAvailable;

private:
    rx::ReadOnlyReactiveProperty<bool> Follow(BlockType type);

    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
