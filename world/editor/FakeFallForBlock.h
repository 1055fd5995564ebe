#pragma once
// Lets a block of the restricted editor drop until it rests: each frame it casts rays down from
// the cells of its bottom layer and moves down by at most half a cell, until the gap below is
// next to nothing. When it first moves it wakes the blocks standing on it, so a stack falls one
// block after the other. A block with nothing under it is removed once it has fallen far below
// the floor, so every fall ends.

#include "platform/engine/routines/Routine.h"
#include "platform/engine/scene/Behaviour.h"

namespace delve {

class FakeFallForBlock : public engine::Behaviour {
public:
    // How far below the floor, in cells, a falling block is given up.
    static constexpr float kLostBelowCells = 20.0f;

    FakeFallForBlock() = default;
    FakeFallForBlock(const FakeFallForBlock& other) : engine::Behaviour(other) {}

    // Starts the fall unless it is already falling.
    void CheckThenFall();
    // Wakes the blocks standing on this one.
    void ShootFallBeams();

    [[nodiscard]] bool Falling() const { return falling; }
    [[nodiscard]] int Size() const { return size; }

protected:
    void Start() override;

private:
    engine::Routine Fall();

    int size = 0;
    bool falling = false;
};

}  // namespace delve
