/*
 * Describes one card per companion and, as each is made, hands its index to the compare element on
 * its root.
 */
#include "screens/lists/UIHeroCardManager.h"

#include "core/ui/bound/UIPropertyCompareSetActive.h"
#include "economy/balance/EconomyHelpers.h"
#include "platform/engine/scene/GameObject.h"

namespace delve {

std::vector<UIListBuilder::Card> UIHeroCardManager::Cards() const {
    std::vector<Card> cards;
    const EconomyHelpers& helpers = EconomyHelpers::Current();
    const int heroes = helpers.GetNumHeroes();
    // Index 0 is left out: 4 heroes give cards 1, 2 and 3, and a single hero gives none.
    for (int hero = 1; hero < heroes; ++hero) cards.push_back(Of(PropertyParameters{{"HeroIndex", hero}}));
    return cards;
}

void UIHeroCardManager::CardMade(engine::GameObject& card, const PropertyParameters& parameters) {
    if (auto* compare = card.GetComponent<UIPropertyCompareSetActive>())
        compare->SetCmpValueAndUpdate(parameters.Get<int>("HeroIndex").value_or(-1));
}

}  // namespace delve
