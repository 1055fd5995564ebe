#pragma once
// The main hero's target: the block the player is tapping. It lasts only while the player keeps
// tapping: half a second after the last tap on a block or the boss there is none.

#include "world/creatures/IBlockFinder.h"
#include "world/damage/BlockHandle.h"

namespace delve {

class MainHeroController;

class MainHeroBlockFinder : public IBlockFinder {
public:
    static constexpr float SinceSwipe = 0.5f;

    explicit MainHeroBlockFinder(MainHeroController& controller) : m_controller(controller) {}

    [[nodiscard]] IBlock* Get() override;
    [[nodiscard]] IBlock* GetOrFind() override;
    void Clear() override { m_block.Reset(); }

private:
    BlockHandle m_block;
    MainHeroController& m_controller;
};

}  // namespace delve
