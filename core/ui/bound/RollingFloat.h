#pragma once
// A counter that rolls towards a target: SetTarget starts a roll that covers the distance in
// 0.5 s (speed = distance x 2 per second), Update advances it by one frame and reports whether
// it moved, and the roll snaps to the target once it passes it. Rolling number texts use it.

namespace delve {

class RollingFloat {
public:
    [[nodiscard]] float Current() const { return m_current; }
    [[nodiscard]] float Target() const { return m_target; }
    [[nodiscard]] float Speed() const { return m_speed; }

    void SetTarget(float target);
    // Jumps to the value and stops.
    void SetCurrent(float value);
    void DoneRolling();
    // One frame of deltaTime seconds; false (and no change) while the speed is 0.
    bool Update(float deltaTime);

private:
    float m_current = 0.0f;
    float m_target = 0.0f;
    float m_speed = 0.0f;
};

}  // namespace delve
