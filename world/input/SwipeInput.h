#pragma once
// Turns the player's finger into taps on the world. A press taps what lies under the finger; a
// drag taps every whole unit of its path along the floor (the part short of a unit waits for the
// next frame), so a fast swipe touches every block it crosses; a finger held still taps again
// every GameSettings.HoldTapInterval seconds of real time. Each tap is a ray from the main camera
// against the "Blocks" and "Swipeable" layers, and the first object hit gets OnSwipe.
//
// While any touch that is not ending lies over the interface, the world takes no input that
// frame, not even the hold repeat. At most kMaxTapsPerFrame taps are made in one frame: a
// stalled frame or a ray that meets the floor far away drops the rest of its path and repeats
// instead of casting thousands of rays.
//
// The state is process-wide, as there is one finger road per game; it is reset when a
// SwipeInput starts.

#include "platform/engine/input/Input.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Behaviour.h"

namespace delve {

class SwipeInput : public engine::Behaviour {
public:
    static constexpr float SwipeDistance = 1.0f;
    static constexpr int kMaxTapsPerFrame = 30;

    [[nodiscard]] static bool IsSwiping() { return sm_isSwiping; }
    [[nodiscard]] static const engine::Vector3& LastPosition() { return m_lastPos; }
    [[nodiscard]] static int RaycastMask() { return sm_raycastMask; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Press();
    void Drag();
    void Walk(const engine::Vector3& to);
    void HoldRepeat();
    // Casts the ray and taps the first object hit; false once this frame's taps are used up.
    bool Tap(const engine::Ray& ray);

    static bool sm_isSwiping;
    static engine::Vector3 m_lastPos;
    static int sm_raycastMask;
    static float sm_lastTap;

    int m_tapsThisFrame = 0;
    bool m_installedHitTest = false;
    engine::Input::InterfaceHitTest m_previousHitTest;
};

}  // namespace delve
