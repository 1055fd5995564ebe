#pragma once
// What a stream delivers to: values, then at most one end (an error or completion). Subscribers
// normally pass functions to Observable::Subscribe; operators implement Observer directly.

#include <concepts>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace delve::rx {

template <class T>
class Observer {
public:
    Observer() = default;
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;
    virtual ~Observer() = default;

    virtual void OnNext(const T& value) = 0;
    virtual void OnError(std::exception_ptr error) = 0;
    virtual void OnCompleted() = 0;
};

template <class T>
using ObserverPtr = std::shared_ptr<Observer<T>>;

namespace detail {

// Logs an exception that escaped a subscriber (or a function given to an operator); the stream
// goes on for everyone else.
void LogSubscriberThrew(std::exception_ptr error) noexcept;
// Logs an error that reached a subscriber that gave no error handler.
void LogUnhandledError(std::exception_ptr error) noexcept;

// Runs `f`, logging anything it throws.
template <class F>
void Guarded(F&& f) noexcept {
    try {
        std::forward<F>(f)();
    } catch (...) {
        LogSubscriberThrew(std::current_exception());
    }
}

// Calls a value handler that may or may not take the value.
template <class T, class F>
void CallWithValue(F& f, const T& value) {
    if constexpr (std::invocable<F&, const T&>) {
        f(value);
    } else {
        f();
    }
}

struct NoErrorHandler {
    void operator()(std::exception_ptr error) const { LogUnhandledError(error); }
};
struct NoCompletedHandler {
    void operator()() const {}
};

// The observer behind Subscribe(functions): every call into the caller's functions is guarded,
// and nothing is delivered after the end.
template <class T, class FNext, class FError, class FCompleted>
class FunctionObserver final : public Observer<T> {
public:
    FunctionObserver(FNext onNext, FError onError, FCompleted onCompleted)
        : m_onNext(std::move(onNext)),
          m_onError(std::move(onError)),
          m_onCompleted(std::move(onCompleted)) {}

    void OnNext(const T& value) override {
        if (m_done) return;
        Guarded([&] { CallWithValue(m_onNext, value); });
    }
    void OnError(std::exception_ptr error) override {
        if (m_done) return;
        m_done = true;
        Guarded([&] { m_onError(error); });
    }
    void OnCompleted() override {
        if (m_done) return;
        m_done = true;
        Guarded([&] { m_onCompleted(); });
    }

private:
    FNext m_onNext;
    FError m_onError;
    FCompleted m_onCompleted;
    bool m_done = false;
};

}  // namespace detail

// A value handler for a stream of T: takes the value, or takes nothing.
template <class F, class T>
concept ValueHandler = std::invocable < std::decay_t<F>
&, const T& > || std::invocable<std::decay_t<F>&>;
template <class F>
concept ErrorHandler = std::invocable < std::decay_t<F>
&, std::exception_ptr > ;
template <class F>
concept CompletedHandler = std::invocable < std::decay_t<F>
& > ;

}  // namespace delve::rx
