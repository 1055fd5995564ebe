#pragma once
// The companions' cards: one per hero row after the main hero's (indexes 1 and up), one per
// frame. Each card shows only while the value bound by the compare element on its root compares
// true with the card's own index.

#include "screens/lists/UIListBuilder.h"

namespace delve {

class UIHeroCardManager : public UIListBuilder {
public:
    UIHeroCardManager() = default;
    UIHeroCardManager(const UIHeroCardManager& other) : UIListBuilder(other) {}

protected:
    [[nodiscard]] bool ClearsOnStart() const override { return false; }
    [[nodiscard]] std::vector<Card> Cards() const override;
    void CardMade(engine::GameObject& card, const PropertyParameters& parameters) override;
};

}  // namespace delve
