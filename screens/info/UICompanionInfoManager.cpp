/*
 * Uses the hero's index both as the cache key and as the popup's parameter.
 */
#include "screens/info/UICompanionInfoManager.h"

namespace delve {

void UICompanionInfoManager::ShowInfo(int heroIndex) {
    Show(heroIndex, PropertyParameters{{"HeroIndex", heroIndex}});
}

}  // namespace delve
