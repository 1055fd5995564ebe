#pragma once
// The tweens of one engine and the state behind a Tween handle. Internal to the engine.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation/Tween.h"
#include "platform/engine/scene/Ref.h"

namespace delve::engine {

namespace detail {

struct TweenState {
    std::string kind;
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

    std::vector<TweenCall> calls;
    TweenLogLevel logLevel = TweenLogLevel::Warnings;

private:
    std::vector<std::shared_ptr<detail::TweenState>> m_tweens;
};

}  // namespace delve::engine
