#include "platform/engine/animation/AnimationDriver.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/animation/TweenRunner.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/io/Log.h"

namespace delve::engine {
namespace {

AnimationDriver* g_current = nullptr;

}  // namespace

AnimationDriver::AnimationDriver() : m_tweens(std::make_unique<TweenRunner>()) {
    g_current = this;
}

AnimationDriver::~AnimationDriver() {
    if (g_current == this) g_current = nullptr;
}

AnimationDriver* AnimationDriver::Current() {
    return g_current;
}

void AnimationDriver::Add(Behaviour& owner, Animated& animated) {
    for (const Entry& e : m_entries) {
        if (e.animated == &animated) return;
    }
    m_entries.push_back(Entry{Ref<Behaviour>(owner), &animated});
}

void AnimationDriver::Remove(Animated& animated) {
    if (m_stepping > 0) {
        for (Entry& e : m_entries) {
            if (e.animated != &animated) continue;
            e.animated = nullptr;
            m_removedWhileStepping = true;
        }
        return;
    }
    std::erase_if(m_entries, [&](const Entry& e) { return e.animated == &animated; });
}

void AnimationDriver::Compact() {
    if (m_stepping > 0 || !m_removedWhileStepping) return;
    std::erase_if(m_entries, [](const Entry& e) { return e.animated == nullptr; });
    m_removedWhileStepping = false;
}

void AnimationDriver::Step(float dt, float unscaledDt) {
    // Steps may enable, disable or destroy others (or themselves): the list may grow (and move)
    // under the loop, so each entry is read afresh by index and not held across its step.
    const std::size_t count = m_entries.size();
    ++m_stepping;
    for (std::size_t i = 0; i < count; ++i) {
        Animated* animated = m_entries[i].animated;
        if (animated == nullptr) continue;
        Behaviour* owner = m_entries[i].owner.Get();
        if (owner == nullptr || !owner->isActiveAndEnabled()) continue;
        try {
            animated->AnimationStep(dt, unscaledDt);
        } catch (const std::exception& ex) {
            io::Log::Error(std::string("Error in an animation step: ") + ex.what());
        }
    }
    --m_stepping;
    Compact();
    m_tweens->Step(dt, unscaledDt);
}

}  // namespace delve::engine
