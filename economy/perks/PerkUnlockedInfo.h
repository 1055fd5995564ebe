#pragma once
// The announcement of a newly unlocked perk: which hero, which perk index.

namespace delve {

class PerkUnlockedInfo {
public:
    PerkUnlockedInfo() : PerkUnlockedInfo(0, -1) {}
    PerkUnlockedInfo(int hero, int perk) : HeroIndex(hero), PerkIndex(perk) {}

    int HeroIndex;
    int PerkIndex;

    friend bool operator==(const PerkUnlockedInfo&, const PerkUnlockedInfo&) = default;
};

}  // namespace delve
