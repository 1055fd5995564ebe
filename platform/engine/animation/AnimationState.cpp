#include "platform/engine/animation/AnimationState.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <exception>

#include "platform/engine/animation/SkeletonData.h"
#include "platform/io/Log.h"

namespace delve::engine {
namespace {

// Summed frame lengths fall short of a round time by rounding; this much short counts as there.
constexpr float kTimeSlack = 1e-5f;
const std::string kEmptyName = "<empty>";

template <class Fn>
void Guarded(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        io::Log::Error(std::string("Error in a skeleton animation notice: ") + e.what());
    }
}

}  // namespace

float TrackEntry::animationEnd() const {
    return m_animation ? m_animation->duration : 0.0f;
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : defaultMix(data ? data->defaultMix() : 0.0f), m_data(std::move(data)) {}

std::shared_ptr<TrackEntry>* AnimationState::Track(int track) {
    if (track < 0 || track >= kMaxTracks) {
        io::Log::Error("Skeleton \"" + (m_data ? m_data->name() : std::string()) + "\": track " +
                       std::to_string(track) + " is outside 0 to " +
                       std::to_string(kMaxTracks - 1) + ", nothing is played");
        return nullptr;
    }
    if (m_tracks.size() <= static_cast<std::size_t>(track)) {
        m_tracks.resize(static_cast<std::size_t>(track) + 1);
    }
    return &m_tracks[static_cast<std::size_t>(track)];
}

std::shared_ptr<TrackEntry> AnimationState::Refused(int track) {
    auto entry = std::make_shared<TrackEntry>();
    entry->m_track = track;
    entry->m_name = kEmptyName;
    entry->m_ended = true;
    return entry;
}

template <class Fn>
void AnimationState::Tell(int kind, Fn&& fn) {
    // The listeners listed when the notice begins: those added meanwhile are told from the next
    // notice on, and those removed meanwhile are still told this one.
    const std::size_t count = m_listeners.size();
    const std::uint64_t removalsBefore = m_removals;
    ++m_telling;
    struct Done {
        AnimationState& state;
        ~Done() {
            if (--state.m_telling > 0 || !state.m_removedWhileTelling) return;
            std::erase_if(state.m_listeners,
                          [](const auto& l) { return l->removedAt != kNotRemoved; });
            state.m_removedWhileTelling = false;
        }
    } done{*this};
    for (std::size_t i = 0; i < count; ++i) {
        const Listener& l = *m_listeners[i];
        if (l.kind == kind && l.removedAt > removalsBefore) Guarded([&] { fn(l); });
    }
}

void AnimationState::End(const std::shared_ptr<TrackEntry>& entry) {
    if (!entry || entry->m_ended) return;
    entry->m_ended = true;
    if (entry->onEnd) Guarded([&] { entry->onEnd(*entry); });
    Tell(2, [&](const Listener& l) { l.entry(*entry); });
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view animation,
                                                         bool loop) {
    std::shared_ptr<TrackEntry>* slotOf = Track(track);
    if (slotOf == nullptr) return Refused(track);
    std::shared_ptr<TrackEntry>& slot = *slotOf;
    const SkeletonAnimationData* a = m_data ? m_data->FindAnimation(animation) : nullptr;
    if (a == nullptr) {
        io::Log::Error("Skeleton \"" + (m_data ? m_data->name() : std::string()) +
                       "\" has no animation \"" + std::string(animation) +
                       "\": the track plays on unchanged");
        return Refused(track);
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->m_track = track;
    entry->m_name = a->name;
    entry->m_loop = loop;
    entry->m_animation = a;
    entry->mixDuration = defaultMix;
    const std::shared_ptr<TrackEntry> previous = std::exchange(slot, entry);
    End(previous);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    std::shared_ptr<TrackEntry>* slotOf = Track(track);
    if (slotOf == nullptr) return Refused(track);
    std::shared_ptr<TrackEntry>& slot = *slotOf;
    auto entry = std::make_shared<TrackEntry>();
    entry->m_track = track;
    entry->m_name = kEmptyName;
    entry->mixDuration = std::isfinite(mixDuration) && mixDuration > 0.0f ? mixDuration : 0.0f;
    const std::shared_ptr<TrackEntry> previous = std::exchange(slot, entry);
    End(previous);
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= m_tracks.size()) return;
    const std::shared_ptr<TrackEntry> previous =
        std::exchange(m_tracks[static_cast<std::size_t>(track)], nullptr);
    End(previous);
}

void AnimationState::ClearTracks() {
    for (std::size_t i = 0; i < m_tracks.size(); ++i) ClearTrack(static_cast<int>(i));
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= m_tracks.size()) return nullptr;
    return m_tracks[static_cast<std::size_t>(track)];
}

AnimationState::ListenerId AnimationState::AddCompleteListener(
    std::function<void(TrackEntry&)> listener) {
    m_listeners.push_back(
        std::make_unique<Listener>(Listener{++m_nextListener, std::move(listener), nullptr, 0}));
    return m_nextListener;
}

AnimationState::ListenerId AnimationState::AddEventListener(
    std::function<void(TrackEntry&, const std::string&)> listener) {
    m_listeners.push_back(
        std::make_unique<Listener>(Listener{++m_nextListener, nullptr, std::move(listener), 1}));
    return m_nextListener;
}

AnimationState::ListenerId AnimationState::AddEndListener(
    std::function<void(TrackEntry&)> listener) {
    m_listeners.push_back(
        std::make_unique<Listener>(Listener{++m_nextListener, std::move(listener), nullptr, 2}));
    return m_nextListener;
}

void AnimationState::RemoveListener(ListenerId id) {
    if (m_telling == 0) {
        std::erase_if(m_listeners, [id](const auto& l) { return l->id == id; });
        return;
    }
    for (const auto& l : m_listeners) {
        if (l->id != id || l->removedAt != kNotRemoved) continue;
        l->removedAt = ++m_removals;
        m_removedWhileTelling = true;
    }
}

bool AnimationState::Current(const std::shared_ptr<TrackEntry>& entry) const {
    const int track = entry->m_track;
    return track >= 0 && static_cast<std::size_t>(track) < m_tracks.size() &&
           m_tracks[static_cast<std::size_t>(track)] == entry;
}

bool AnimationState::Complete(const std::shared_ptr<TrackEntry>& entry) {
    entry->m_completions += 1;
    if (entry->onComplete) Guarded([&] { entry->onComplete(*entry); });
    if (!Current(entry)) return false;
    Tell(0, [&](const Listener& l) {
        if (Current(entry)) l.entry(*entry);
    });
    return Current(entry);
}

namespace {

bool Passed(const SkeletonEventData& e, float from, float to, bool fromIncluded) {
    const bool after = fromIncluded ? e.time >= from : e.time > from;
    return after && e.time <= to + kTimeSlack;
}

bool AnyPassed(const SkeletonAnimationData& animation, float from, float to, bool fromIncluded) {
    return std::any_of(
        animation.events.begin(), animation.events.end(),
        [&](const SkeletonEventData& e) { return Passed(e, from, to, fromIncluded); });
}

}  // namespace

void AnimationState::SeekEvent(TrackEntry& e, float from) {
    if (from >= e.m_eventsFrom && (!e.m_hasNextEvent || from < e.m_nextEvent)) return;
    e.m_eventsFrom = from;
    e.m_hasNextEvent = false;
    for (const SkeletonEventData& ev : e.m_animation->events) {
        if (ev.time > from && (!e.m_hasNextEvent || ev.time < e.m_nextEvent)) {
            e.m_nextEvent = ev.time;
            e.m_hasNextEvent = true;
        }
    }
}

bool AnimationState::EventAhead(TrackEntry& e, float from, float to) {
    SeekEvent(e, from);
    return e.m_hasNextEvent && e.m_nextEvent <= to + kTimeSlack;
}

namespace {

constexpr long kWholeFloats = 1L << 24;

// The neighbours of a float above 0 (finite), by its bits.
float Up(float x) {
    return std::bit_cast<float>(std::bit_cast<std::uint32_t>(x) + 1);
}
float Down(float x) {
    return std::bit_cast<float>(std::bit_cast<std::uint32_t>(x) - 1);
}

// The least float from `from` (at least 0, finite) on at which `holds` is true, for a test that
// once true stays true for every larger float; guess is where it is likely to turn. Or a float
// below which it is surely false, when that is all that could be found.
template <class Holds>
float FirstWhere(float from, float guess, Holds holds) {
    if (holds(from)) return from;
    float no = from;  // holds(no) is false
    float yes = INFINITY;
    if (std::isfinite(guess) && guess > from) {
        if (holds(guess)) {
            yes = guess;
        } else {
            no = guess;
        }
    }
    // Mostly the turn lies an ulp or two from the guess.
    for (int i = 0; i < 4 && std::isfinite(yes) && Down(yes) > no; ++i) {
        if (holds(Down(yes))) {
            yes = Down(yes);
        } else {
            no = Down(yes);
        }
    }
    for (int i = 0; i < 4 && !std::isfinite(yes); ++i) {
        const float next = Up(no);
        if (!std::isfinite(next)) return no;
        if (holds(next)) {
            yes = next;
        } else {
            no = next;
        }
    }
    if (!std::isfinite(yes)) {
        // Far from the guess: look further out, then halve the gap.
        float far = no;
        for (int i = 0; i < 64 && !std::isfinite(yes); ++i) {
            far = far * 2.0f + 1.0f;
            if (!std::isfinite(far)) return no;
            if (holds(far)) {
                yes = far;
            } else {
                no = far;
            }
        }
        if (!std::isfinite(yes)) return no;
    }
    std::uint32_t lo = std::bit_cast<std::uint32_t>(no);
    std::uint32_t hi = std::bit_cast<std::uint32_t>(yes);
    while (hi - lo > 1) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        if (holds(std::bit_cast<float>(mid))) {
            hi = mid;
        } else {
            lo = mid;
        }
    }
    return std::bit_cast<float>(hi);
}

}  // namespace

float AnimationState::QuietUntil(TrackEntry& e, float now, long loops, float d) {
    // Only plain cases: a time from +0 on, loop counts that are whole floats, a positive length.
    if (!(now >= 0.0f) || std::signbit(now) || !std::isfinite(now) || loops < 0 ||
        loops + 1 >= kWholeFloats || !(d > 0.0f) || !std::isfinite(d)) {
        return -INFINITY;
    }
    // As Update works them out: the loop count leaves `loops` once (x + slack) / d reaches the
    // next whole count, and an event is passed once the time into the loop reaches it (slack
    // included). Both only grow with x.
    const float nextLoop = static_cast<float>(loops + 1);
    float until = FirstWhere(now, nextLoop * d - kTimeSlack,
                             [&](float x) { return !((x + kTimeSlack) / d < nextLoop); });
    const float base = static_cast<float>(loops) * d;
    SeekEvent(e, std::max(0.0f, now - base));
    if (e.m_hasNextEvent) {
        const float m = e.m_nextEvent;
        until = std::min(until, FirstWhere(now, base + m - kTimeSlack, [&](float x) {
                             return m <= std::max(0.0f, x - base) + kTimeSlack;
                         }));
    }
    return until;
}

bool AnimationState::Events(const std::shared_ptr<TrackEntry>& entry, float from, float to,
                            bool fromIncluded) {
    for (const SkeletonEventData& e : entry->m_animation->events) {
        if (!Passed(e, from, to, fromIncluded)) continue;
        if (entry->onEvent) Guarded([&] { entry->onEvent(*entry, e.name); });
        if (!Current(entry)) return false;
        Tell(1, [&](const Listener& l) {
            if (Current(entry)) l.event(*entry, e.name);
        });
        if (!Current(entry)) return false;
    }
    return true;
}

void AnimationState::Update(float dt) {
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        TrackEntry* const e = m_tracks[i].get();
        if (e == nullptr) continue;
        float scale = timeScale * e->timeScale;
        if (!std::isfinite(scale) || scale < 0.0f) scale = 0.0f;
        const float prev = e->m_time;
        const float now = prev + dt * scale;
        e->m_time = now;
        const bool fresh = std::exchange(e->m_fresh, false);
        // A looping entry (seen before) in a quiet stretch of its loop.
        if (e->m_loopsKnown) {
            if (!e->m_quietKnown) {
                e->m_quietUntil = QuietUntil(*e, prev, e->m_loops, e->m_animation->duration);
                e->m_quietKnown = true;
            }
            if (now < e->m_quietUntil) continue;
        }
        UpdateTrack(i, prev, now, fresh);
    }
}

void AnimationState::UpdateTrack(std::size_t i, float prev, float now, bool fresh) {
    // Held (kept alive through what the notices do) only in a frame that tells of it.
    TrackEntry* const e = m_tracks[i].get();
    if (e->isEmpty()) {
        if (now + kTimeSlack >= e->mixDuration) {
            const std::shared_ptr<TrackEntry> entry = std::exchange(m_tracks[i], nullptr);
            End(entry);
        }
        return;
    }
    const SkeletonAnimationData& animation = *e->m_animation;
    const float d = animation.duration;
    if (!e->m_loop) {
        if (prev + kTimeSlack >= d && !fresh) return;  // holds its last pose
        const float to = std::min(now, d);
        const bool completes = now + kTimeSlack >= d;
        if (!completes &&
            !(fresh ? AnyPassed(animation, prev, to, true) : EventAhead(*e, prev, to))) {
            return;
        }
        const std::shared_ptr<TrackEntry> entry = m_tracks[i];
        if (!Events(entry, prev, to, fresh)) return;
        if (completes) Complete(entry);
        return;
    }
    // Looping: the events of every loop passed, and a completion at the end of each.
    // The count at prev is the one worked out for it last time.
    const long loopsBefore =
        e->m_loopsKnown ? e->m_loops : static_cast<long>(std::floor((prev + kTimeSlack) / d));
    const float loopsNowExact = (now + kTimeSlack) / d;
    // Mostly still the same loop, which needs no floor: floor(q) is n exactly when n <= q < n
    // + 1, for counts that are whole floats.
    const long loopsNow = loopsBefore >= 0 && loopsBefore < kWholeFloats &&
                                  loopsNowExact >= static_cast<float>(loopsBefore) &&
                                  loopsNowExact < static_cast<float>(loopsBefore + 1)
                              ? loopsBefore
                              : static_cast<long>(std::floor(loopsNowExact));
    e->m_loops = loopsNow;
    e->m_loopsKnown = true;
    e->m_quietKnown = false;
    if (loopsNow == loopsBefore) {
        // Within one loop: only its events may be told.
        const float base = static_cast<float>(loopsBefore) * d;
        const float lo = std::max(0.0f, prev - base);
        const float hi = std::max(0.0f, now - base);
        if (!(lo < hi || fresh)) return;
        if (!(fresh ? AnyPassed(animation, lo, hi, true) : EventAhead(*e, lo, hi))) return;
    }
    const std::shared_ptr<TrackEntry> entry = m_tracks[i];
    for (long k = loopsBefore; k <= loopsNow; ++k) {
        const float base = static_cast<float>(k) * d;
        const float lo = k == loopsBefore ? std::max(0.0f, prev - base) : 0.0f;
        const float hi = k == loopsNow ? std::max(0.0f, now - base) : d;
        const bool included = k == loopsBefore ? fresh : true;
        if (k > loopsBefore || lo < hi || fresh) {
            if (!Events(entry, lo, hi, included)) break;
        }
        if (k < loopsNow && !Complete(entry)) break;
    }
}

}  // namespace delve::engine
