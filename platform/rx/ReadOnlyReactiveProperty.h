#pragma once
// A value that can be watched: a new subscriber gets the current value at once, then every later
// one. A read-only view of a ReactiveProperty shares its state; a property made from a stream
// (Observable::ToReadOnlyReactiveProperty) follows that stream until it is disposed, publishing
// only changes or every value it receives (PublishMode); it keeps following while its source
// lives, until it is disposed (tie it to an owner). Copies share the property.
//
// When its source ends (or it is disposed) the property keeps its value, tells its subscribers
// the end and lets them go; a later subscriber gets the value (if any) and the end at once.

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "platform/rx/Observable.h"
#include "platform/rx/detail/ObserverList.h"

namespace delve::rx {

namespace detail {

template <class T>
class PropertyState final : public ObservableSource<T>,
                            public std::enable_shared_from_this<PropertyState<T>> {
public:
    explicit PropertyState(PublishMode mode) : m_mode(mode) {}
    PropertyState(T value, PublishMode mode) : m_value(std::move(value)), m_mode(mode) {}

    Disposable Subscribe(ObserverPtr<T> observer) override {
        if (m_finished) {
            if (m_value) Guarded([&] { observer->OnNext(*m_value); });
            Guarded([&] {
                if (m_error) {
                    observer->OnError(m_error);
                } else {
                    observer->OnCompleted();
                }
            });
            return {};
        }
        const std::uint64_t id = m_list.Add(observer);
        Disposable subscription = MakeListSubscription(this->weak_from_this(), id);
        if (m_value) {
            // A copy: the subscriber may set the property again while it handles this value.
            const T current = *m_value;
            Guarded([&] { observer->OnNext(current); });
        }
        return subscription;
    }
    void RemoveObserver(std::uint64_t id) { m_list.Remove(id); }

    void Set(const T& value, bool force) {
        if (!force && m_value && DefaultEquality{}(*m_value, value)) return;
        if constexpr (std::is_copy_assignable_v<T>) {
            if (m_value) {
                *m_value = value;
            } else {
                m_value.emplace(value);
            }
        } else {
            m_value.emplace(value);
        }
        if (m_finished) return;
        auto self = this->shared_from_this();  // a subscriber may drop the last handle
        const T current = *m_value;
        const std::uint64_t version = ++m_version;
        if (m_mode == PublishMode::EveryValue) {
            m_list.Next(current);
        } else {
            // A subscriber that sets a newer value has already published it to everyone; the
            // rest are not handed this older one after it, so every subscriber ends on the
            // current value.
            m_list.Next(current, [&] { return m_version != version; });
        }
    }
    // A value from the stream the property follows.
    void Receive(const T& value) { Set(value, m_mode == PublishMode::EveryValue); }

    void Finish(std::exception_ptr error) {
        if (m_finished) return;
        m_finished = true;
        m_error = error;
        auto self = this->shared_from_this();
        m_upstream.Dispose();
        if (error) {
            m_list.Error(error);
        } else {
            m_list.Completed();
        }
    }

    [[nodiscard]] const std::optional<T>& Current() const { return m_value; }
    [[nodiscard]] bool Finished() const { return m_finished; }
    [[nodiscard]] std::size_t SubscriberCount() const { return m_list.Count(); }
    [[nodiscard]] const SerialDisposable& Upstream() const { return m_upstream; }

private:
    std::optional<T> m_value;
    PublishMode m_mode;
    ObserverList<T> m_list;
    SerialDisposable m_upstream;
    std::uint64_t m_version = 0;
    bool m_finished = false;
    std::exception_ptr m_error;
};

template <class T>
class PropertyUpstreamObserver final : public Observer<T> {
public:
    explicit PropertyUpstreamObserver(std::shared_ptr<PropertyState<T>> state)
        : m_state(std::move(state)) {}
    void OnNext(const T& value) override { m_state->Receive(value); }
    void OnError(std::exception_ptr error) override { m_state->Finish(error); }
    void OnCompleted() override { m_state->Finish(nullptr); }

private:
    std::shared_ptr<PropertyState<T>> m_state;
};

}  // namespace detail

template <class T>
class ReadOnlyReactiveProperty : public Observable<T> {
public:
    // A property holding T{} that never changes.
    ReadOnlyReactiveProperty() requires std::default_initializable<T>
        : ReadOnlyReactiveProperty(
              std::make_shared<detail::PropertyState<T>>(T{}, PublishMode::OnChange)) {}
    // A property holding `value` that never changes.
    explicit ReadOnlyReactiveProperty(T value)
        : ReadOnlyReactiveProperty(std::make_shared<detail::PropertyState<T>>(
              std::move(value), PublishMode::OnChange)) {}

    // The current value; T{} while a property made from a stream has none yet.
    [[nodiscard]] const T& Value() const {
        const auto& current = m_state->Current();
        if (current) return *current;
        if constexpr (std::default_initializable<T>) {
            static const T none{};
            return none;
        } else {
            assert(false && "the property has no value yet");
            std::terminate();
        }
    }
    [[nodiscard]] bool HasValue() const { return m_state->Current().has_value(); }
    [[nodiscard]] std::size_t SubscriberCount() const { return m_state->SubscriberCount(); }

    // Stops following the source (if any) and ends every subscription, with completion.
    void Dispose() const {
        auto state = m_state;
        state->Finish(nullptr);
    }
    [[nodiscard]] bool IsDisposed() const { return m_state->Finished(); }
    // A handle that disposes this property; it does not keep the property alive.
    [[nodiscard]] Disposable AsDisposable() const {
        std::weak_ptr<detail::PropertyState<T>> weak = m_state;
        return Disposable::Create([weak] {
            if (auto state = weak.lock()) state->Finish(nullptr);
        });
    }
    // Ties the property's life to an owner (see Disposable::AddTo) and returns the property.
    template <class Owner>
    ReadOnlyReactiveProperty AddTo(Owner&& owner) const {
        AsDisposable().AddTo(owner);
        return *this;
    }

protected:
    explicit ReadOnlyReactiveProperty(std::shared_ptr<detail::PropertyState<T>> state)
        : Observable<T>(state), m_state(std::move(state)) {}

    [[nodiscard]] detail::PropertyState<T>& State() const { return *m_state; }
    [[nodiscard]] const std::shared_ptr<detail::PropertyState<T>>& StatePtr() const {
        return m_state;
    }

private:
    friend class Observable<T>;

    std::shared_ptr<detail::PropertyState<T>> m_state;
};

template <class T>
ReadOnlyReactiveProperty<T> Observable<T>::ToReadOnlyReactiveProperty(PublishMode mode) const {
    auto state = std::make_shared<detail::PropertyState<T>>(mode);
    state->Upstream().Set(Subscribe(std::make_shared<detail::PropertyUpstreamObserver<T>>(state)));
    return ReadOnlyReactiveProperty<T>(state);
}

template <class T>
ReadOnlyReactiveProperty<T> Observable<T>::ToReadOnlyReactiveProperty(T initial,
                                                                      PublishMode mode) const {
    auto state = std::make_shared<detail::PropertyState<T>>(std::move(initial), mode);
    state->Upstream().Set(Subscribe(std::make_shared<detail::PropertyUpstreamObserver<T>>(state)));
    return ReadOnlyReactiveProperty<T>(state);
}

}  // namespace delve::rx
