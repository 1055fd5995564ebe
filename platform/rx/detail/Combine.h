#pragma once
// The state behind the operators that listen to several streams at once: Merge, Switch and
// CombineLatest. The state is held by the observers it gives its sources and by the handle given
// downstream; it holds its sources' subscriptions, which hold the sources only weakly.

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/rx/ObservableSource.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/detail/StateObserver.h"

namespace delve::rx::detail {

// ---- Merge -----------------------------------------------------------------------------------

template <class T>
class MergeState {
public:
    MergeState(ObserverPtr<T> down, std::size_t sources)
        : m_down(std::move(down)), m_slots(sources) {}

    void Next(const T& value) {
        if (!m_done) m_down->OnNext(value);
    }
    void Error(std::exception_ptr error) {
        if (m_done) return;
        m_done = true;
        DisposeAll();
        m_down->OnError(error);
    }
    void Completed() {
        if (m_done) return;
        if (++m_completed < m_slots.size()) return;
        m_done = true;
        DisposeAll();
        m_down->OnCompleted();
    }
    void DisposeAll() {
        m_done = true;
        for (auto& slot : m_slots) slot.Dispose();
    }
    [[nodiscard]] const SerialDisposable& Slot(std::size_t i) const { return m_slots[i]; }

private:
    ObserverPtr<T> m_down;
    std::vector<SerialDisposable> m_slots;
    std::size_t m_completed = 0;
    bool m_done = false;
};

template <class T>
using MergeObserver = StateObserver<T, MergeState<T>>;

template <class T>
Disposable SubscribeMerge(const std::vector<Observable<T>>& sources, ObserverPtr<T> down) {
    if (sources.empty()) {
        Guarded([&] { down->OnCompleted(); });
        return {};
    }
    auto state = std::make_shared<MergeState<T>>(std::move(down), sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        state->Slot(i).Set(sources[i].Subscribe(std::make_shared<MergeObserver<T>>(state)));
    }
    return WeakHandle(state);
}

// ---- Switch ----------------------------------------------------------------------------------

// Follows the latest inner stream only: a new inner stream ends the subscription to the one
// before it, and values of an old inner stream are never passed on.
template <class U>
class SwitchState : public std::enable_shared_from_this<SwitchState<U>> {
public:
    explicit SwitchState(ObserverPtr<U> down) : m_down(std::move(down)) {}

    void NewInner(const Observable<U>& inner);

    void InnerNext(std::uint64_t generation, const U& value) {
        if (!m_done && generation == m_generation) m_down->OnNext(value);
    }
    void InnerError(std::uint64_t generation, std::exception_ptr error) {
        if (generation == m_generation) Error(error);
    }
    void InnerCompleted(std::uint64_t generation) {
        if (m_done || generation != m_generation) return;
        m_innerActive = false;
        if (m_outerDone) Finish();
    }
    void OuterCompleted() {
        if (m_done) return;
        m_outerDone = true;
        if (!m_innerActive) Finish();
    }
    void Error(std::exception_ptr error) {
        if (m_done) return;
        DisposeAll();
        m_down->OnError(error);
    }
    void DisposeAll() {
        m_done = true;
        m_outer.Dispose();
        m_inner.Dispose();
    }
    [[nodiscard]] const SerialDisposable& Outer() const { return m_outer; }

private:
    void Finish() {
        DisposeAll();
        m_down->OnCompleted();
    }

    ObserverPtr<U> m_down;
    SerialDisposable m_outer;
    SerialDisposable m_inner;
    std::uint64_t m_generation = 0;
    bool m_innerActive = false;
    bool m_outerDone = false;
    bool m_done = false;
};

template <class U>
class SwitchInnerObserver final : public Observer<U> {
public:
    SwitchInnerObserver(std::shared_ptr<SwitchState<U>> state, std::uint64_t generation)
        : m_state(std::move(state)), m_generation(generation) {}
    void OnNext(const U& value) override { m_state->InnerNext(m_generation, value); }
    void OnError(std::exception_ptr error) override { m_state->InnerError(m_generation, error); }
    void OnCompleted() override { m_state->InnerCompleted(m_generation); }

private:
    std::shared_ptr<SwitchState<U>> m_state;
    std::uint64_t m_generation;
};

template <class U>
void SwitchState<U>::NewInner(const Observable<U>& inner) {
    if (m_done) return;
    const std::uint64_t generation = ++m_generation;
    m_inner.Set(Disposable());  // the old inner stream is left before the new one is joined
    m_innerActive = true;
    Disposable subscription = inner.Subscribe(
        std::make_shared<SwitchInnerObserver<U>>(this->shared_from_this(), generation));
    if (generation == m_generation) {
        m_inner.Set(subscription);
    } else {
        subscription.Dispose();  // a newer inner stream arrived while this one was joined
    }
}

template <class T, class U>
class SwitchOuterObserver final : public Observer<T> {
public:
    explicit SwitchOuterObserver(std::shared_ptr<SwitchState<U>> state)
        : m_state(std::move(state)) {}
    void OnNext(const T& inner) override { m_state->NewInner(Observable<U>(inner)); }
    void OnError(std::exception_ptr error) override { m_state->Error(error); }
    void OnCompleted() override { m_state->OuterCompleted(); }

private:
    std::shared_ptr<SwitchState<U>> m_state;
};

// ---- CombineLatest ---------------------------------------------------------------------------

// Publishes nothing until every source has published once, then the combination of the latest
// values on every value of any source. Ends when every source has ended, or as soon as one ends
// without ever having published (nothing could be combined any more).
template <class R, class F, class... Ts>
class CombineLatestState {
public:
    static constexpr std::size_t N = sizeof...(Ts);

    CombineLatestState(ObserverPtr<R> down, F f) : m_down(std::move(down)), m_f(std::move(f)) {}

    template <std::size_t I>
    void Next(const std::tuple_element_t<I, std::tuple<Ts...>>& value) {
        if (m_done) return;
        auto& slot = std::get<I>(m_values);
        if (!slot) ++m_have;
        slot.emplace(value);
        if (m_have < N) return;
        Guarded([&] {
            m_down->OnNext(
                std::apply([&](const auto&... latest) -> R { return std::invoke(m_f, *latest...); },
                           m_values));
        });
    }
    template <std::size_t I>
    void Completed() {
        if (m_done) return;
        if (++m_completed < N && std::get<I>(m_values)) return;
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
        for (auto& slot : m_slots) slot.Dispose();
    }
    [[nodiscard]] const SerialDisposable& Slot(std::size_t i) const { return m_slots[i]; }

private:
    ObserverPtr<R> m_down;
    F m_f;
    std::tuple<std::optional<Ts>...> m_values;
    std::array<SerialDisposable, N> m_slots;
    std::size_t m_have = 0;
    std::size_t m_completed = 0;
    bool m_done = false;
};

template <std::size_t I, class State, class T>
class CombineLatestObserver final : public Observer<T> {
public:
    explicit CombineLatestObserver(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    void OnNext(const T& value) override { m_state->template Next<I>(value); }
    void OnError(std::exception_ptr error) override { m_state->Error(error); }
    void OnCompleted() override { m_state->template Completed<I>(); }

private:
    std::shared_ptr<State> m_state;
};

template <class R, class F, class... Ts>
Observable<R> CombineLatestWith(F f, Observable<Ts>... sources) {
    using State = CombineLatestState<R, F, Ts...>;
    return Observable<R>::Create(
        [f = std::move(f),
         sources = std::make_tuple(std::move(sources)...)](ObserverPtr<R> down) -> Disposable {
            auto state = std::make_shared<State>(std::move(down), f);
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                (state->Slot(I).Set(std::get<I>(sources).Subscribe(
                     std::make_shared<CombineLatestObserver<I, State, Ts>>(state))),
                 ...);
            }
            (std::index_sequence_for<Ts...>{});
            return WeakHandle(state);
        });
}

// The same over a list of streams of one type, publishing the latest values in list order.
template <class T>
class CombineListState {
public:
    CombineListState(ObserverPtr<std::vector<T>> down, std::size_t sources)
        : m_down(std::move(down)), m_values(sources), m_slots(sources) {}

    void Next(std::size_t i, const T& value) {
        if (m_done) return;
        if (!m_values[i]) ++m_have;
        m_values[i].emplace(value);
        if (m_have < m_values.size()) return;
        if (m_delivering) {
            // A value that arrives while the latest ones are being handed on (downstream set
            // a source) gets a list of its own: the one being handed on must not change.
            std::vector<T> latest;
            latest.reserve(m_values.size());
            for (const auto& v : m_values) latest.push_back(*v);
            m_down->OnNext(latest);
            return;
        }
        // The list handed on is kept between values, so that handing on allocates nothing.
        m_latest.clear();
        for (const auto& v : m_values) m_latest.push_back(*v);
        m_delivering = true;
        try {
            m_down->OnNext(m_latest);
        } catch (...) {
            m_delivering = false;
            throw;
        }
        m_delivering = false;
    }
    void Completed(std::size_t i) {
        if (m_done) return;
        if (++m_completed < m_values.size() && m_values[i]) return;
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
        for (auto& slot : m_slots) slot.Dispose();
    }
    [[nodiscard]] const SerialDisposable& Slot(std::size_t i) const { return m_slots[i]; }

private:
    ObserverPtr<std::vector<T>> m_down;
    std::vector<std::optional<T>> m_values;
    std::vector<T> m_latest;  // what is being (or was last) handed on
    bool m_delivering = false;
    std::vector<SerialDisposable> m_slots;
    std::size_t m_have = 0;
    std::size_t m_completed = 0;
    bool m_done = false;
};

template <class T>
class CombineListObserver final : public Observer<T> {
public:
    CombineListObserver(std::shared_ptr<CombineListState<T>> state, std::size_t index)
        : m_state(std::move(state)), m_index(index) {}
    void OnNext(const T& value) override { m_state->Next(m_index, value); }
    void OnError(std::exception_ptr error) override { m_state->Error(error); }
    void OnCompleted() override { m_state->Completed(m_index); }

private:
    std::shared_ptr<CombineListState<T>> m_state;
    std::size_t m_index;
};

}  // namespace delve::rx::detail
