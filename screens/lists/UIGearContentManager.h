#pragma once
// The gear cards of one screen (the hero's gear or the base camp's): one per gear of that
// category in table order, one per frame; gears of the other category cost no frame.

#include "state/enums/GearCategory.h"
#include "screens/lists/UIListBuilder.h"

namespace delve {

class UIGearContentManager : public UIListBuilder {
public:
    UIGearContentManager() = default;
    explicit UIGearContentManager(GearCategory category) : m_category(category) {}
    UIGearContentManager(const UIGearContentManager& other)
        : UIListBuilder(other), m_category(other.m_category) {}

    GearCategory m_category = GearCategory::Hero;

protected:
    [[nodiscard]] std::vector<Card> Cards() const override;
};

}  // namespace delve
