/*
 * Each frame Update clears the swiping flag and the tap count, sends a fresh press to Press or a
 * held button to Drag, and ends with HoldRepeat. All three reach the world through Tap, which
 * spends one shared budget for the frame. Two static values link the frames: m_lastPos, the floor
 * point up to which the path has been tapped, and sm_lastTap, the real time from which the hold
 * repeat counts. Start must run first, as it builds the ray mask and swaps in the interface test
 * that OnDestroy gives back.
 */
#include "world/input/SwipeInput.h"

#include <cmath>

#include "core/numbers/MathUtils.h"
#include "core/settings/GameSettings.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/events/EventSystem.h"
#include "world/input/Swipeable.h"
#include "world/input/WorldLayers.h"

namespace delve {

using engine::Input;

bool SwipeInput::sm_isSwiping = false;
engine::Vector3 SwipeInput::m_lastPos;
int SwipeInput::sm_raycastMask = 0;
float SwipeInput::sm_lastTap = 0.0f;

namespace {

// The finger id Input answers the pointer's own position for (no finger has it).
constexpr int kPointerOnly = -1;

// A NaN or infinite point stored in m_lastPos would spoil every later distance in Walk, so both
// callers test the floor point first.
bool IsFinite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

engine::Vector3 FloorPoint(const engine::Ray& ray) {
    return MathUtils::ProjectToFloor(ray, 0.0f);
}

engine::Ray PointerRay(const engine::Camera& camera) {
    return camera.ScreenPointToRay(Input::mousePosition());
}

}  // namespace

void SwipeInput::Start() {
    WorldLayers::Define();
    // The layer names have to be defined before GetMask can look them up.
    sm_raycastMask =
        engine::LayerMask::GetMask({WorldLayers::kBlocksName, WorldLayers::kSwipeableName});
    sm_lastTap = engine::Time::realtimeSinceStartup();
    m_previousHitTest = Input::SetInterfaceHitTest(
        [](int, const engine::Vector2& at) { return ui::EventSystem::IsPointOverInterface(at); });
    m_installedHitTest = true;
}

void SwipeInput::OnDestroy() {
    // The flag keeps an object destroyed before its Start from installing a test it never took.
    if (m_installedHitTest) Input::SetInterfaceHitTest(std::move(m_previousHitTest));
    m_installedHitTest = false;
}

void SwipeInput::Update() {
    sm_isSwiping = false;
    m_tapsThisFrame = 0;
    const int touches = Input::touchCount();
    // A mouse has no touches; it is checked over the interface at the pointer instead.
    const bool mouseOnly = touches == 0 && Input::GetMouseButton(Input::kPrimaryButton);
    if (touches > 0 || mouseOnly) {
        for (int i = 0; i < touches; ++i) {
            const engine::Touch touch = Input::GetTouch(i);
            // A touch that is ending does not block, so lifting a finger over the interface leaves
            // the other fingers working.
            if (touch.phase != engine::TouchPhase::Ended &&
                Input::IsFingerOverInterface(touch.fingerId))
                return;
        }
        if (mouseOnly && Input::IsFingerOverInterface(kPointerOnly)) return;
        if (Input::GetMouseButtonDown(Input::kPrimaryButton)) {
            sm_isSwiping = true;
            Press();
        } else if (Input::GetMouseButton(Input::kPrimaryButton)) {
            sm_isSwiping = true;
            Drag();
        }
    }
    // Comes last: a press or drag tap made just now has already moved sm_lastTap, so the same
    // moment is not tapped twice.
    HoldRepeat();
}

void SwipeInput::Press() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    sm_lastTap = engine::Time::realtimeSinceStartup();
    const engine::Ray ray = PointerRay(*camera);
    const engine::Vector3 floor = FloorPoint(ray);
    // If the ray has no finite floor point, the old path start stays, but the tap below is still
    // made.
    if (IsFinite(floor)) m_lastPos = floor;
    Tap(ray);
}

void SwipeInput::Drag() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    const engine::Vector3 to = FloorPoint(PointerRay(*camera));
    if (IsFinite(to)) Walk(to);
}

// Needs a finite end point and a main camera, both checked by Drag. From x = 0 to x = 2.5 it taps
// at 1 and 2 and leaves m_lastPos at 2; the last 0.5 waits.
void SwipeInput::Walk(const engine::Vector3& to) {
    const engine::Camera* camera = engine::Camera::main();
    while ((to - m_lastPos).sqrMagnitude() >= SwipeDistance * SwipeDistance) {
        if (m_tapsThisFrame >= kMaxTapsPerFrame) {
            // The rest of this path is dropped rather than walked over later frames.
            m_lastPos = to;
            return;
        }
        sm_lastTap = engine::Time::realtimeSinceStartup();
        // The loop condition ensures at least one whole step is left, so this never overshoots or
        // normalizes a zero vector.
        m_lastPos += (to - m_lastPos).normalized() * SwipeDistance;
        // Going through the screen point gives the ray the finger would have cast had it stopped
        // there.
        Tap(camera->ScreenPointToRay(camera->WorldToScreenPoint(m_lastPos)));
    }
}

void SwipeInput::HoldRepeat() {
    if (!Input::GetMouseButton(Input::kPrimaryButton)) return;
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    const float interval = GameSettings::Instance().HoldTapInterval;
    const float now = engine::Time::realtimeSinceStartup();
    // With an interval of 0.25, a last tap at 1.0 and now at 1.6, it taps twice and leaves
    // sm_lastTap at 1.5, so the odd 0.1 s counts towards the next repeat. With an interval of
    // zero, only the tap cap ends the loop.
    while (sm_lastTap < now - interval) {
        if (!Tap(PointerRay(*camera))) {
            sm_lastTap = now;  // missed repeats beyond the cap are dropped
            return;
        }
        sm_lastTap += interval;
    }
}

// The result speaks of the budget alone: a ray that hits nothing still uses up a tap and returns
// true.
bool SwipeInput::Tap(const engine::Ray& ray) {
    if (m_tapsThisFrame >= kMaxTapsPerFrame) return false;
    ++m_tapsThisFrame;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, engine::Physics::kInfinity, sm_raycastMask))
        return true;
    engine::GameObject* target = nullptr;
    // The rigidbody's object comes first, since the collider hit may sit on a child of it.
    if (hit.rigidbody != nullptr)
        target = &hit.rigidbody->gameObject();
    else if (hit.collider != nullptr)
        target = &hit.collider->gameObject();
    if (target == nullptr) return true;
    if (Swipeable* swipeable = target->GetComponent<Swipeable>()) swipeable->OnSwipe();
    return true;
}

}  // namespace delve
