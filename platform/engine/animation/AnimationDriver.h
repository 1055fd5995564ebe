#pragma once
// Runs the time-driven parts of one engine in its Animation phase: the animated components
// (animators, skeletons, particle systems), in the order they became enabled, then the tweens.
// Internal to the engine.

#include <cstddef>
#include <cstdint>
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

    // With resting, it takes its place in the order at once but is left out of the steps until
    // Wake: for a component whose step has nothing to do for the time being.
    void Add(Behaviour& owner, Animated& animated, bool resting = false);
    void Remove(Animated& animated);
    // Leaves an added component out of the steps until Wake; it keeps its place in the order, so
    // that steps come as if it had been stepped (and done nothing) all along. Either is ignored
    // for a component that was not added (or is already resting, or awake).
    void Rest(Animated& animated);
    void Wake(Animated& animated);
    [[nodiscard]] TweenRunner& tweens() { return *m_tweens; }

    void Step(float dt, float unscaledDt);

private:
    struct Entry {
        Ref<Behaviour> owner;
        // nullptr once removed while a step runs; such entries leave the list after the step.
        Animated* animated;
        // When it was added: the entries are sorted by it.
        std::uint64_t order;
    };
    // Where a running step is: the entry it is at and the end of the entries that were there
    // when it began (those added since have an order from orderLimit on).
    struct Cursor {
        std::size_t index;
        std::size_t count;
        std::uint64_t orderLimit;
        Cursor* outer;
    };
    void Compact();
    void Unlist(Animated& animated);

    // In the order they were added. A step walks the entries that were there when it began, by
    // index: entries added meanwhile wait for the next step, and removed ones are only marked. A
    // woken entry goes back to its place; if that is ahead of a running step, it is stepped in it.
    std::vector<Entry> m_entries;
    std::vector<Entry> m_resting;
    std::uint64_t m_nextOrder = 0;
    Cursor* m_cursor = nullptr;
    int m_stepping = 0;
    bool m_removedWhileStepping = false;
    std::unique_ptr<TweenRunner> m_tweens;
};

}  // namespace delve::engine
