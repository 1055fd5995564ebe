#pragma once
// A stream of values of T. Observables are cheap handles: copies share the source. Subscribing
// returns a Disposable that ends the subscription; a subscription also ends when its source goes
// away. Everything is synchronous and runs on the main thread: a source calls its subscribers in
// subscription order before it returns. Time-based operators run on a FrameLoop (the main one
// unless another is given). A function given to Subscribe or to an operator that throws is logged
// with Log::Error; the stream goes on. An error that reaches a subscriber without an error
// handler is logged too.
//
// A default-constructed Observable never publishes.

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/rx/FrameLoop.h"
#include "platform/rx/ObservableSource.h"
#include "platform/rx/Observer.h"
#include "platform/rx/Pair.h"
#include "platform/rx/PublishMode.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Unit.h"
#include "platform/rx/detail/Combine.h"
#include "platform/rx/detail/Operators.h"
#include "platform/rx/detail/TimeOperators.h"

namespace delve::rx {

template <class T>
class ReadOnlyReactiveProperty;

// Any stream type: Observable<T> and what derives from it (Subject, properties).
template <class S>
concept ObservableLike = requires {
    typename std::remove_cvref_t<S>::ValueType;
}
&&std::derived_from<std::remove_cvref_t<S>, Observable<typename std::remove_cvref_t<S>::ValueType>>;

template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources);

template <class T>
class Observable {
public:
    using ValueType = T;

    Observable() = default;
    explicit Observable(std::shared_ptr<ObservableSource<T>> source)
        : m_source(std::move(source)) {}

    // A stream whose subscription runs `subscribe(observer)`, which returns what ends it.
    template <class F>
    requires std::is_invocable_r_v < Disposable, std::decay_t<F>
    &, ObserverPtr < T >> static Observable Create(F&& subscribe) {
        return Observable(std::make_shared<detail::FunctionSource<T, std::decay_t<F>>>(
            std::forward<F>(subscribe)));
    }
    // One value, then completion, on subscription.
    static Observable Return(T value) {
        return Create([value = std::move(value)](ObserverPtr<T> down) {
            detail::Guarded([&] { down->OnNext(value); });
            detail::Guarded([&] { down->OnCompleted(); });
            return Disposable();
        });
    }
    // Completion on subscription.
    static Observable Empty() {
        return Create([](ObserverPtr<T> down) {
            detail::Guarded([&] { down->OnCompleted(); });
            return Disposable();
        });
    }
    static Observable Never() { return Observable(); }
    static Observable Throw(std::exception_ptr error) {
        return Create([error](ObserverPtr<T> down) {
            detail::Guarded([&] { down->OnError(error); });
            return Disposable();
        });
    }

    // ---- Subscribing ----

    Disposable Subscribe(ObserverPtr<T> observer) const {
        if (!m_source || !observer) return {};
        auto source = m_source;  // the subscriber may drop this handle while it runs
        return source->Subscribe(std::move(observer));
    }
    // `onNext` takes the value or nothing.
    template <class FNext>
    requires ValueHandler<FNext, T> Disposable Subscribe(FNext&& onNext)
    const {
        return Subscribe(std::forward<FNext>(onNext), detail::NoErrorHandler{},
                         detail::NoCompletedHandler{});
    }
    template <class FNext, class FError>
    requires ValueHandler<FNext, T> && ErrorHandler<FError> Disposable Subscribe(FNext&& onNext,
                                                                                 FError&& onError)
    const {
        return Subscribe(std::forward<FNext>(onNext), std::forward<FError>(onError),
                         detail::NoCompletedHandler{});
    }
    template <class FNext, class FError, class FCompleted>
    requires ValueHandler<FNext, T> && ErrorHandler<FError> && CompletedHandler<FCompleted>
        Disposable Subscribe(FNext&& onNext, FError&& onError, FCompleted&& onCompleted)
    const {
        using Impl = detail::FunctionObserver<T, std::decay_t<FNext>, std::decay_t<FError>,
                                              std::decay_t<FCompleted>>;
        return Subscribe(ObserverPtr<T>(
            std::make_shared<Impl>(std::forward<FNext>(onNext), std::forward<FError>(onError),
                                   std::forward<FCompleted>(onCompleted))));
    }

    // This stream as a plain Observable (for a subject or a property: without its other calls).
    [[nodiscard]] Observable AsObservable() const { return Observable(m_source); }

    // ---- Operators ----

    // Each value mapped by `f`.
    template <class F>
    [[nodiscard]] auto Select(F f) const {
        using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
        return Observable<R>::Create([source = *this, f = std::move(f)](ObserverPtr<R> down) {
            return source.Subscribe(
                std::make_shared<detail::SelectObserver<T, R, F>>(std::move(down), f));
        });
    }
    // The values for which `predicate` holds.
    template <class F>
    [[nodiscard]] Observable Where(F predicate) const {
        return Create([source = *this, predicate = std::move(predicate)](ObserverPtr<T> down) {
            return source.Subscribe(
                std::make_shared<detail::WhereObserver<T, F>>(std::move(down), predicate));
        });
    }
    // The first value, then completion. A stream that completes without a value ends in an error.
    [[nodiscard]] Observable First() const { return TakeImpl(1, true); }
    template <class F>
    [[nodiscard]] Observable First(F predicate) const {
        return Where(std::move(predicate)).First();
    }
    // All but the first `count` values.
    [[nodiscard]] Observable Skip(std::int64_t count) const {
        if (count <= 0) return *this;
        return Create([source = *this, count](ObserverPtr<T> down) {
            return source.Subscribe(
                std::make_shared<detail::SkipObserver<T>>(std::move(down), count));
        });
    }
    // The first `count` values, then completion (at once for a count of 0 or less).
    [[nodiscard]] Observable Take(std::int64_t count) const { return TakeImpl(count, false); }
    // `value` on subscription, then the stream.
    [[nodiscard]] Observable StartWith(T value) const {
        return Create([source = *this, value = std::move(value)](ObserverPtr<T> down) {
            detail::Guarded([&] { down->OnNext(value); });
            return source.Subscribe(std::move(down));
        });
    }
    // Drops each value equal to the one before it (operator==, or the given equality).
    [[nodiscard]] Observable DistinctUntilChanged() const {
        static_assert(std::equality_comparable<T>,
                      "DistinctUntilChanged needs operator== or an equality");
        return DistinctUntilChanged(std::equal_to<T>{});
    }
    template <class Eq>
    [[nodiscard]] Observable DistinctUntilChanged(Eq equal) const {
        return Create([source = *this, equal = std::move(equal)](ObserverPtr<T> down) {
            return source.Subscribe(
                std::make_shared<detail::DistinctObserver<T, Eq>>(std::move(down), equal));
        });
    }
    // Each value with the one before it, from the second value on.
    [[nodiscard]] Observable<Pair<T>> Pairwise() const {
        return Observable<Pair<T>>::Create([source = *this](ObserverPtr<Pair<T>> down) {
            return source.Subscribe(std::make_shared<detail::PairwiseObserver<T>>(std::move(down)));
        });
    }
    // The values of this stream and the others as they come; completes when all have completed.
    template <class... Others>
    requires(std::convertible_to<const Others&, Observable<T>>&&...) [[nodiscard]] Observable
        Merge(const Others&... others) const {
        return rx::Merge(std::vector<Observable<T>>{*this, Observable<T>(others)...});
    }
    // For a stream of streams: the values of the latest inner stream only.
    [[nodiscard]] auto Switch() const requires ObservableLike<T> {
        using U = typename T::ValueType;
        return Observable<U>::Create([source = *this](ObserverPtr<U> down) {
            auto state = std::make_shared<detail::SwitchState<U>>(std::move(down));
            state->Outer().Set(
                source.Subscribe(std::make_shared<detail::SwitchOuterObserver<T, U>>(state)));
            return detail::WeakHandle(state);
        });
    }
    // Each value and the completion `seconds` of game time later; errors at once.
    [[nodiscard]] Observable Delay(double seconds, FrameLoop& loop = FrameLoop::Main()) const {
        return DelayImpl(detail::SanitiseDelay(seconds), 0, loop);
    }
    // Each value and the completion `frames` Advances later (at once for 0 or less).
    [[nodiscard]] Observable DelayFrame(std::int64_t frames,
                                        FrameLoop& loop = FrameLoop::Main()) const {
        if (frames <= 0) return *this;
        return DelayImpl(0.0, frames, loop);
    }
    // The latest value once `seconds` of game time have passed without another.
    [[nodiscard]] Observable Throttle(double seconds, FrameLoop& loop = FrameLoop::Main()) const {
        return Create([source = *this, seconds = detail::SanitiseDelay(seconds),
                       &loop](ObserverPtr<T> down) {
            auto state = std::make_shared<detail::ThrottleState<T>>(std::move(down), loop, seconds);
            state->Upstream().Set(
                source.Subscribe(std::make_shared<detail::ThrottleObserver<T>>(state)));
            return detail::WeakHandle(state);
        });
    }
    // A value, then none until `seconds` of game time have passed.
    [[nodiscard]] Observable ThrottleFirst(double seconds,
                                           FrameLoop& loop = FrameLoop::Main()) const {
        return Create(
            [source = *this, seconds = detail::SanitiseDelay(seconds), &loop](ObserverPtr<T> down) {
                return source.Subscribe(std::make_shared<detail::ThrottleFirstObserver<T>>(
                    std::move(down), loop, seconds));
            });
    }
    // Delivers on the loop's thread at its next Advance; the source may publish on any thread.
    [[nodiscard]] Observable ObserveOnMainThread(FrameLoop& loop = FrameLoop::Main()) const {
        return Create([source = *this, &loop](ObserverPtr<T> down) {
            auto state = std::make_shared<detail::ObserveOnState<T>>(std::move(down), loop);
            state->Upstream().Set(
                source.Subscribe(std::make_shared<detail::ObserveOnObserver<T>>(state)));
            return detail::WeakHandle(state);
        });
    }
    // Each value as a Unit.
    [[nodiscard]] Observable<Unit> AsUnit() const {
        return Select([](const T&) { return Unit{}; });
    }

    // A property that follows this stream: without a value until the first one, or starting
    // from `initial`. Dispose the property (or tie it to an owner) to stop following.
    [[nodiscard]] ReadOnlyReactiveProperty<T> ToReadOnlyReactiveProperty(
        PublishMode mode = PublishMode::OnChange) const;
    [[nodiscard]] ReadOnlyReactiveProperty<T> ToReadOnlyReactiveProperty(
        T initial, PublishMode mode = PublishMode::OnChange) const;

private:
    [[nodiscard]] Observable TakeImpl(std::int64_t count, bool errorWhenEmpty) const {
        return Create([source = *this, count, errorWhenEmpty](ObserverPtr<T> down) -> Disposable {
            if (count <= 0) {
                detail::Guarded([&] { down->OnCompleted(); });
                return {};
            }
            auto observer =
                std::make_shared<detail::TakeObserver<T>>(std::move(down), count, errorWhenEmpty);
            SerialDisposable upstream = observer->Upstream();
            upstream.Set(source.Subscribe(observer));
            return upstream;
        });
    }
    [[nodiscard]] Observable DelayImpl(double seconds, std::int64_t frames, FrameLoop& loop) const {
        return Create([source = *this, seconds, frames, &loop](ObserverPtr<T> down) {
            auto state =
                std::make_shared<detail::DelayState<T>>(std::move(down), loop, seconds, frames);
            state->Upstream().Set(
                source.Subscribe(std::make_shared<detail::DelayObserver<T>>(state)));
            return detail::WeakHandle(state);
        });
    }

    std::shared_ptr<ObservableSource<T>> m_source;
};

// ---- Free operators ----

// The values of all the streams as they come; completes when all have completed (at once for
// an empty list).
template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
    return Observable<T>::Create([sources = std::move(sources)](ObserverPtr<T> down) {
        return detail::SubscribeMerge(sources, std::move(down));
    });
}

namespace detail {
template <class S>
auto ToObservable(const S& source) {
    return Observable<typename S::ValueType>(source);
}
struct MakeTuple {
    template <class... Ts>
    std::tuple<Ts...> operator()(const Ts&... values) const {
        return std::tuple<Ts...>(values...);
    }
};
}  // namespace detail

// CombineLatest(a, b, ..., f): f(latest of a, latest of b, ...) once every stream has published,
// then again on every value of any of them (not only on changes). Without f the latest values
// come as a std::tuple. Completes when all streams have completed, or when one completes without
// ever having published.
template <class... Args>
requires(sizeof...(Args) >= 2) auto CombineLatest(const Args&... args) {
    constexpr std::size_t N = sizeof...(Args);
    using Last = std::remove_cvref_t<std::tuple_element_t<N - 1, std::tuple<Args...>>>;
    if constexpr (ObservableLike<Last>) {
        using R = std::tuple<typename Args::ValueType...>;
        return detail::CombineLatestWith<R>(detail::MakeTuple{}, detail::ToObservable(args)...);
    } else {
        auto refs = std::forward_as_tuple(args...);
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            using F = Last;
            using R = std::decay_t<
                std::invoke_result_t<F&, const typename std::remove_cvref_t<std::tuple_element_t<
                                             I, std::tuple<Args...>>>::ValueType&...>>;
            return detail::CombineLatestWith<R>(F(std::get<N - 1>(refs)),
                                                detail::ToObservable(std::get<I>(refs))...);
        }
        (std::make_index_sequence<N - 1>{});
    }
}

// The latest values of a list of streams, in list order, once every stream has published and
// on every value after. An empty list publishes one empty list, then completes.
template <class T>
Observable<std::vector<T>> CombineLatest(std::vector<Observable<T>> sources) {
    return Observable<std::vector<T>>::Create([sources = std::move(sources)](
                                                  ObserverPtr<std::vector<T>> down) {
        if (sources.empty()) {
            detail::Guarded([&] { down->OnNext(std::vector<T>{}); });
            detail::Guarded([&] { down->OnCompleted(); });
            return Disposable();
        }
        auto state = std::make_shared<detail::CombineListState<T>>(std::move(down), sources.size());
        for (std::size_t i = 0; i < sources.size(); ++i) {
            state->Slot(i).Set(
                sources[i].Subscribe(std::make_shared<detail::CombineListObserver<T>>(state, i)));
        }
        return detail::WeakHandle(state);
    });
}

// 0 once `dueSeconds` of game time after subscription, then completion.
inline Observable<std::int64_t> Timer(double dueSeconds, FrameLoop& loop = FrameLoop::Main()) {
    return Observable<std::int64_t>::Create(
        [due = detail::SanitiseDelay(dueSeconds), &loop](ObserverPtr<std::int64_t> down) {
            auto state = std::make_shared<detail::TimerState>(std::move(down), loop, false, 0.0);
            state->Start(loop.Time() + due);
            return detail::WeakHandle(state);
        });
}
// 0 at `dueSeconds` of game time after subscription, then 1, 2, ... every `periodSeconds`
// (at most one per Advance; a period of 0 or less gives one on every Advance).
inline Observable<std::int64_t> Timer(double dueSeconds, double periodSeconds,
                                      FrameLoop& loop = FrameLoop::Main()) {
    return Observable<std::int64_t>::Create([due = detail::SanitiseDelay(dueSeconds), periodSeconds,
                                             &loop](ObserverPtr<std::int64_t> down) {
        auto state =
            std::make_shared<detail::TimerState>(std::move(down), loop, true, periodSeconds);
        state->Start(loop.Time() + due);
        return detail::WeakHandle(state);
    });
}
// 0, 1, 2, ... every `periodSeconds` of game time, the first one period after subscription.
inline Observable<std::int64_t> Interval(double periodSeconds,
                                         FrameLoop& loop = FrameLoop::Main()) {
    return Timer(periodSeconds, periodSeconds, loop);
}
// One Unit at the next Advance, then completion.
inline Observable<Unit> NextFrame(FrameLoop& loop = FrameLoop::Main()) {
    return Observable<Unit>::Return(Unit{}).DelayFrame(1, loop);
}

}  // namespace delve::rx

#include "platform/rx/ReadOnlyReactiveProperty.h"
