#pragma once
// The only place where the list of saved hero records grows: asking for the record of a hero
// first appends fresh records (every value 0) for each missing index up to it.

#include <memory>

#include "state/record/HeroState.h"

namespace delve {

class HeroStateFactory {
public:
    HeroStateFactory() = delete;

    // The record of hero `hero` in PlayerData::HeroStates, made when missing. A negative index
    // names no hero and raises std::out_of_range.
    static HeroState& GetOrCreateHeroState(int hero);
};

}  // namespace delve
