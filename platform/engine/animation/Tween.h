#pragma once
// Tweens: values that change over time towards an end value (positions, scales, rotations, any
// float or vector through a setter), with an easing curve, a delay, loops and a completion call,
// advanced in the engine's Animation phase by the frame's game time (or real time when
// unscaled). A tween's time starts with the frame it is made in; its start value is read when its
// delay is over. Sequences run tweens one after another (or together, with Join).
//
// A tween on a transform ends quietly when the transform's object is destroyed. Every tween made,
// killed or completed early is written to the call record (Tweens::calls()), so tests can see what
// was asked for.
//
//   Tweens::Scale(t, {1.2f, 0.8f, 1.2f}, 0.067f).SetEase(Ease::OutQuad).OnComplete([] { ... });
//   Tweens::NewSequence().Append(Tweens::Scale(t, up, 0.067f)).Append(Tweens::Scale(t, one,
//   0.067f));

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation/Ease.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace delve::engine {

class GameObject;
class Transform;

namespace detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : m_state(std::move(state)) {}

    // Settings; they take effect when given before the tween starts moving.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: how many times it runs (-1: for ever). Ignored for tweens inside a sequence.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Real time instead of game time.
    Tween& SetUnscaled(bool unscaled = true);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& SetId(std::string id);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);

    // Stops it; with complete, it first jumps to its end and makes its completion call.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    // Made by the running engine and neither finished nor killed.
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool IsComplete() const;
    [[nodiscard]] bool IsPlaying() const;
    // Seconds since its delay ended (all loops counted).
    [[nodiscard]] float Elapsed() const;
    // Seconds of one loop, without the delay.
    [[nodiscard]] float Duration() const;
    [[nodiscard]] bool valid() const { return static_cast<bool>(m_state); }
    [[nodiscard]] const std::shared_ptr<detail::TweenState>& state() const { return m_state; }

private:
    std::shared_ptr<detail::TweenState> m_state;
};

// Builds a sequence; the tweens added leave the engine's list and run under the sequence.
class Sequence {
public:
    explicit Sequence(Tween tween) : m_tween(std::move(tween)) {}
    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // At the same time as the tween added last.
    Sequence& Join(const Tween& tween);
    // At a time from the sequence's start.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    [[nodiscard]] Tween& tween() { return m_tween; }
    operator Tween() const { return m_tween; }  // NOLINT: a sequence is a tween

private:
    Tween m_tween;
};

// One entry of the call record.
struct TweenCall {
    std::string kind;    // "Move", "LocalMove", "Scale", "Rotate", "LocalRotate", "Value",
                         // "DelayedCall", "Sequence", "Kill", "Complete"
    std::string target;  // the object's name, or "" without one
    Vector3 end;         // the end value (a float end in x)
    float duration = 0.0f;

    friend bool operator==(const TweenCall&, const TweenCall&) = default;
};

enum class TweenLogLevel { ErrorsOnly, Warnings };

class Tweens {
public:
    static Tween Move(Transform& transform, const Vector3& to, float duration);
    static Tween LocalMove(Transform& transform, const Vector3& to, float duration);
    static Tween Scale(Transform& transform, const Vector3& to, float duration);
    static Tween Scale(Transform& transform, float to, float duration) {
        return Scale(transform, Vector3{to, to, to}, duration);
    }
    static Tween Rotate(Transform& transform, const Quaternion& to, float duration);
    static Tween LocalRotate(Transform& transform, const Quaternion& to, float duration);
    static Tween Value(float from, float to, float duration, std::function<void(float)> setter);
    static Tween Value(const Vector3& from, const Vector3& to, float duration,
                       std::function<void(const Vector3&)> setter);
    // A call after some seconds.
    static Tween DelayedCall(float seconds, std::function<void()> callback);
    static Sequence NewSequence();

    // Kills the tweens of an object's transform (or of a given id), those inside sequences too;
    // returns how many.
    static int Kill(const GameObject& target, bool complete = false);
    static int Kill(const std::string& id, bool complete = false);
    static int KillAll(bool complete = false);
    // Tweens still running (of an object).
    [[nodiscard]] static int ActiveCount();
    [[nodiscard]] static int ActiveCount(const GameObject& target);

    [[nodiscard]] static const std::vector<TweenCall>& calls();
    static void ClearCalls();
    // With Warnings, a tween that ends because its object is gone says so in the log.
    static void SetLogLevel(TweenLogLevel level);
};

}  // namespace delve::engine
