#pragma once
// Runs the time-driven parts of one engine in its Animation phase: the animated components
// (animators, skeletons, particle systems), in the order they became enabled, then the tweens.
// Internal to the engine.

#include <memory>
#include <vector>

#include "platform/engine/scene/Ref.h"

namespace delve::engine {

class Behaviour;
class TweenRunner;

// A behaviour that the driver advances every frame while it is active and enabled.
class Animated {
public:
    virtual ~Animated() = default;
    // dt: this frame's game time; unscaledDt: its real length.
    virtual void AnimationStep(float dt, float unscaledDt) = 0;
};

class AnimationDriver {
public:
    AnimationDriver();
    ~AnimationDriver();
    AnimationDriver(const AnimationDriver&) = delete;
    AnimationDriver& operator=(const AnimationDriver&) = delete;

    [[nodiscard]] static AnimationDriver* Current();

    void Add(Behaviour& owner, Animated& animated);
    void Remove(Animated& animated);
    [[nodiscard]] TweenRunner& tweens() { return *m_tweens; }

    void Step(float dt, float unscaledDt);

private:
    struct Entry {
        Ref<Behaviour> owner;
        // nullptr once removed while a step runs; such entries leave the list after the step.
        Animated* animated;
    };
    void Compact();

    // In the order they were added. A step walks the entries that were there when it began, by
    // index: entries added meanwhile wait for the next step, and removed ones are only marked.
    std::vector<Entry> m_entries;
    int m_stepping = 0;
    bool m_removedWhileStepping = false;
    std::unique_ptr<TweenRunner> m_tweens;
};

}  // namespace delve::engine
