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
    for (const auto& e : m_entries) {
        if (e->animated == &animated) return;
    }
    m_entries.push_back(std::make_shared<Entry>(Entry{Ref<Behaviour>(owner), &animated}));
}

void AnimationDriver::Remove(Animated& animated) {
    std::erase_if(m_entries, [&](const std::shared_ptr<Entry>& e) {
        if (e->animated != &animated) return false;
        e->removed = true;
        return true;
    });
}

void AnimationDriver::Step(float dt, float unscaledDt) {
    // A copy: steps may enable, disable or destroy others (or themselves).
    const std::vector<std::shared_ptr<Entry>> entries = m_entries;
    for (const auto& e : entries) {
        if (e->removed) continue;
        Behaviour* owner = e->owner.Get();
        if (owner == nullptr || !owner->isActiveAndEnabled()) continue;
        try {
            e->animated->AnimationStep(dt, unscaledDt);
        } catch (const std::exception& ex) {
            io::Log::Error(std::string("Error in an animation step: ") + ex.what());
        }
    }
    m_tweens->Step(dt, unscaledDt);
}

}  // namespace delve::engine
