#pragma once
// The materials a gear's next upgrade needs, one card each (relics first, then grass to gold),
// each with the amount and whether the bank covers it; rebuilt whenever the bank or the
// requirement changes, also while hidden.

#include <string>

#include "platform/engine/scene/Behaviour.h"
#include "platform/rx/CompositeDisposable.h"

namespace delve {

class CraftingRequirement;

class UICraftingUpgradeManager : public engine::Behaviour {
public:
    static constexpr const char* kCardPrefix = "UI/CraftingResources/CraftingResource_";

    UICraftingUpgradeManager() = default;
    UICraftingUpgradeManager(const UICraftingUpgradeManager& other) : engine::Behaviour(other) {}

    void SetupResources(const CraftingRequirement& requirement);
    void AddCard(const std::string& text, const std::string& type, bool satisfied);

protected:
    void Start() override;

private:
    rx::CompositeDisposable m_subscriptions;
};

}  // namespace delve
