/*
 * Turns the saved lifetime counts of destroyed blocks into five live yes-or-no flags and offers
 * them to data binding. The constructor fills each flag through Follow before it registers the
 * object as a root context. The subscriptions behind the flags last until the destructor disposes
 * them.
 */
#include "world/editor/ARMaterialRunner.h"

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "state/record/PlayerData.h"

namespace delve {

DELVE_PROPERTY_CLASS(ARMaterialRunner, GrassAvailable, DirtAvailable, WoodAvailable, StoneAvailable,
                     MetalAvailable);

ARMaterialRunner::ARMaterialRunner() {
    GrassAvailable = Follow(BlockType::Grass);
    DirtAvailable = Follow(BlockType::Dirt);
    WoodAvailable = Follow(BlockType::Wood);
    StoneAvailable = Follow(BlockType::Stone);
    MetalAvailable = Follow(BlockType::Metal);
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
}

rx::ReadOnlyReactiveProperty<bool> ARMaterialRunner::Follow(BlockType type) {
    auto& counters = PlayerData::Instance().LifetimeBlocksDestroyed;
    const auto index = static_cast<std::size_t>(type);
    // A type past the end of the counters gets a constant false, so its material stays hidden and
    // nothing is read out of range.
    if (index >= counters.size()) return rx::ReadOnlyReactiveProperty<bool>(false);
    rx::ReadOnlyReactiveProperty<bool> available =
        counters[index]
            .Select([](std::int64_t broken) { return broken > 0; })
            .ToReadOnlyReactiveProperty();
    m_subscriptions.Add(available.AsDisposable());
    return available;
}

}  // namespace delve
