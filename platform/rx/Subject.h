#pragma once
// A stream the owner publishes on by hand. Values go to the subscribers present at the time, in
// subscription order; nothing is replayed to a later subscriber. After OnError or OnCompleted it
// publishes nothing more, and a later subscriber gets that end at once. Copies share the subject;
// hand out an Observable (AsObservable) to let others only listen.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "platform/rx/Observable.h"
#include "platform/rx/detail/ObserverList.h"

namespace delve::rx {

namespace detail {

template <class T>
class SubjectState final : public ObservableSource<T>,
                           public std::enable_shared_from_this<SubjectState<T>> {
public:
    Disposable Subscribe(ObserverPtr<T> observer) override {
        if (m_ended) {
            if (m_disposed) return {};
            Guarded([&] {
                if (m_error) {
                    observer->OnError(m_error);
                } else {
                    observer->OnCompleted();
                }
            });
            return {};
        }
        return MakeListSubscription(this->weak_from_this(), m_list.Add(std::move(observer)));
    }
    void RemoveObserver(std::uint64_t id) { m_list.Remove(id); }

    void Next(const T& value) {
        if (!m_ended) m_list.Next(value);
    }
    void End(std::exception_ptr error) {
        if (m_ended) return;
        m_ended = true;
        m_error = error;
        if (error) {
            m_list.Error(error);
        } else {
            m_list.Completed();
        }
    }
    void Dispose() {
        m_ended = true;
        m_disposed = true;
        m_list.Clear();
    }
    [[nodiscard]] std::size_t Count() const { return m_list.Count(); }

private:
    ObserverList<T> m_list;
    bool m_ended = false;
    bool m_disposed = false;
    std::exception_ptr m_error;
};

}  // namespace detail

template <class T>
class Subject : public Observable<T> {
public:
    Subject() : Subject(std::make_shared<detail::SubjectState<T>>()) {}

    void OnNext(const T& value) {
        auto state = m_state;  // a subscriber may drop this handle while it runs
        state->Next(value);
    }
    void OnNext() requires std::same_as<T, Unit> { OnNext(Unit{}); }
    void OnError(std::exception_ptr error) {
        auto state = m_state;
        state->End(error);
    }
    void OnCompleted() {
        auto state = m_state;
        state->End(nullptr);
    }
    // Lets every subscriber go without telling it; the subject publishes nothing more.
    void Dispose() {
        auto state = m_state;
        state->Dispose();
    }

    [[nodiscard]] bool HasObservers() const { return m_state->Count() > 0; }
    [[nodiscard]] std::size_t ObserverCount() const { return m_state->Count(); }

private:
    explicit Subject(std::shared_ptr<detail::SubjectState<T>> state)
        : Observable<T>(state), m_state(std::move(state)) {}

    std::shared_ptr<detail::SubjectState<T>> m_state;
};

}  // namespace delve::rx
