/*
 * Keeps the hero's block between calls: Get only reads it, while GetOrFind may replace it with a
 * tapped block close to the hero.
 */
#include "world/hero/MainHeroBlockFinder.h"

#include "platform/engine/scene/Transform.h"
#include "world/blocks/IBlock.h"
#include "world/creatures/CreatureCollectionRunner.h"
#include "world/hero/MainHeroController.h"

namespace delve {

IBlock* MainHeroBlockFinder::Get() {
    const CreatureCollectionRunner* creatures = CreatureCollectionRunner::Instance();
    // Goes by the last tap overall, not by this block's own, so the kept block stays the target
    // while the player taps another one, until GetOrFind runs.
    if (creatures == nullptr || creatures->TimeSinceLastSwipe() > SinceSwipe) return nullptr;
    return m_block.Get();
}

IBlock* MainHeroBlockFinder::GetOrFind() {
    // A block tapped within the last 0.5 seconds is kept without looking for a closer one.
    if (IBlock* block = m_block.Get();
        block != nullptr && block->TimeSinceLastSwipe() <= SinceSwipe)
        return block;
    const CreatureCollectionRunner* creatures = CreatureCollectionRunner::Instance();
    m_block = creatures != nullptr
                  ? creatures->ClosestTappedBlock(m_controller.transform().position(),
                                                  m_block.Get(), SinceSwipe)
                  : nullptr;
    return m_block.Get();
}

}  // namespace delve
