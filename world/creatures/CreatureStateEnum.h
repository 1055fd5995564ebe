#pragma once
// The behaviour states of the playfield's creatures; each is a slot of their state machine.

namespace delve {

enum class CreatureStateEnum : int {
    Enter = 0,
    Idle = 1,
    Cheer = 2,
    Wait = 3,
    Move = 4,
    Attack = 5,
    Captured = 6,
    CriticalAttack = 7,
    SetScale = 8,
    NumStates = 9,
};

[[nodiscard]] constexpr int ToIndex(CreatureStateEnum state) {
    return static_cast<int>(state);
}

}  // namespace delve
