/*
 * Advances tweens and sequences once a frame and puts their values on transforms or through
 * setters. The Tweens factories build a TweenState whose capture and apply functions hold what
 * differs between kinds, then register it with the current runner and write it to the call record.
 * Step hands each top-level state to Advance, which works out the loop and the time within it;
 * Place then applies the eased value, or runs a sequence's children on the sequence's clock.
 * Handles and the runner share the same states, so settings and kills made through a handle show
 * in the next step. Callbacks may make, kill or add tweens in mid-step, which is why lists are
 * walked by index or copied and removal waits for the end of the step.
 */
#include "platform/engine/animation/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/engine/animation/AnimationDriver.h"
#include "platform/engine/animation/CallRecord.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/io/Log.h"

namespace delve::engine {
namespace {

using detail::TweenState;

// Summed frame lengths fall short of a round length by rounding; this much short counts as there.
constexpr float kTimeSlack = 1e-5f;

float Sanitize(float seconds) {
    // NaN fails the finite test too, so NaN, infinity and negative lengths become 0: -0.5 gives 0,
    // 0.25 stays 0.25.
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

// Runs a tween's callback (onUpdate or onComplete). It is taken out of its slot for the call, so
// that a callback that sets its tween's callbacks anew does not destroy itself while it runs; it
// goes back unless a callback was set meanwhile.
[[gnu::noinline]] void CallHeld(TweenState& s, std::function<void()> TweenState::*slot) {
    std::function<void()>& held = s.*slot;
    const std::uint64_t sets = s.callbackSets;
    std::function<void()> fn = std::move(held);
    // A moved-from std::function may still hold something, so the slot is emptied explicitly.
    held = nullptr;
    try {
        fn();
    } catch (const std::exception& e) {
        // A throwing callback is logged here, so the step goes on with the other tweens.
        io::Log::Error(std::string("Error in a tween callback: ") + e.what());
    }
    if (s.callbackSets == sets) s.*slot = std::move(fn);
}

// Most tweens have no callback in a slot: that much is seen here, without a call.
inline void Call(TweenState& s, std::function<void()> TweenState::*slot) {
    if (s.*slot) CallHeld(s, slot);
}

void Record(const TweenState& s, const char* kind, const Vector3& end) {
    // Takes the duration as it is now: a sequence is recorded when it is made, before it has
    // children, so its entry shows 0 seconds.
    if (TweenRunner* r = TweenRunner::Current()) r->Record(kind, s.targetName, end, s.duration);
}

// Ends the tween as killed, not finished, so its completion call is not made.
[[gnu::noinline]] void EndForGoneTarget(TweenState& s) {
    s.killed = true;
    const TweenRunner* r = TweenRunner::Current();
    if (r != nullptr && r->logLevel == TweenLogLevel::Warnings) {
        io::Log::Warning(std::string("A tween (") + s.kind + ") ended: its object \"" +
                         s.targetName + "\" is gone");
    }
}

bool TargetGone(TweenState& s) {
    // hasTarget tells a tween that never had an object, such as a Value tween, from one whose
    // object has since gone. A true result also means the tween has just been killed.
    if (!s.hasTarget || s.target) return false;
    EndForGoneTarget(s);
    return true;
}

// Reads the start value once per run. Advance clears the flag on a sequence's children at each new
// loop, so they read it again.
void Start(TweenState& s) {
    if (s.started) return;
    s.started = true;
    if (s.capture) s.capture(s);
}

// Declared ahead because Place and ApplyChildren call each other when a sequence holds another
// sequence.
void ApplyChildren(TweenState& seq, float local);

// Puts a tween at a place in its current loop: fraction of the way (0 to 1) for plain tweens,
// seconds into the loop for sequences.
void Place(TweenState& s, float within) {
    if (s.isSequence) {
        ApplyChildren(s, within);
    } else if (s.apply) {
        // A zero length goes straight to the end instead of dividing by 0. The upper limit keeps
        // rounding from going past the end before easing.
        float f = s.duration > 0.0f ? std::min(within / s.duration, 1.0f) : 1.0f;
        // Odd loops of a yoyo run backwards: 0.25 of the way into cycle 1 gives 0.75. The flip
        // comes before the easing, so the curve is retraced on the way back.
        if (s.loopType == LoopType::Yoyo && s.cycle % 2 == 1) f = 1.0f - f;
        s.apply(Evaluate(s.ease, f));
    }
}

// A child of a sequence at seconds since the sequence's loop began.
void ApplyChildren(TweenState& seq, float local) {
    // By index, holding each child: a callback may add to the sequence.
    for (std::size_t i = 0; i < seq.children.size(); ++i) {
        // The sequence keeps its children alive; a callback may only add more.
        TweenState& t = *seq.children[i].tween;
        const float offset = seq.children[i].offset;
        // A finished child is not placed again, so it cannot overwrite a later child that moves
        // the same property.
        if (t.done() || TargetGone(t)) continue;
        // The child's place comes from the sequence's clock alone; its own pause and unscaled
        // settings are not read. With offset 0.2 and delay 0.1, local 0.35 puts it 0.05 seconds
        // in.
        const float ct = local - offset - t.delay;
        // Not due yet. The loop goes on, since Insert can put an earlier child later in the list.
        if (ct < 0.0f) continue;
        Start(t);
        // Limited to the child's length, so a long frame that jumps over a whole child still
        // leaves its end value applied.
        Place(t, std::min(ct, t.duration));
        Call(t, &TweenState::onUpdate);
        if (ct + kTimeSlack >= t.duration) {
            // Marked before the completion call, so a Kill from inside the callback finds the
            // tween done and does nothing.
            t.finished = true;
            Call(t, &TweenState::onComplete);
        }
    }
}

// Moves a tween on; true when it has ended.
bool Advance(TweenState& s, float dt) {
    if (s.done()) return true;
    // Checked before the pause, so a paused tween also ends when its object goes.
    if (TargetGone(s)) return true;
    if (s.paused) return false;
    s.time += dt;
    // Time past the delay in the same frame is kept: with a delay of 0.1 and a time of 0.12, the
    // tween is already 0.02 seconds in.
    const float local = s.time - s.delay;
    if (local < 0.0f) return false;
    Start(s);
    const bool finite = s.loops >= 1;
    // With loops at -1 there is no total, and only a length of 0, a kill or a lost object ends the
    // tween.
    const float total = finite ? s.duration * static_cast<float>(s.loops) : INFINITY;
    bool end = false;
    int cycle = 0;
    float within = local;
    // No length to divide by: it ends on the first step that gets past the delay, even when set to
    // loop for ever. Delayed calls end this way.
    if (s.duration <= 0.0f) {
        end = true;
        // Place needs the last loop's number, since a yoyo with an even number of loops ends back
        // at its start value.
        cycle = finite ? s.loops - 1 : 0;
        within = 0.0f;
    } else if (finite && local + kTimeSlack >= total) {
        end = true;
        cycle = s.loops - 1;
        // The exact length, not local, which may be a hair short: at 0.199995 of 0.2 seconds, a
        // callback child at offset 0.2 would otherwise not be due, and the sequence would end
        // without it.
        within = s.duration;
    } else {
        // For a length of 0.5 and 3 loops, local 1.2 gives cycle 2 and 0.2 seconds within it.
        cycle = static_cast<int>(std::floor(local / s.duration));
        within = local - static_cast<float>(cycle) * s.duration;
    }
    if (s.isSequence) {
        // Every new loop of a sequence runs its children again from their start.
        for (int c = s.cycle; c < cycle; ++c) {
            // Plays the old loop out first, so that unfinished children reach their ends and make
            // their completion calls before they are set back. A frame that spans several loops
            // does this once for each.
            ApplyChildren(s, s.duration);
            for (auto& child : s.children) {
                // Killed children keep their killed flag and stay out of later loops.
                child.tween->finished = false;
                // Makes the child capture its start value again, so a relative move by 1 goes from
                // 0 to 1 in the first loop and from 1 to 2 in the next.
                child.tween->started = false;
            }
        }
    }
    // Set before Place, which reads it for the yoyo direction.
    s.cycle = cycle;
    Place(s, within);
    Call(s, &TweenState::onUpdate);
    if (!end) return false;
    s.finished = true;
    Call(s, &TweenState::onComplete);
    return true;
}

// A tween's state; State is TweenState, or a TweenState with the data of its kind of tween
// alongside, made in the same allocation.
template <class State = TweenState>
std::shared_ptr<State> Make(const char* kind, float duration, GameObject* target) {
    auto s = std::make_shared<State>();
    s->kind = kind;
    s->duration = Sanitize(duration);
    if (target != nullptr) {
        s->target = Ref<GameObject>(target);
        s->hasTarget = true;
        // Copied, so that records and warnings can still name the object after it is gone.
        s->targetName = target->name();
    }
    return s;
}

Tween Register(std::shared_ptr<TweenState> s, const Vector3& end) {
    TweenRunner* r = TweenRunner::Current();
    // Without a running engine the handle is empty. Its methods check for that, so chained
    // settings do nothing.
    if (r == nullptr) return Tween();
    Record(*s, s->kind, end);
    r->Add(s);
    return Tween(std::move(s));
}

// A tween of a transform's vector property between its start and an end. Its data sits in its
// state; capture and apply reach it by plain pointer (the state owns them, so it outlives them),
// which keeps them small enough to be stored without an allocation of their own.
struct VectorTweenState : TweenState {
    Vector3 from;
    Vector3 end;
    Vector3 to;
    Vector3 (*get)(const Transform&) = nullptr;
    void (*set)(Transform&, const Vector3&) = nullptr;
};

Tween VectorTween(const char* kind, Transform& t, const Vector3& to, float duration,
                  Vector3 (*get)(const Transform&), void (*set)(Transform&, const Vector3&)) {
    auto s = Make<VectorTweenState>(kind, duration, &t.gameObject());
    s->end = to;
    s->to = to;
    s->get = get;
    s->set = set;
    // A plain pointer, because a shared one held by the state's own functions would be a cycle
    // that never frees the state.
    VectorTweenState* d = s.get();
    s->capture = [d](TweenState& st) {
        GameObject* target = d->target.Get();
        if (target == nullptr) return;
        d->from = d->get(target->transform());
        // The relative flag is read now, not when the tween was made, so SetRelative may follow in
        // the chain. From x 2 with a given x of 3, it ends at 5 when relative, else at 3.
        d->end = st.relative ? d->from + d->to : d->to;
    };
    s->apply = [d](float f) {
        if (GameObject* target = d->target.Get()) {
            // Unclamped, so an ease that goes above 1 carries the value past its end and back.
            d->set(target->transform(), Vector3::LerpUnclamped(d->from, d->end, f));
        }
    };
    // The record keeps the end as given, even if the tween is made relative afterwards.
    return Register(std::move(s), to);
}

// The counterpart of VectorTweenState for rotations; local chooses between the transform's local
// and world rotation.
struct RotationTweenState : TweenState {
    Quaternion from;
    Quaternion end;
    Quaternion to;
    bool local = false;
};

Tween RotationTween(const char* kind, Transform& t, const Quaternion& to, float duration,
                    bool local) {
    auto s = Make<RotationTweenState>(kind, duration, &t.gameObject());
    s->end = to;
    s->to = to;
    s->local = local;
    RotationTweenState* d = s.get();
    s->capture = [d](TweenState& st) {
        GameObject* target = d->target.Get();
        if (target == nullptr) return;
        const Transform& tr = target->transform();
        d->from = d->local ? tr.localRotation() : tr.rotation();
        // A relative turn is a product, not a sum, and quaternion products depend on their order:
        // the offset stands on the right.
        d->end = st.relative ? (d->from * d->to) : d->to;
    };
    s->apply = [d](float f) {
        GameObject* target = d->target.Get();
        if (target == nullptr) return;
        // Slerp clamps; overshooting curves stop at the ends.
        const Quaternion q = Quaternion::Slerp(d->from, d->end, f);
        if (d->local) {
            target->transform().SetLocalRotation(q);
        } else {
            target->transform().SetRotation(q);
        }
    };
    // The record's end is a vector, so the rotation is written as Euler angles.
    return Register(std::move(s), to.eulerAngles());
}

// Kills the matching tweens among `tweens` and, inside sequences that do not match themselves,
// among their children (a sequence of an object's scale steps goes with the object).
int KillMatching(const std::vector<std::shared_ptr<TweenState>>& tweens,
                 const std::function<bool(const TweenState&)>& match, bool complete) {
    int n = 0;
    for (const auto& s : tweens) {
        // A tween put into a sequence stays in the runner's list until the next step removes it,
        // so it can be met twice here; once killed, it is not counted again.
        if (s->done()) continue;
        if (match(*s)) {
            Tween(s).Kill(complete);
            ++n;
        } else if (s->isSequence) {
            // Copied because a completion call may add to the sequence and move its child list in
            // memory.
            std::vector<std::shared_ptr<TweenState>> children;
            for (const auto& child : s->children) children.push_back(child.tween);
            n += KillMatching(children, match, complete);
        }
    }
    return n;
}

int KillWhere(const std::function<bool(const TweenState&)>& match, bool complete) {
    TweenRunner* r = TweenRunner::Current();
    if (r == nullptr) return 0;
    // A copy: completion calls may add tweens.
    const auto tweens = r->tweens();
    return KillMatching(tweens, match, complete);
}

}  // namespace

// The runner belongs to the current AnimationDriver. It is null when there is none, and callers
// must check.
TweenRunner* TweenRunner::Current() {
    AnimationDriver* d = AnimationDriver::Current();
    return d ? &d->tweens() : nullptr;
}

void TweenRunner::Add(std::shared_ptr<detail::TweenState> tween) {
    m_tweens.push_back(std::move(tween));
}

void TweenRunner::Record(const char* kind, const std::string& target, const Vector3& end,
                         float duration) {
    RecordEntry& e = m_record.Next();
    e.kind = kind;
    e.target = target;
    e.end = end;
    e.duration = duration;
}

// The returned reference is to a list the runner reuses, so the next call replaces its contents;
// copy it to compare two moments.
const std::vector<TweenCall>& TweenRunner::calls() {
    m_callList.clear();
    m_callList.reserve(m_record.size());
    for (std::size_t i = 0; i < m_record.size(); ++i) {
        const RecordEntry& e = m_record[i];
        m_callList.push_back(TweenCall{e.kind, e.target, e.end, e.duration});
    }
    return m_callList;
}

void TweenRunner::Step(float dt, float unscaledDt) {
    // Tweens made by callbacks during this step start moving in the next one.
    const std::size_t n = m_tweens.size();
    // Walked by index, since a callback that makes a tween may move the list's storage.
    for (std::size_t i = 0; i < n && i < m_tweens.size(); ++i) {
        // Only this step removes tweens from the list, after the loop: each stays alive here.
        TweenState& s = *m_tweens[i];
        // Its sequence drives it; advancing it here as well would move it twice.
        if (s.inSequence) continue;
        Advance(s, s.unscaled ? unscaledDt : dt);
    }
    // Only the list's share is dropped. A handle can still ask a finished tween for its state, and
    // a sequence keeps its children.
    std::erase_if(m_tweens,
                  [](const std::shared_ptr<TweenState>& s) { return s->done() || s->inSequence; });
}

// Tween

Tween& Tween::SetEase(Ease ease) {
    if (m_state) m_state->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (m_state) m_state->delay = Sanitize(seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (m_state) {
        // Any negative count means for ever and is stored as -1; 0 becomes 1.
        m_state->loops = loops < 0 ? -1 : std::max(loops, 1);
        m_state->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    if (m_state) m_state->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    if (m_state) m_state->relative = relative;
    return *this;
}
Tween& Tween::SetId(std::string id) {
    if (m_state) m_state->id = std::move(id);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (m_state) {
        m_state->onComplete = std::move(callback);
        // Tells CallHeld that a callback was set while one was running, so it does not put the old
        // one back over it.
        ++m_state->callbackSets;
    }
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (m_state) {
        m_state->onUpdate = std::move(callback);
        ++m_state->callbackSets;
    }
    return *this;
}

void Tween::Kill(bool complete) {
    // A second Kill does nothing and adds no record entry.
    if (!m_state || m_state->done()) return;
    TweenState& s = *m_state;
    Record(s, complete ? "Complete" : "Kill", Vector3::zero());
    if (!complete || TargetGone(s)) {
        s.killed = true;
        return;
    }
    // A tween completed during its delay has not read its start value yet, and a relative end is
    // worked out from it.
    Start(s);
    if (s.isSequence) {
        // By index and holding the child, since its completion call may add to this sequence.
        // Children complete in the order they were added.
        for (std::size_t i = 0; i < s.children.size(); ++i) {
            const std::shared_ptr<TweenState> child = s.children[i].tween;
            if (!child->done()) Tween(child).Kill(true);
        }
    } else {
        // Goes to the last loop, so that a yoyo lands where it would have ended by itself: 2 loops
        // end at the start value, 3 at the end value. An endless tween uses its first, forward
        // loop.
        s.cycle = s.loops >= 1 ? s.loops - 1 : 0;
        Place(s, s.duration);
    }
    s.finished = true;
    Call(s, &TweenState::onComplete);
}

void Tween::Pause() {
    // Advance returns before adding time, so the delay stands still as well.
    if (m_state) m_state->paused = true;
}
void Tween::Play() {
    if (m_state) m_state->paused = false;
}
bool Tween::IsActive() const {
    return m_state && !m_state->done();
}
bool Tween::IsComplete() const {
    return m_state && m_state->finished;
}
bool Tween::IsPlaying() const {
    return IsActive() && !m_state->paused;
}
float Tween::Elapsed() const {
    // Stays 0 during the delay, when time minus delay is negative.
    return m_state ? std::max(0.0f, m_state->time - m_state->delay) : 0.0f;
}
float Tween::Duration() const {
    return m_state ? m_state->duration : 0.0f;
}

// Sequence

Sequence& Sequence::Insert(float at, const Tween& tween) {
    const auto& seq = m_tween.state();
    const auto& child = tween.state();
    // A tween may have only one sequence, since each would place it by its own clock. A sequence
    // inside itself would run its children without end.
    if (!seq || !child || child == seq || child->inSequence || child->done()) return *this;
    // From now on Step skips it, and its next sweep drops it from the runner's list.
    child->inSequence = true;
    at = Sanitize(at);
    // Most sequences hold a few tweens: room for them at once, instead of growing one by one.
    if (seq->children.empty()) seq->children.reserve(4);
    seq->children.push_back({child, at});
    // The sequence reaches to its latest child end, delay included: at 0.2, a child with delay 0.1
    // and duration 0.4 raises a length of 0.5 to 0.7. It is read only here, so set the child's
    // delay before adding it.
    seq->duration = std::max(seq->duration, at + child->length());
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    // The current length is the next free time, and it includes intervals added before.
    return m_tween.state() ? Insert(m_tween.state()->duration, tween) : *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    const auto& seq = m_tween.state();
    if (!seq) return *this;
    // Uses the last child's offset, which intervals do not change: after a tween at 0 and an
    // interval, a joined tween still starts at 0.
    const float at = seq->children.empty() ? 0.0f : seq->children.back().offset;
    return Insert(at, tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Adds no child, so an interval at the end simply makes each loop longer.
    if (const auto& seq = m_tween.state()) seq->duration += Sanitize(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    const auto& seq = m_tween.state();
    if (!seq) return *this;
    // A child of zero length with nothing to apply, which finishes as soon as the sequence's clock
    // reaches its offset. It is not registered, so it gets no entry in the call record.
    auto call = std::make_shared<TweenState>();
    call->kind = "Callback";
    call->onComplete = std::move(callback);
    call->inSequence = true;
    if (seq->children.empty()) seq->children.reserve(4);
    seq->children.push_back({call, seq->duration});
    return *this;
}

// Tweens

Tween Tweens::Move(Transform& t, const Vector3& to, float duration) {
    return VectorTween(
        "Move", t, to, duration, [](const Transform& x) { return x.position(); },
        [](Transform& x, const Vector3& v) { x.SetPosition(v); });
}

Tween Tweens::LocalMove(Transform& t, const Vector3& to, float duration) {
    return VectorTween(
        "LocalMove", t, to, duration, [](const Transform& x) { return x.localPosition(); },
        [](Transform& x, const Vector3& v) { x.SetLocalPosition(v); });
}

Tween Tweens::Scale(Transform& t, const Vector3& to, float duration) {
    return VectorTween(
        "Scale", t, to, duration, [](const Transform& x) { return x.localScale(); },
        [](Transform& x, const Vector3& v) { x.SetLocalScale(v); });
}

Tween Tweens::Rotate(Transform& t, const Quaternion& to, float duration) {
    return RotationTween("Rotate", t, to, duration, false);
}

Tween Tweens::LocalRotate(Transform& t, const Quaternion& to, float duration) {
    return RotationTween("LocalRotate", t, to, duration, true);
}

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> setter) {
    auto s = Make("Value", duration, nullptr);
    // Shared by capture and apply: capture settles the end when the tween starts, after
    // SetRelative has had its chance, and apply reads it from then on.
    auto end = std::make_shared<float>(to);
    s->capture = [end, from, to](TweenState& st) { *end = st.relative ? from + to : to; };
    s->apply = [end, from, setter = std::move(setter)](float k) {
        if (setter) setter(from + (*end - from) * k);
    };
    return Register(s, {to, 0.0f, 0.0f});
}

Tween Tweens::Value(const Vector3& from, const Vector3& to, float duration,
                    std::function<void(const Vector3&)> setter) {
    auto s = Make("Value", duration, nullptr);
    auto end = std::make_shared<Vector3>(to);
    s->capture = [end, from, to](TweenState& st) { *end = st.relative ? from + to : to; };
    s->apply = [end, from, setter = std::move(setter)](float k) {
        if (setter) setter(Vector3::LerpUnclamped(from, *end, k));
    };
    return Register(s, to);
}

Tween Tweens::DelayedCall(float seconds, std::function<void()> callback) {
    auto s = Make("DelayedCall", 0.0f, nullptr);
    // The wait is the delay of a tween with no length, so SetDelay on the returned handle replaces
    // the wait instead of adding to it.
    s->delay = Sanitize(seconds);
    s->onComplete = std::move(callback);
    return Register(s, Vector3::zero());
}

Sequence Tweens::NewSequence() {
    // The length starts at 0 and grows as children are added. Fill the sequence before the next
    // step, as an empty one ends the first time it is advanced.
    auto s = Make("Sequence", 0.0f, nullptr);
    s->isSequence = true;
    s->ease = Ease::Linear;
    return Sequence(Register(s, Vector3::zero()));
}

int Tweens::Kill(const GameObject& target, bool complete) {
    return KillWhere([&](const TweenState& s) { return s.hasTarget && s.target == &target; },
                     complete);
}

int Tweens::Kill(const std::string& id, bool complete) {
    // An empty id matches nothing; otherwise it would kill all the tweens that were given no id.
    return KillWhere([&](const TweenState& s) { return !id.empty() && s.id == id; }, complete);
}

int Tweens::KillAll(bool complete) {
    return KillWhere([](const TweenState&) { return true; }, complete);
}

int Tweens::ActiveCount() {
    const TweenRunner* r = TweenRunner::Current();
    if (r == nullptr) return 0;
    // A sequence counts as one, however many children it holds.
    return static_cast<int>(
        std::count_if(r->tweens().begin(), r->tweens().end(),
                      [](const auto& s) { return !s->done() && !s->inSequence; }));
}

int Tweens::ActiveCount(const GameObject& target) {
    const TweenRunner* r = TweenRunner::Current();
    if (r == nullptr) return 0;
    int n = 0;
    for (const auto& s : r->tweens()) {
        if (s->done()) continue;
        if (s->hasTarget && s->target == &target) ++n;
        for (const auto& c : s->children) {
            if (!c.tween->done() && c.tween->hasTarget && c.tween->target == &target) ++n;
        }
    }
    return n;
}

const std::vector<TweenCall>& Tweens::calls() {
    // Gives the returned reference something to refer to when no engine runs.
    static const std::vector<TweenCall> none;
    TweenRunner* r = TweenRunner::Current();
    return r ? r->calls() : none;
}

void Tweens::ClearCalls() {
    if (TweenRunner* r = TweenRunner::Current()) r->ClearCalls();
}

void Tweens::SetLogLevel(TweenLogLevel level) {
    // The level belongs to the current runner, so setting it without a running engine has no
    // effect.
    if (TweenRunner* r = TweenRunner::Current()) r->logLevel = level;
}

}  // namespace delve::engine
