#pragma once
// A companion's target: kept while it stays active, otherwise searched anew by twelve probes
// across the corridor in front of the camera, starting at a random one, so that companions
// spread over different blocks and leave a spot another creature wants. In a boss fight the
// target is the boss.

#include "world/creatures/IBlockFinder.h"
#include "world/damage/BlockHandle.h"

namespace delve {

class CreatureController;

class CreatureBlockFinder : public IBlockFinder {
public:
    explicit CreatureBlockFinder(CreatureController& controller) : m_controller(controller) {}

    [[nodiscard]] IBlock* Get() override;
    [[nodiscard]] IBlock* GetOrFind() override;
    void Clear() override { m_block.Reset(); }

private:
    BlockHandle m_block;
    CreatureController& m_controller;
};

}  // namespace delve
