#pragma once
// Touches, the pointer (mouse or primary finger) and keys as the running engine's frame sees them.
//
// Devices feed events through the injection calls (tests, the scripted player, the desktop window).
// The events wait until the next frame's Input phase, which applies them in order, so everything a
// frame reads stays the same for the whole frame. A finger, a pointer button or a key changes its
// phase at most once per frame: a press and a release that arrive between two frames show as a
// press in one frame and a release in the next, so no tap is lost.
//
// While simulatePointerWithTouches is on (the default), the first finger that goes down while no
// other is down is the primary finger: it presses pointer button 0 and moves the pointer until it
// is lifted. Mouse events move and press the pointer directly.
//
// Whether a finger is over the interface is decided by the widget layer: it installs a hit test
// with SetInterfaceHitTest (until then nothing is over the interface).

#include <functional>
#include <vector>

#include "platform/engine/input/KeyCode.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/math/Vector2.h"

namespace delve::engine {

class InputState;

class Input {
public:
    static constexpr int kPrimaryButton = 0;
    static constexpr int kButtonCount = 3;

    // This frame's touches, in the order they began.
    [[nodiscard]] static int touchCount();
    // The touch at index (0 to touchCount() - 1); a default Touch outside that range.
    [[nodiscard]] static Touch GetTouch(int index);
    [[nodiscard]] static std::vector<Touch> touches();
    // The touch of a finger this frame, or nullptr.
    [[nodiscard]] static const Touch* FindTouch(int fingerId);

    [[nodiscard]] static Vector2 mousePosition();
    // Pressed this frame / down / released this frame (buttons 0 to 2).
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButton(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);

    [[nodiscard]] static bool GetKeyDown(KeyCode key);
    [[nodiscard]] static bool GetKey(KeyCode key);
    [[nodiscard]] static bool GetKeyUp(KeyCode key);

    // Whether the finger (at its position this frame, or the pointer's for a finger that is not
    // down) is over an element of the interface.
    [[nodiscard]] static bool IsFingerOverInterface(int fingerId);
    using InterfaceHitTest = std::function<bool(int fingerId, const Vector2& screenPosition)>;
    // Installs the interface hit test for every engine; returns the one it replaces.
    static InterfaceHitTest SetInterfaceHitTest(InterfaceHitTest test);

    static void SetSimulatePointerWithTouches(bool on);
    [[nodiscard]] static bool simulatePointerWithTouches();

    // Injection. Positions are screen pixels. A finger id that is already down is moved by
    // TouchDown; ending or moving a finger that is not down is ignored.
    static void TouchDown(int fingerId, const Vector2& position);
    static void TouchMove(int fingerId, const Vector2& position);
    static void TouchUp(int fingerId, const Vector2& position);
    static void TouchCancel(int fingerId);
    static void MouseMove(const Vector2& position);
    static void MouseDown(int button);
    static void MouseUp(int button);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);

private:
    static InputState* State();
};

}  // namespace delve::engine
