/*
 * Turns one hero hit into area damage on the chunk, centred on the target block.
 */
#include "world/damage/DamageRunner.h"

#include "economy/heroes/HeroDamageRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "world/blocks/IBlock.h"
#include "world/chunks/ChunkRunner.h"

namespace delve {

void DamageRunner::HeroHit(int heroIndex, IBlock* block) {
    if (block == nullptr) return;
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    ChunkRunner* chunks = ChunkRunner::Instance();
    if (team == nullptr || chunks == nullptr || !HeroTeamRunner::IsHero(heroIndex)) return;
    // Damage is requested only after the target, runners and index have passed, so a hit that
    // cannot land makes no request.
    HeroDamageRunner* hero = team->GetOrCreateHeroDamageRunner(heroIndex);
    if (hero == nullptr) return;
    chunks->CauseAoeDamage(hero->RequestHeroDamage(), block->Position(), 1.0f);
}

}  // namespace delve
