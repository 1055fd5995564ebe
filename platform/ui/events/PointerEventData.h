#pragma once
// What the event system tells a handler about one pointer (a finger or the mouse): where it is,
// how far it moved since the last event, where it was pressed, and which objects took the press,
// the drag and the hover.

#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"

namespace delve::ui {

struct PointerEventData {
    // Touches count from 0; the mouse is kMousePointer.
    static constexpr int kMousePointer = -1;

    int pointerId = kMousePointer;
    engine::Vector2 position;
    engine::Vector2 delta;
    engine::Vector2 pressPosition;
    // Mouse wheel or scroll gesture amount, for scroll events.
    engine::Vector2 scrollDelta;
    // The object the pointer is over (the topmost hit element), or none.
    engine::Ref<engine::GameObject> pointerCurrentRaycast;
    // The object that took the press (a press or click handler), or none.
    engine::Ref<engine::GameObject> pointerPress;
    // The topmost element hit when the press began.
    engine::Ref<engine::GameObject> rawPointerPress;
    // The object that takes drags started by this press, or none.
    engine::Ref<engine::GameObject> pointerDrag;
    // The object the pointer is hovering (enter and exit events).
    engine::Ref<engine::GameObject> pointerEnter;
    bool pressed = false;
    bool dragging = false;
    // A release over the press object clicks it (cleared once a drag takes over).
    bool eligibleForClick = false;
};

}  // namespace delve::ui
