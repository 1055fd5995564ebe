#pragma once
// One companion hit on the playfield: the hero's paced damage as an area hit around the target
// (every block within one unit takes it, one per frame; the boss when no block is there).

#include "core/lifetimes/Singleton.h"

namespace delve {

class IBlock;

class DamageRunner : public Singleton<DamageRunner> {
public:
    // Nothing for an empty target or a hero outside the heroes table.
    void HeroHit(int heroIndex, IBlock* block);
};

}  // namespace delve
