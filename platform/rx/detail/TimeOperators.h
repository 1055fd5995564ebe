#pragma once
// The state behind the time-based operators. They run on a FrameLoop (normally the main one):
// Delay, Timer, Interval and Throttle on its game time, DelayFrame on its frames.
// Callbacks waiting on the loop hold their state; the state holds the waiting callbacks' handles,
// which hold the loop only weakly, so disposing a subscription frees everything at once.

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "platform/rx/FrameLoop.h"
#include "platform/rx/ObservableSource.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/detail/Operators.h"
#include "platform/rx/detail/StateObserver.h"

namespace delve::rx::detail {

// A delay in seconds that can be added to a time: negative or not a number counts as 0.
inline double SanitiseDelay(double seconds) {
    return seconds > 0.0 ? seconds : 0.0;
}

// ---- Delay and DelayFrame --------------------------------------------------------------------

// Holds each value (and the completion) back by a game-time delay or by a number of frames.
// Errors pass at once and drop what is held back.
template <class T>
class DelayState : public std::enable_shared_from_this<DelayState<T>> {
public:
    DelayState(ObserverPtr<T> down, FrameLoop& loop, double seconds, std::int64_t frames)
        : m_down(std::move(down)), m_loop(&loop), m_seconds(seconds), m_frames(frames) {}

    void Next(const T& value) {
        if (m_done) return;
        Hold([self = this->shared_from_this(), value] { self->m_down->OnNext(value); });
    }
    void Completed() {
        if (m_done) return;
        Hold([self = this->shared_from_this()] {
            self->m_done = true;
            self->m_down->OnCompleted();
        });
    }
    void Error(std::exception_ptr error) {
        if (m_done) return;
        DisposeAll();
        m_down->OnError(error);
    }
    void DisposeAll() {
        m_done = true;
        m_upstream.Dispose();
        auto pending = std::move(m_pending);
        m_pending.clear();
        for (auto& [key, handle] : pending) handle.Dispose();
    }
    [[nodiscard]] const SerialDisposable& Upstream() const { return m_upstream; }

private:
    template <class F>
    void Hold(F deliver) {
        const std::uint64_t key = ++m_lastKey;
        auto run = [self = this->shared_from_this(), key, deliver = std::move(deliver)] {
            self->m_pending.erase(key);
            if (!self->m_done) deliver();
        };
        Disposable handle = m_frames > 0
                                ? m_loop->AfterFrames(m_frames, std::move(run))
                                : m_loop->ScheduleAt(m_loop->Time() + m_seconds, std::move(run));
        m_pending.emplace(key, std::move(handle));
    }

    ObserverPtr<T> m_down;
    FrameLoop* m_loop;
    double m_seconds;
    std::int64_t m_frames;
    SerialDisposable m_upstream;
    std::map<std::uint64_t, Disposable> m_pending;
    std::uint64_t m_lastKey = 0;
    bool m_done = false;
};

template <class T>
using DelayObserver = StateObserver<T, DelayState<T>>;

// ---- Timer and Interval ----------------------------------------------------------------------

// Publishes 0, 1, 2, ... : the first value at the due time, then (when periodic) one every
// period. A periodic timer fires at most once per Advance: after a stall it fires once and keeps
// its phase, it does not catch up on the periods it missed. A period that is not positive fires
// on every Advance.
class TimerState : public std::enable_shared_from_this<TimerState> {
public:
    TimerState(ObserverPtr<std::int64_t> down, FrameLoop& loop, bool periodic, double period)
        : m_down(std::move(down)), m_loop(&loop), m_periodic(periodic), m_period(period) {}

    void Start(double due) {
        m_due = due;
        m_scheduled.Set(m_loop->ScheduleAt(m_due, [self = shared_from_this()] { self->Fire(); }));
    }
    void DisposeAll() {
        m_done = true;
        m_scheduled.Dispose();
    }

private:
    void Fire() {
        if (m_done) return;
        const std::int64_t index = m_count;
        if (m_count < std::numeric_limits<std::int64_t>::max()) ++m_count;
        if (!m_periodic) {
            m_done = true;
            m_down->OnNext(index);
            m_down->OnCompleted();
            return;
        }
        m_down->OnNext(index);
        if (m_done) return;  // disposed by the subscriber
        if (!(m_period > 0.0)) {
            m_scheduled.Set(m_loop->NextFrame([self = shared_from_this()] { self->Fire(); }));
            return;
        }
        const double now = m_loop->Time();
        double next = m_due + m_period;
        if (!(next > now)) {
            next = m_due + (std::floor((now - m_due) / m_period) + 1.0) * m_period;
            if (!(next > now)) next = now + m_period;
        }
        Start(next);
    }

    ObserverPtr<std::int64_t> m_down;
    FrameLoop* m_loop;
    bool m_periodic;
    double m_period;
    double m_due = 0.0;
    std::int64_t m_count = 0;
    SerialDisposable m_scheduled;
    bool m_done = false;
};

// ---- Throttle --------------------------------------------------------------------------------

// Passes a value on only once the stream has been quiet for the given time; the value passed is
// the latest one. A completion passes the value still held, then completes.
template <class T>
class ThrottleState : public std::enable_shared_from_this<ThrottleState<T>> {
public:
    ThrottleState(ObserverPtr<T> down, FrameLoop& loop, double seconds)
        : m_down(std::move(down)), m_loop(&loop), m_seconds(seconds) {}

    void Next(const T& value) {
        if (m_done) return;
        m_latest.emplace(value);
        m_pending.Set(m_loop->ScheduleAt(m_loop->Time() + m_seconds,
                                         [self = this->shared_from_this()] { self->Flush(); }));
    }
    void Completed() {
        if (m_done) return;
        m_pending.Set(Disposable());
        Flush();
        DisposeAll();
        m_down->OnCompleted();
    }
    void Error(std::exception_ptr error) {
        if (m_done) return;
        DisposeAll();
        m_down->OnError(error);
    }
    void DisposeAll() {
        m_done = true;
        m_latest.reset();
        m_upstream.Dispose();
        m_pending.Dispose();
    }
    [[nodiscard]] const SerialDisposable& Upstream() const { return m_upstream; }

private:
    void Flush() {
        if (m_done || !m_latest) return;
        T value = std::move(*m_latest);
        m_latest.reset();
        m_down->OnNext(value);
    }

    ObserverPtr<T> m_down;
    FrameLoop* m_loop;
    double m_seconds;
    std::optional<T> m_latest;
    SerialDisposable m_upstream;
    SerialDisposable m_pending;
    bool m_done = false;
};

template <class T>
using ThrottleObserver = StateObserver<T, ThrottleState<T>>;

// Passes a value on, then none for the given game time.
template <class T>
class ThrottleFirstObserver final : public Forwarder<T, T> {
public:
    ThrottleFirstObserver(ObserverPtr<T> down, FrameLoop& loop, double seconds)
        : Forwarder<T, T>(std::move(down)), m_loop(&loop), m_seconds(seconds) {}
    void OnNext(const T& value) override {
        const double now = m_loop->Time();
        if (m_open && now < m_openAt) return;
        m_open = true;
        m_openAt = now + m_seconds;
        this->m_down->OnNext(value);
    }

private:
    FrameLoop* m_loop;
    double m_seconds;
    double m_openAt = 0.0;
    bool m_open = false;
};

// ---- ObserveOnMainThread ---------------------------------------------------------------------

// Hands every event to the loop's thread-safe queue; it is delivered at the next Advance, in
// order. The source may publish on any thread; subscribing and disposing stay on the main one.
template <class T>
class ObserveOnState : public std::enable_shared_from_this<ObserveOnState<T>> {
public:
    ObserveOnState(ObserverPtr<T> down, FrameLoop& loop) : m_down(std::move(down)), m_loop(&loop) {}

    void Next(const T& value) {
        m_loop->Post([self = this->shared_from_this(), value] {
            if (!self->m_done) self->m_down->OnNext(value);
        });
    }
    void Error(std::exception_ptr error) {
        m_loop->Post([self = this->shared_from_this(), error] {
            if (self->m_done) return;
            self->m_done = true;
            self->m_down->OnError(error);
        });
    }
    void Completed() {
        m_loop->Post([self = this->shared_from_this()] {
            if (self->m_done) return;
            self->m_done = true;
            self->m_down->OnCompleted();
        });
    }
    void DisposeAll() {
        m_done = true;
        m_upstream.Dispose();
    }
    [[nodiscard]] const SerialDisposable& Upstream() const { return m_upstream; }

private:
    ObserverPtr<T> m_down;
    FrameLoop* m_loop;
    SerialDisposable m_upstream;
    bool m_done = false;  // read and written on the main thread only
};

template <class T>
using ObserveOnObserver = StateObserver<T, ObserveOnState<T>>;

}  // namespace delve::rx::detail
