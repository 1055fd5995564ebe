/*
 * Forwards static calls to the current InputState. Reads return the frame's settled values, while
 * injection calls only add events to the queue, so their effect shows after the next
 * InputState::Advance(). With no current state, reads give empty or false results and injected
 * events are dropped. The interface hit test is kept apart from that state and outlives any one
 * engine.
 */
#include "platform/engine/input/Input.h"

#include <utility>

#include "platform/engine/input/InputState.h"

namespace delve::engine {
namespace {

Input::InterfaceHitTest& HitTest() {
    static Input::InterfaceHitTest test;
    return test;
}

using Kind = InputState::Event::Kind;

void Queue(Kind kind, int id, const Vector2& position = Vector2::zero()) {
    if (InputState* s = InputState::Current()) s->Queue({kind, id, position});
}

// InputState indexes its button arrays without a bounds check, so each button query must pass
// through here first. kButtonCount has to match InputState::kButtons.
bool ValidButton(int button) {
    return button >= 0 && button < Input::kButtonCount;
}

}  // namespace

InputState* Input::State() {
    return InputState::Current();
}

int Input::touchCount() {
    const InputState* s = State();
    return s ? static_cast<int>(s->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    const InputState* s = State();
    if (s == nullptr || index < 0 || index >= static_cast<int>(s->touches().size())) return {};
    return s->touches()[static_cast<std::size_t>(index)];
}

std::vector<Touch> Input::touches() {
    const InputState* s = State();
    return s ? s->touches() : std::vector<Touch>{};
}

// The pointer leads into the state's touch vector, which Advance() erases from and appends to, so
// don't keep it past the current frame.
const Touch* Input::FindTouch(int fingerId) {
    const InputState* s = State();
    if (s == nullptr) return nullptr;
    for (const Touch& t : s->touches()) {
        if (t.fingerId == fingerId) return &t;
    }
    return nullptr;
}

Vector2 Input::mousePosition() {
    const InputState* s = State();
    return s ? s->pointerPosition() : Vector2::zero();
}

bool Input::GetMouseButtonDown(int button) {
    const InputState* s = State();
    return s && ValidButton(button) && s->buttonDown(button);
}

bool Input::GetMouseButton(int button) {
    const InputState* s = State();
    return s && ValidButton(button) && s->buttonHeld(button);
}

bool Input::GetMouseButtonUp(int button) {
    const InputState* s = State();
    return s && ValidButton(button) && s->buttonUp(button);
}

// The bound against Count keeps the index inside the state's bitsets; the other two key queries
// rely on the same check.
bool Input::GetKeyDown(KeyCode key) {
    const InputState* s = State();
    return s && key < KeyCode::Count && s->keyDown(key);
}

bool Input::GetKey(KeyCode key) {
    const InputState* s = State();
    return s && key < KeyCode::Count && s->keyHeld(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const InputState* s = State();
    return s && key < KeyCode::Count && s->keyUp(key);
}

bool Input::IsFingerOverInterface(int fingerId) {
    const InterfaceHitTest& test = HitTest();
    if (!test) return false;
    const Touch* touch = FindTouch(fingerId);
    // A finger with no touch this frame is tested at the pointer's position, which lets callers
    // pass any id for the mouse.
    return test(fingerId, touch ? touch->position : mousePosition());
}

// Handing back the old test lets a caller put it back later. Passing an empty function turns the
// test off.
Input::InterfaceHitTest Input::SetInterfaceHitTest(InterfaceHitTest test) {
    return std::exchange(HitTest(), std::move(test));
}

// The setting lives in the current InputState, so it is lost when no engine runs, and each new
// state starts with it on.
void Input::SetSimulatePointerWithTouches(bool on) {
    if (InputState* s = State()) s->simulatePointer = on;
}

bool Input::simulatePointerWithTouches() {
    const InputState* s = State();
    return s && s->simulatePointer;
}

void Input::TouchDown(int fingerId, const Vector2& position) {
    Queue(Kind::TouchDown, fingerId, position);
}
void Input::TouchMove(int fingerId, const Vector2& position) {
    Queue(Kind::TouchMove, fingerId, position);
}
void Input::TouchUp(int fingerId, const Vector2& position) {
    Queue(Kind::TouchUp, fingerId, position);
}
// No position is passed; Apply() leaves a cancelled touch where it last was.
void Input::TouchCancel(int fingerId) {
    Queue(Kind::TouchCancel, fingerId);
}
void Input::MouseMove(const Vector2& position) {
    Queue(Kind::MouseMove, 0, position);
}
void Input::MouseDown(int button) {
    if (ValidButton(button)) Queue(Kind::MouseDown, button);
}
void Input::MouseUp(int button) {
    if (ValidButton(button)) Queue(Kind::MouseUp, button);
}
// None and out-of-range keys are dropped before they reach the queue. The key travels as an int
// because events share one id field for fingers, buttons and keys.
void Input::KeyDown(KeyCode key) {
    if (key > KeyCode::None && key < KeyCode::Count) Queue(Kind::KeyDown, static_cast<int>(key));
}
void Input::KeyUp(KeyCode key) {
    if (key > KeyCode::None && key < KeyCode::Count) Queue(Kind::KeyUp, static_cast<int>(key));
}

}  // namespace delve::engine
