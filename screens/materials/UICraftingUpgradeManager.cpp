/*
 * Keeps a set of requirement cards in step with the bank. Start finds the gear's runner through
 * the binding context and joins the stream of banked blocks with the gear's upgrade requirement,
 * so a change in either runs SetupResources again. That method destroys the old cards, reads the
 * banked amounts from the player record and has AddCard make a card for each material needed.
 */
#include "screens/materials/UICraftingUpgradeManager.h"

#include "core/binding/PropertyManager.h"
#include "core/binding/PropertyParameters.h"
#include "core/helpers/SceneObjectExtensions.h"
#include "core/numbers/BigString.h"
#include "economy/balance/CraftingRequirement.h"
#include "economy/gear/GearCollectionRunner.h"
#include "economy/gear/GearRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "state/enums/BlockType.h"
#include "state/record/PlayerData.h"

namespace delve {

void UICraftingUpgradeManager::Start() {
    const PropertyManager* binding = PropertyManager::Instance();
    if (binding == nullptr) return;
    GearRunner* gear = binding->GetContext("GearRunner", gameObject()).As<GearRunner>();
    if (gear == nullptr) return;
    // The blocks stream serves only as a trigger: its value is dropped and the bank is read from
    // the player record instead. CombineLatest gives nothing until both streams have given a
    // value.
    m_subscriptions.Add(
        rx::CombineLatest(GearCollectionRunner::CreateBlocksObservable(),
                          gear->UpgradeRequirement.AsObservable(),
                          [](const CraftingRequirement&, const CraftingRequirement& needed) {
                              return needed;
                          })
            .Subscribe([this](const CraftingRequirement& needed) { SetupResources(needed); }));
}

void UICraftingUpgradeManager::SetupResources(const CraftingRequirement& requirement) {
    SceneObjectExtensions::DestroyChildrenImmediate(gameObject());
    CraftingRequirement banked;
    const PlayerData& data = PlayerData::Instance();
    for (int i = 0; i < CraftingRequirement::kCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // A record list shorter than kCount counts as 0 for the rest: with 3 entries, indexes 3
        // and up are 0.
        banked.Resources[index] =
            index < data.BlocksCollected.size() ? data.BlocksCollected[index].Value() : 0;
    }
    const auto card = [&](int i, const std::string& type) {
        const std::int64_t needed = requirement.Resources[static_cast<std::size_t>(i)];
        // A material that isn't needed gets no card. An exact match satisfies a need: for 50
        // needed, 50 banked is enough and 49 is not.
        if (needed <= 0) return;
        AddCard(BigString::ToString(BigDouble(static_cast<double>(needed)), 2), type,
                banked.Resources[static_cast<std::size_t>(i)] >= needed);
    };
    card(CraftingRequirement::kRelics, "Relics");
    // The block type's value doubles as the index into Resources, and Gold is included.
    for (int i = 0; i <= static_cast<int>(BlockType::Gold); ++i)
        card(i, ToString(static_cast<BlockType>(i)));
}

void UICraftingUpgradeManager::AddCard(const std::string& text, const std::string& type,
                                       bool satisfied) {
    PropertyManager* binding = PropertyManager::Instance();
    const std::string path = kCardPrefix + type;
    if (binding == nullptr || !engine::Resources::Current().HasTemplate(path)) return;
    const PropertyParameters parameters{{"StringValue", text}, {"BoolValue", satisfied}};
    engine::GameObject& made = binding->InstantiateFromResources(path, engine::Vector3(),
                                                                 engine::Quaternion(), &parameters);
    made.SetParent(&gameObject(), false);
}

}  // namespace delve
