/*
 * Keys the popup by hero and perk together, so a change of either builds a new one.
 */
#include "screens/info/UIPerkInfoManager.h"

namespace delve {

void UIPerkInfoManager::ShowInfo(int heroIndex, int perkIndex) {
    Show(std::pair(heroIndex, perkIndex),
         PropertyParameters{{"HeroIndex", heroIndex}, {"PerkIndex", perkIndex}});
}

}  // namespace delve
