#pragma once
// Routes pointers to the interface. It hit-tests a screen point against the graphics of the
// screen-space canvases (topmost first: higher sorting order, then later in the hierarchy),
// sends press, release, click, hover, drag and scroll events to the nearest handler at or above
// the topmost element hit, keeps the selected object, and routes typed text to a focused input
// field. A release over the object that took the press clicks it unless a drag took over.
// Elements below the topmost hit get nothing: an invisible touch area blocks what lies beneath.
//
// Pointer and key input comes in through the Pointer* and key calls (the input driver of the
// desktop backend, the scripted player, tests); each call is handled at once. The enabled
// EventSystem that was enabled last is the current one. An error thrown by a handler is logged and
// the event goes on to the other handlers.

#include <map>
#include <string_view>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/RaycastResult.h"

namespace delve::ui {

class EventSystem : public engine::Behaviour {
public:
    EventSystem() = default;
    // A copy starts without pointers and selection.
    EventSystem(const EventSystem& other)
        : engine::Behaviour(other), dragThreshold(other.dragThreshold) {}

    // The current event system, or nullptr.
    [[nodiscard]] static EventSystem* current();
    // Whether a screen point is over an element of the interface (false without an event system).
    [[nodiscard]] static bool IsPointOverInterface(const engine::Vector2& screenPoint);

    // Pixels a pressed pointer must move before a drag begins.
    float dragThreshold = 10.0f;

    // Every element under a screen point, topmost first.
    [[nodiscard]] std::vector<RaycastResult> RaycastAll(const engine::Vector2& screenPoint) const;
    // The object of the first of RaycastAll's answers, or nullptr when nothing is hit.
    [[nodiscard]] engine::GameObject* Topmost(const engine::Vector2& screenPoint) const;
    // Whether the pointer (at its last position) is over the interface.
    [[nodiscard]] bool IsPointerOverGameObject(
        int pointerId = PointerEventData::kMousePointer) const;

    void PointerDown(const engine::Vector2& position,
                     int pointerId = PointerEventData::kMousePointer);
    void PointerMove(const engine::Vector2& position,
                     int pointerId = PointerEventData::kMousePointer);
    void PointerUp(const engine::Vector2& position,
                   int pointerId = PointerEventData::kMousePointer);
    // A press and a release at one point.
    void Click(const engine::Vector2& position, int pointerId = PointerEventData::kMousePointer);
    void Scroll(const engine::Vector2& position, const engine::Vector2& delta);
    // The pointer's state, or nullptr for a pointer never seen.
    [[nodiscard]] const PointerEventData* pointer(int pointerId) const;

    [[nodiscard]] engine::GameObject* currentSelectedGameObject() const { return m_selected.Get(); }
    // Deselects the previous object and selects this one (nullptr: none).
    void SetSelectedGameObject(engine::GameObject* object);

    // The device's back key (Escape on the desktop) was released: BackKeyReleasedThisFrame holds
    // for the rest of this frame (for the next frame when called between frames).
    void ReleaseBackKey();
    [[nodiscard]] bool BackKeyReleasedThisFrame() const;

    // Text typed on the keyboard, for the focused input field.
    void TypeText(std::string_view text);
    void Backspace();
    // Return: ends editing of the focused input field.
    void Submit();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Calls onHit(graphic, nearest canvas, sorting order, depth) for every element under the
    // point, in drawing order, and onLive(graphic, sorting order, depth) before it for every
    // element tested.
    template <class L, class F>
    void VisitHits(const engine::Vector2& screenPoint, L&& onLive, F&& onHit) const;
    PointerEventData& Data(int pointerId);
    [[nodiscard]] engine::Ref<engine::GameObject> TopmostHit(const engine::Vector2& position) const;
    void HandleEnterExit(PointerEventData& data, engine::GameObject* newTarget);

    std::map<int, PointerEventData> m_pointers;
    engine::Ref<engine::GameObject> m_selected;
    int m_backKeyFrame = -1;
};

}  // namespace delve::ui
