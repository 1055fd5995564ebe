#pragma once
// The playing side of a 2D skeleton: numbered tracks (0 the main one, higher ones laid over it),
// each playing one animation entry at a time. Setting an animation on a track replaces what the
// track played (that entry ends). Every Update moves each track's entry on by the time times the
// state's and the entry's time scale, and tells of the named events whose times were passed and of
// each completed play (every loop of a looping entry; once for a non-looping one, which then
// holds its last pose). An empty entry plays nothing and leaves its track empty once its mix
// duration has passed; it tells of no completion.
//
// Notices go first to the entry's own callbacks, then to the state's listeners. A notice may set
// new animations; the entry it was about then stops telling.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/routines/Wait.h"

namespace delve::engine {

class SkeletonData;
struct SkeletonAnimationData;

class TrackEntry {
public:
    [[nodiscard]] int trackIndex() const { return m_track; }
    // "<empty>" for an empty entry.
    [[nodiscard]] const std::string& animationName() const { return m_name; }
    [[nodiscard]] bool loop() const { return m_loop; }
    [[nodiscard]] bool isEmpty() const { return m_animation == nullptr; }
    // The animation's length in seconds (0 for an empty entry).
    [[nodiscard]] float animationEnd() const;
    // Seconds played, loops included.
    [[nodiscard]] float trackTime() const { return m_time; }
    // Plays completed so far.
    [[nodiscard]] int completions() const { return m_completions; }
    // Replaced, cleared or (empty entries) over.
    [[nodiscard]] bool ended() const { return m_ended; }

    float timeScale = 1.0f;
    // Seconds over which the previous entry of the track is blended out (for the renderer).
    float mixDuration = 0.0f;

    std::function<void(TrackEntry&)> onComplete;
    std::function<void(TrackEntry&, const std::string& event)> onEvent;
    std::function<void(TrackEntry&)> onEnd;

private:
    friend class AnimationState;
    int m_track = 0;
    std::string m_name;
    bool m_loop = false;
    const SkeletonAnimationData* m_animation = nullptr;
    float m_time = 0.0f;
    bool m_fresh = true;
    int m_completions = 0;
    bool m_ended = false;
    // What Update worked out last time and may use again; only Update moves m_time.
    // The loop count of a looping entry at m_time, once m_loopsKnown.
    long m_loops = 0;
    bool m_loopsKnown = false;
    // The earliest event time after m_eventsFrom, if m_hasNextEvent (none is, otherwise). It
    // stands for any later start below it as well: no event lies between.
    float m_eventsFrom = INFINITY;
    float m_nextEvent = 0.0f;
    bool m_hasNextEvent = false;
    // A looping entry's frames that end before this track time tell nothing and stay in the
    // loop m_loops: they only move the time on. Worked out (m_quietKnown) in the first frame
    // after one that looked at the entry, from the time that frame ended at.
    float m_quietUntil = -INFINITY;
    bool m_quietKnown = false;
};

class AnimationState {
public:
    static constexpr int kMaxTracks = 8;
    using ListenerId = std::uint64_t;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    [[nodiscard]] const std::shared_ptr<const SkeletonData>& data() const { return m_data; }

    // The entry's mix duration starts at the default mix. An animation the skeleton does not have
    // or a track outside 0 to kMaxTracks - 1 is logged and changes nothing: the answer is then an
    // empty entry that is already ended and belongs to no track, so whoever waits on it is done.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
    std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
    void ClearTrack(int track);
    void ClearTracks();
    // The entry a track plays, or nullptr.
    [[nodiscard]] std::shared_ptr<TrackEntry> GetCurrent(int track) const;

    // Mix duration given to new entries; starts at the skeleton data's.
    float defaultMix = 0.0f;
    float timeScale = 1.0f;

    ListenerId AddCompleteListener(std::function<void(TrackEntry&)> listener);
    ListenerId AddEventListener(std::function<void(TrackEntry&, const std::string&)> listener);
    ListenerId AddEndListener(std::function<void(TrackEntry&)> listener);
    void RemoveListener(ListenerId id);

    void Update(float dt);

private:
    static constexpr std::uint64_t kNotRemoved = ~std::uint64_t{0};
    struct Listener {
        ListenerId id;
        std::function<void(TrackEntry&)> entry;
        std::function<void(TrackEntry&, const std::string&)> event;
        int kind;  // 0 complete, 1 event, 2 end
        // The removal count at which it was removed while notices ran; it stays listed (and is
        // still told by the notices that began before) until the outermost notice is over.
        std::uint64_t removedAt = kNotRemoved;
    };
    // The slot of a track, grown on demand; null (logged) outside 0 to kMaxTracks - 1.
    std::shared_ptr<TrackEntry>* Track(int track);
    static std::shared_ptr<TrackEntry> Refused(int track);
    void End(const std::shared_ptr<TrackEntry>& entry);
    // False when the entry stopped being its track's current one meanwhile.
    bool Complete(const std::shared_ptr<TrackEntry>& entry);
    bool Events(const std::shared_ptr<TrackEntry>& entry, float from, float to, bool fromIncluded);
    // Whether an event of the entry's animation lies after from and by to; as Passed with
    // fromIncluded false, for any of the events.
    static bool EventAhead(TrackEntry& entry, float from, float to);
    // Makes the entry's earliest event after from known (m_nextEvent, m_hasNextEvent).
    static void SeekEvent(TrackEntry& entry, float from);
    // For a looping entry at time now in loop `loops`: m_quietUntil.
    static float QuietUntil(TrackEntry& entry, float now, long loops, float duration);
    // The part of Update for track i beyond a quiet frame: the entry there has been moved on from
    // prev to now (fresh: in its first frame).
    [[gnu::noinline]] void UpdateTrack(std::size_t i, float prev, float now, bool fresh);
    [[nodiscard]] bool Current(const std::shared_ptr<TrackEntry>& entry) const;
    template <class Fn>
    void Tell(int kind, Fn&& fn);

    std::shared_ptr<const SkeletonData> m_data;
    std::vector<std::shared_ptr<TrackEntry>> m_tracks;
    // Each listener has its own place, which stays put while the list grows under a notice.
    std::vector<std::unique_ptr<Listener>> m_listeners;
    ListenerId m_nextListener = 0;
    std::uint64_t m_removals = 0;
    int m_telling = 0;
    bool m_removedWhileTelling = false;
};

// co_await in a routine: until the entry has completed a play or ended (so a replaced entry does
// not hold the routine for ever). A null entry goes on at once.
inline WaitUntil WaitForTrackEntry(std::shared_ptr<TrackEntry> entry) {
    return WaitUntil([entry = std::move(entry)] {
        return !entry || entry->completions() > 0 || entry->ended();
    });
}

}  // namespace delve::engine
