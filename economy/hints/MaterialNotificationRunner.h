#pragma once
// The material hints of a run: the found pop-up the first time a material is mined, the berry
// and key tutorials the first time berries or keys come in, and the nearby pop-up when a run
// after a prestige approaches the first chunk of a material found before. It publishes one found
// flag per material for the screens.
//
// A root context of the screen binding.

#include <array>
#include <string>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "platform/rx/SerialDisposable.h"
#include "state/enums/BlockType.h"

namespace delve {

class MaterialNotificationRunner : public Singleton<MaterialNotificationRunner> {
public:
    static constexpr const char* kFoundProfilePrefix = "UI/NewMaterialFoundProfiles/MaterialFound_";
    static constexpr const char* kNearbyProfilePrefix =
        "UI/NearbyMaterialsProfiles/NearbyMaterial_";

    MaterialNotificationRunner();

    // The lifetime count of the material is above 0.
    [[nodiscard]] static rx::ReadOnlyReactiveProperty<bool> CreateMaterialProperty(
        BlockType blockType);
    // Renews the nearby watchers of Grass to Metal for the run that starts now.
    void CreateNearbyMaterialObservers(bool bind = true);

    rx::ReadOnlyReactiveProperty<bool> GrassFound;
    rx::ReadOnlyReactiveProperty<bool> DirtFound;
    rx::ReadOnlyReactiveProperty<bool> WoodFound;
    rx::ReadOnlyReactiveProperty<bool> StoneFound;
    rx::ReadOnlyReactiveProperty<bool> MetalFound;
    rx::ReadOnlyReactiveProperty<bool> RelicFound;

private:
    static constexpr int kNearbyMaterials = 5;  // Grass to Metal

    void WatchFirstFind(int blockType);
    // The first chunk a material can appear in, or -1 when no generating row weights it.
    [[nodiscard]] static int FirstChunkOf(int blockType);

    std::array<rx::SerialDisposable, 6> m_observers;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
