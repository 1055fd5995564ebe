#pragma once
// Observers behind the value operators of Observable (Select, Where, Take, ...). Each forwards
// to the observer downstream; a function given to an operator that throws is logged and the value
// is dropped, so the stream goes on.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/rx/ObservableSource.h"
#include "platform/rx/Pair.h"
#include "platform/rx/SerialDisposable.h"

namespace delve::rx::detail {

template <class T, class F>
class FunctionSource final : public ObservableSource<T> {
public:
    explicit FunctionSource(F subscribe) : m_subscribe(std::move(subscribe)) {}
    Disposable Subscribe(ObserverPtr<T> observer) override {
        return m_subscribe(std::move(observer));
    }

private:
    F m_subscribe;
};

// The handle given downstream for an operator's state. It holds the state weakly: the state is
// kept alive by what can still deliver to it (its sources, its waiting timers), and a strong
// link from the handle would close a loop whenever the handle sits in another operator's state.
template <class State>
Disposable WeakHandle(const std::shared_ptr<State>& state) {
    return Disposable::Create([weak = std::weak_ptr<State>(state)] {
        if (auto s = weak.lock()) s->DisposeAll();
    });
}

template <class In, class Out>
class Forwarder : public Observer<In> {
public:
    explicit Forwarder(ObserverPtr<Out> down) : m_down(std::move(down)) {}
    void OnError(std::exception_ptr error) override { m_down->OnError(error); }
    void OnCompleted() override { m_down->OnCompleted(); }

protected:
    ObserverPtr<Out> m_down;
};

template <class T, class R, class F>
class SelectObserver final : public Forwarder<T, R> {
public:
    SelectObserver(ObserverPtr<R> down, F f)
        : Forwarder<T, R>(std::move(down)), m_f(std::move(f)) {}
    void OnNext(const T& value) override {
        Guarded([&] { this->m_down->OnNext(std::invoke(m_f, value)); });
    }

private:
    F m_f;
};

template <class T, class F>
class WhereObserver final : public Forwarder<T, T> {
public:
    WhereObserver(ObserverPtr<T> down, F f) : Forwarder<T, T>(std::move(down)), m_f(std::move(f)) {}
    void OnNext(const T& value) override {
        Guarded([&] {
            if (std::invoke(m_f, value)) this->m_down->OnNext(value);
        });
    }

private:
    F m_f;
};

template <class T>
class SkipObserver final : public Forwarder<T, T> {
public:
    SkipObserver(ObserverPtr<T> down, std::int64_t count)
        : Forwarder<T, T>(std::move(down)), m_left(count) {}
    void OnNext(const T& value) override {
        if (m_left > 0) {
            --m_left;
            return;
        }
        this->m_down->OnNext(value);
    }

private:
    std::int64_t m_left;
};

// Ends itself (and its upstream subscription) after `count` values. The upstream slot may be
// filled after the end already came (a source that replays on subscription); it is then
// disposed at once.
template <class T>
class TakeObserver final : public Observer<T> {
public:
    TakeObserver(ObserverPtr<T> down, std::int64_t count, bool errorWhenEmpty)
        : m_down(std::move(down)), m_left(count), m_errorWhenEmpty(errorWhenEmpty) {}

    void OnNext(const T& value) override {
        if (m_done) return;
        const bool last = --m_left <= 0;
        if (last) m_done = true;
        m_down->OnNext(value);
        if (last) {
            m_upstream.Dispose();
            m_down->OnCompleted();
        }
    }
    void OnError(std::exception_ptr error) override {
        if (m_done) return;
        m_done = true;
        m_down->OnError(error);
    }
    void OnCompleted() override {
        if (m_done) return;
        m_done = true;
        if (m_errorWhenEmpty) {
            m_down->OnError(
                std::make_exception_ptr(std::runtime_error("the stream ended without a value")));
        } else {
            m_down->OnCompleted();
        }
    }
    [[nodiscard]] const SerialDisposable& Upstream() const { return m_upstream; }

private:
    ObserverPtr<T> m_down;
    std::int64_t m_left;
    bool m_errorWhenEmpty;
    bool m_done = false;
    SerialDisposable m_upstream;
};

template <class T, class Eq>
class DistinctObserver final : public Forwarder<T, T> {
public:
    DistinctObserver(ObserverPtr<T> down, Eq eq)
        : Forwarder<T, T>(std::move(down)), m_eq(std::move(eq)) {}
    void OnNext(const T& value) override {
        Guarded([&] {
            if (m_last && std::invoke(m_eq, *m_last, value)) return;
            m_last.emplace(value);
            this->m_down->OnNext(value);
        });
    }

private:
    Eq m_eq;
    std::optional<T> m_last;
};

template <class T>
class PairwiseObserver final : public Forwarder<T, Pair<T>> {
public:
    using Forwarder<T, Pair<T>>::Forwarder;
    void OnNext(const T& value) override {
        if (!m_previous) {
            m_previous.emplace(value);
            return;
        }
        Pair<T> pair{*m_previous, value};
        *m_previous = value;
        this->m_down->OnNext(pair);
    }

private:
    std::optional<T> m_previous;
};

// The equality the change-only operators use: operator== where the type has one, otherwise no
// two values are taken as equal (every value counts as a change).
struct DefaultEquality {
    template <class T>
    bool operator()(const T& a, const T& b) const {
        if constexpr (std::equality_comparable<T>) {
            return a == b;
        } else {
            return false;
        }
    }
};

}  // namespace delve::rx::detail
