/*
 * Appends the hero's index to a virtual prefix, so the info popup's class reuses this lookup with
 * its own folder.
 */
#include "screens/profiles/UIHeroProfileParent.h"

#include "economy/heroes/HeroRunner.h"

namespace delve {

std::optional<std::string> UIHeroProfileParent::ProfilePath() const {
    const HeroRunner* hero = Context<HeroRunner>("HeroRunner");
    if (hero == nullptr) return std::nullopt;
    return Prefix() + std::to_string(hero->HeroIndex);
}

}  // namespace delve
