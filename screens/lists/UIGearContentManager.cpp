/*
 * Picks the gears of one category out of the gear collection and describes a card for each.
 */
#include "screens/lists/UIGearContentManager.h"

#include "economy/gear/GearCollectionRunner.h"
#include "economy/gear/GearRunner.h"

namespace delve {

std::vector<UIListBuilder::Card> UIGearContentManager::Cards() const {
    std::vector<Card> cards;
    GearCollectionRunner* gears = GearCollectionRunner::Instance();
    // Without a collection the result is empty, so the build ends without making a card.
    if (gears == nullptr) return cards;
    for (const GearRunner* gear : gears->Gears()) {
        if (gear->Config.Category == m_category)
            cards.push_back(Of(PropertyParameters{{"GearIndex", gear->GearIndex}}));
    }
    return cards;
}

}  // namespace delve
