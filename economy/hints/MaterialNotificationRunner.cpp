/*
 * Watches the counters of PlayerData and turns them into found flags and pop-ups. The constructor
 * builds the flags, sets a one-shot watcher on each material not yet mined, and subscribes to
 * berries, keys and the prestige count. That last stream calls CreateNearbyMaterialObservers,
 * which replaces the chunk watchers held in m_observers. The pop-ups are made under anchors looked
 * up in BindingManager when they are due, so a missing anchor costs the pop-up and nothing else.
 * m_subscriptions holds what the constructor sets up.
 */
#include "economy/hints/MaterialNotificationRunner.h"

#include <algorithm>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/config/EnumNames.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/registries/BindingManager.h"
#include "core/registries/UIPopupManager.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "world/progress/WorldRunner.h"

namespace delve {

namespace {

// Points into the table of PlayerData, which keeps ownership. Null means the type lies outside the
// table, and the callers then treat the material as never found.
const rx::ReactiveProperty<std::int64_t>* LifetimeCount(int blockType) {
    const auto& counts = PlayerData::Instance().LifetimeBlocksDestroyed;
    if (blockType < 0 || blockType >= static_cast<int>(counts.size())) return nullptr;
    return &counts[static_cast<std::size_t>(blockType)];
}

// Makes the profile of a material under an anchor of the registry, without keeping its world
// position.
void ShowProfile(const std::string& path, engine::Ref<engine::GameObject> BindingManager::*anchor) {
    // The anchor is resolved before the profile is made, so without a parent no object is left
    // loose in the scene.
    BindingManager* registry = BindingManager::Instance();
    engine::GameObject* parent = registry != nullptr ? (registry->*anchor).Get() : nullptr;
    if (parent == nullptr) return;
    engine::GameObject* profile = SceneObjectExtensions::InstantiateFromResources(path);
    if (profile == nullptr) {
        io::Log::Warning("No material profile at \"" + path + "\"");
        return;
    }
    profile->SetParent(parent, false);
}

void ShowTutorial(engine::Ref<UIPopupManager> BindingManager::*holder) {
    BindingManager* registry = BindingManager::Instance();
    if (registry == nullptr) return;
    if (UIPopupManager* popup = (registry->*holder).Get()) popup->ShowInfo();
}

// Each change from exactly 0 to above 0 after now.
template <class T>
rx::Observable<rx::Pair<T>> FirstGains(const rx::ReactiveProperty<T>& counter) {
    // Pairwise sets each value beside the one before it: 0 then 3 passes, 3 then 5 does not. A
    // counter that falls back to 0 passes again at its next gain.
    return counter.AsObservable().Pairwise().Where(
        [](const rx::Pair<T>& change) { return change.Previous == 0 && change.Current > 0; });
}

}  // namespace

DELVE_PROPERTY_CLASS(MaterialNotificationRunner, GrassFound, DirtFound, WoodFound, StoneFound,
                     MetalFound, RelicFound);

MaterialNotificationRunner::MaterialNotificationRunner() {
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
    // Registers the flag's own subscription with m_subscriptions and hands the flag back, so
    // making and registering cannot drift apart.
    auto own = [this](rx::ReadOnlyReactiveProperty<bool> property) {
        m_subscriptions.Add(property.AsDisposable());
        return property;
    };
    GrassFound = own(CreateMaterialProperty(BlockType::Grass));
    DirtFound = own(CreateMaterialProperty(BlockType::Dirt));
    WoodFound = own(CreateMaterialProperty(BlockType::Wood));
    StoneFound = own(CreateMaterialProperty(BlockType::Stone));
    MetalFound = own(CreateMaterialProperty(BlockType::Metal));
    PlayerData& data = PlayerData::Instance();
    const auto relics = static_cast<std::size_t>(BlockType::Relics);
    // CombineLatest gives nothing until both sources have a value. With a backpack table too short
    // for relics, the constant 0 takes that side, so the lifetime count alone can still raise the
    // flag.
    const rx::Observable<std::int64_t> carried = relics < data.BlocksInBackpack.size()
                                                     ? data.BlocksInBackpack[relics].AsObservable()
                                                     : rx::Observable<std::int64_t>::Return(0);
    // Either source is enough: 1 in the bag with a lifetime count of 0 is already true. Once the
    // bag is empty, the flag stays up only through the lifetime count.
    RelicFound = own(rx::CombineLatest(carried, data.LifetimeRelics.AsObservable(),
                                       [](std::int64_t inBag, std::int64_t lifetime) {
                                           return inBag > 0 || lifetime > 0;
                                       })
                         .ToReadOnlyReactiveProperty(false));

    const int counts = static_cast<int>(data.LifetimeBlocksDestroyed.size());
    // Runs over the size of the table rather than the enum. Gold is left out and so gets no found
    // pop-up.
    for (int type = 0; type < counts; ++type) {
        if (type != static_cast<int>(BlockType::Gold)) WatchFirstFind(type);
    }

    // Unlike the watchers of WatchFirstFind, the berry and key subscriptions do not end at their
    // first hit.
    m_subscriptions.Add(FirstGains(data.LifetimeBerries).Subscribe([](const auto&) {
        ShowTutorial(&BindingManager::BerryTutorialParent);
    }));
    m_subscriptions.Add(FirstGains(data.LifetimeKeys).Subscribe([](const auto&) {
        ShowTutorial(&BindingManager::KeyTutorialParent);
    }));

    // The slots are registered once. Later renewals only swap their content through Set, so a new
    // watcher needs no entry of its own in m_subscriptions.
    for (rx::SerialDisposable& observer : m_observers) m_subscriptions.Add(observer);
    // The prestige number itself is ignored; its arrival is the signal to renew the watchers.
    m_subscriptions.Add(data.LifetimePrestiges.Subscribe(
        [this](std::int32_t) { CreateNearbyMaterialObservers(); }));
}

rx::ReadOnlyReactiveProperty<bool> MaterialNotificationRunner::CreateMaterialProperty(
    BlockType blockType) {
    const auto* count = LifetimeCount(static_cast<int>(blockType));
    // The constant false still gives the screens a valid property to bind.
    if (count == nullptr) return rx::Observable<bool>::Return(false).ToReadOnlyReactiveProperty();
    return count->Select([](std::int64_t n) { return n > 0; }).ToReadOnlyReactiveProperty();
}

void MaterialNotificationRunner::WatchFirstFind(int blockType) {
    const auto* count = LifetimeCount(blockType);
    // A material mined before the scene started never shows its pop-up again.
    if (count == nullptr || count->Value() != 0) return;
    const std::string path = kFoundProfilePrefix + ToString(static_cast<BlockType>(blockType));
    // First ends the stream at its first match, so the pop-up shows at most once per watcher. The
    // path is captured by value because the callback outlives this call.
    m_subscriptions.Add(count->AsObservable()
                            .First([](std::int64_t n) { return n > 0; })
                            .Subscribe([path](std::int64_t) {
                                ShowProfile(path, &BindingManager::NewMaterialFound);
                            }));
}

// Takes the first match in table order, which is the lowest chunk only while the rows ascend by
// chunk. Expects a type of 0 or above.
int MaterialNotificationRunner::FirstChunkOf(int blockType) {
    const auto& rows = Economies::Instance().ChunkGeneratings();
    if (!rows) return -1;
    for (const ChunkGeneratingConfig& row : *rows) {
        if (blockType < static_cast<int>(row.Materials.size()) &&
            row.Materials[static_cast<std::size_t>(blockType)].Weight > 0.0f) {
            // Lifts a row of chunk 0 to 1, which also keeps negative results free to mean that no
            // row was found.
            return std::max(1, row.Chunk);
        }
    }
    return -1;
}

void MaterialNotificationRunner::CreateNearbyMaterialObservers(bool bind) {
    for (int type = 0; type < kNearbyMaterials; ++type) {
        rx::SerialDisposable& slot = m_observers[static_cast<std::size_t>(type)];
        // Emptied before the checks below, so a watcher of the previous run is gone even when the
        // material is then skipped. With `bind` false this is the whole effect.
        slot.Set(rx::Disposable());
        const auto* count = LifetimeCount(type);
        if (!bind || count == nullptr || count->Value() < 1) continue;
        const int first = FirstChunkOf(type);
        WorldRunner* world = WorldRunner::Instance();
        if (first < 0 || world == nullptr) continue;
        const std::string path = kNearbyProfilePrefix + ToString(static_cast<BlockType>(type));
        // The match is exact: with a first chunk of 4, chunks 1 to 3 pass silently, chunk 4 shows
        // the pop-up, and the slot then stays quiet until the next renewal.
        slot.Set(world->CurrentChunkProperty()
                     .AsObservable()
                     .First([first](const ChunkStruct& chunk) { return chunk.Index == first; })
                     .Subscribe([path](const ChunkStruct&) {
                         ShowProfile(path, &BindingManager::NearbyMaterial);
                     }));
    }
}

}  // namespace delve
