#pragma once
// The tweens of one engine and the state behind a Tween handle. Internal to the engine.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation/CallRecord.h"
#include "platform/engine/animation/Tween.h"
#include "platform/engine/scene/Ref.h"

namespace delve::engine {

namespace detail {

struct TweenState {
    // A name that lives for the whole program ("Move", "Sequence"...).
    const char* kind = "";
    std::string id;
    std::string targetName;
    Ref<GameObject> target;
    bool hasTarget = false;
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool relative = false;
    // Time since made, delay included.
    float time = 0.0f;
    int cycle = 0;
    bool started = false;
    bool finished = false;
    bool killed = false;
    bool paused = false;
    bool inSequence = false;
    bool isSequence = false;
    // What capture and apply share (they may refer to it by plain pointer: it lives as long as
    // they do).
    std::shared_ptr<void> payload;
    // Reads the start value (when the delay is over).
    std::function<void(TweenState&)> capture;
    // Sets the value at an eased fraction of the way.
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    // Rises whenever onComplete or onUpdate is set through the handle.
    std::uint64_t callbackSets = 0;
    struct Child {
        std::shared_ptr<TweenState> tween;
        float offset;
    };
    std::vector<Child> children;

    [[nodiscard]] float length() const { return delay + duration; }
    [[nodiscard]] bool done() const { return finished || killed; }
};

}  // namespace detail

class TweenRunner {
public:
    [[nodiscard]] static TweenRunner* Current();

    void Add(std::shared_ptr<detail::TweenState> tween);
    void Step(float dt, float unscaledDt);
    [[nodiscard]] const std::vector<std::shared_ptr<detail::TweenState>>& tweens() const {
        return m_tweens;
    }

    // Writes an entry of the call record.
    void Record(const char* kind, const std::string& target, const Vector3& end, float duration);
    // The call record as it stands: a list made afresh on each call (it holds what the record
    // holds at that moment, and later entries do not show in it until the next call).
    [[nodiscard]] const std::vector<TweenCall>& calls();
    void ClearCalls() { m_record.Clear(); }

    TweenLogLevel logLevel = TweenLogLevel::Warnings;

private:
    struct RecordEntry {
        const char* kind = "";
        std::string target;
        Vector3 end;
        float duration = 0.0f;
    };
    CallRing<RecordEntry> m_record;
    std::vector<TweenCall> m_callList;
    std::vector<std::shared_ptr<detail::TweenState>> m_tweens;
};

}  // namespace delve::engine
