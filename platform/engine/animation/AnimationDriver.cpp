/*
 * Steps the animated components in the order they were added, then the tweens. Awake ones sit in
 * m_entries and resting ones in m_resting, and an order number that stays with each entry lets
 * Wake put it back where it was. Because a step may call Add, Remove, Rest or Wake, the lists and
 * the running step share a chain of cursors and a count of nested steps, which decide whether
 * entries are erased or only marked.
 */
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
    // A newer driver may have taken over the pointer; it must not be cleared then.
    if (g_current == this) g_current = nullptr;
}

AnimationDriver* AnimationDriver::Current() {
    return g_current;
}

// A component already in either list is left as it is, so a repeated call changes neither its
// place nor whether it rests.
void AnimationDriver::Add(Behaviour& owner, Animated& animated, bool resting) {
    for (const Entry& e : m_entries) {
        if (e.animated == &animated) return;
    }
    for (const Entry& e : m_resting) {
        if (e.animated == &animated) return;
    }
    (resting ? m_resting : m_entries)
        .push_back(Entry{Ref<Behaviour>(owner), &animated, m_nextOrder++});
}

void AnimationDriver::Unlist(Animated& animated) {
    if (m_stepping > 0) {
        for (Entry& e : m_entries) {
            if (e.animated != &animated) continue;
            // Erasing would shift the entries under the running cursor. With the pointer null, the
            // same component can be added again at once.
            e.animated = nullptr;
            m_removedWhileStepping = true;
        }
        return;
    }
    std::erase_if(m_entries, [&](const Entry& e) { return e.animated == &animated; });
}

void AnimationDriver::Remove(Animated& animated) {
    Unlist(animated);
    std::erase_if(m_resting, [&](const Entry& e) { return e.animated == &animated; });
}

void AnimationDriver::Rest(Animated& animated) {
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const Entry& e) { return e.animated == &animated; });
    if (it == m_entries.end()) return;
    // Copied before Unlist, which erases the entry or nulls its pointer.
    m_resting.push_back(*it);
    Unlist(animated);
}

void AnimationDriver::Wake(Animated& animated) {
    const auto it = std::find_if(m_resting.begin(), m_resting.end(),
                                 [&](const Entry& e) { return e.animated == &animated; });
    if (it == m_resting.end()) return;
    Entry entry = std::move(*it);
    m_resting.erase(it);
    // Marked entries keep their order number, so the list is still sorted for this search while a
    // step runs.
    const auto at =
        std::lower_bound(m_entries.begin(), m_entries.end(), entry.order,
                         [](const Entry& e, std::uint64_t order) { return e.order < order; });
    const auto place = static_cast<std::size_t>(at - m_entries.begin());
    const std::uint64_t order = entry.order;
    m_entries.insert(at, std::move(entry));
    // Older than a running step: it lands among the entries that step walks (before all those
    // added since), behind the step's place (already passed) or ahead of it (still to come).
    for (Cursor* c = m_cursor; c != nullptr; c = c->outer) {
        if (order >= c->orderLimit) continue;
        // With index 4 and count 6, an insertion at 2 gives index 5 and count 7, so the current
        // entry isn't stepped twice; an insertion at 5 leaves index 4 and raises count to 7, so
        // the step reaches it.
        if (place <= c->index) ++c->index;
        ++c->count;
    }
}

void AnimationDriver::Compact() {
    if (m_stepping > 0 || !m_removedWhileStepping) return;
    std::erase_if(m_entries, [](const Entry& e) { return e.animated == nullptr; });
    m_removedWhileStepping = false;
}

void AnimationDriver::Step(float dt, float unscaledDt) {
    // Steps may enable, disable or destroy others (or themselves): the list may grow (and move)
    // under the loop, so each entry is read afresh by index and not held across its step.
    Cursor cursor{0, m_entries.size(), m_nextOrder, m_cursor};
    struct Walk {
        AnimationDriver& driver;
        Cursor& cursor;
        Walk(AnimationDriver& d, Cursor& c) : driver(d), cursor(c) {
            driver.m_cursor = &cursor;
            ++driver.m_stepping;
        }
        ~Walk() {
            driver.m_cursor = cursor.outer;
            --driver.m_stepping;
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
    };
    {
        const Walk walk(*this, cursor);
        for (; cursor.index < cursor.count; ++cursor.index) {
            Animated* animated = m_entries[cursor.index].animated;
            if (animated == nullptr) continue;
            Behaviour* owner = m_entries[cursor.index].owner.Get();
            if (owner == nullptr || !owner->isActiveAndEnabled()) continue;
            try {
                animated->AnimationStep(dt, unscaledDt);
            } catch (const std::exception& ex) {
                io::Log::Error(std::string("Error in an animation step: ") + ex.what());
            }
        }
    }
    // Runs after Walk has lowered m_stepping; inside the block it would return at once. In a
    // nested step it still does, and the outermost step clears the marks.
    Compact();
    m_tweens->Step(dt, unscaledDt);
}

}  // namespace delve::engine
