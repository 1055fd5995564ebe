#pragma once
// A handle on something that can be ended once: a subscription, a scheduled callback, a group of
// those. Copies share the one thing they end; dropping a handle ends nothing (subscriptions live
// until disposed or until their source goes away), so owners keep them in a CompositeDisposable.

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

namespace delve::rx {

class CompositeDisposable;

namespace detail {

// The shared state behind a Disposable: DoDispose runs at most once.
class DisposableImpl {
public:
    DisposableImpl() = default;
    DisposableImpl(const DisposableImpl&) = delete;
    DisposableImpl& operator=(const DisposableImpl&) = delete;
    virtual ~DisposableImpl() = default;

    void Dispose() {
        if (m_disposed) return;
        m_disposed = true;
        DoDispose();
    }
    [[nodiscard]] bool IsDisposed() const { return m_disposed; }

protected:
    virtual void DoDispose() = 0;
    // Records that nothing is left to end (what the handle stood for is over on its own),
    // without running DoDispose.
    void MarkEnded() { m_disposed = true; }

private:
    bool m_disposed = false;
};

template <class F>
class ActionDisposable final : public DisposableImpl {
public:
    explicit ActionDisposable(F action) : m_action(std::move(action)) {}

protected:
    void DoDispose() override {
        // Moved out, so what the action captured is released once it has run.
        F action = std::move(m_action);
        action();
    }

private:
    F m_action;
};

}  // namespace detail

class Disposable {
public:
    // An empty handle: disposing it does nothing.
    Disposable() = default;
    explicit Disposable(std::shared_ptr<detail::DisposableImpl> impl) : m_impl(std::move(impl)) {}

    // A handle that runs `action` on its first Dispose.
    template <class F>
    requires std::invocable < std::decay_t<F>
    & > static Disposable Create(F&& action) {
        return Disposable(
            std::make_shared<detail::ActionDisposable<std::decay_t<F>>>(std::forward<F>(action)));
    }
    static Disposable Empty() { return {}; }

    // Ends what the handle stands for; later calls (through any copy) do nothing.
    void Dispose() const {
        if (!m_impl) return;
        auto keep = m_impl;  // the action may drop the last other reference
        keep->Dispose();
    }
    // True when nothing is left to end: an empty handle, or one that was disposed.
    [[nodiscard]] bool IsDisposed() const { return !m_impl || m_impl->IsDisposed(); }

    // Ties the handle to an owner: a CompositeDisposable, or any object with a member
    // `CompositeDisposable& Disposables()`, by reference or pointer (a null owner disposes at
    // once). Returns the handle itself, so `src.Subscribe(...).AddTo(owner)` can be kept too.
    template <class Owner>
    Disposable AddTo(Owner& owner) const;
    template <class Owner>
    Disposable AddTo(Owner* owner) const;

    friend bool operator==(const Disposable& a, const Disposable& b) {
        return a.m_impl == b.m_impl;
    }

protected:
    [[nodiscard]] const std::shared_ptr<detail::DisposableImpl>& Impl() const { return m_impl; }

private:
    std::shared_ptr<detail::DisposableImpl> m_impl;
};

// An object that owns subscriptions exposes them through `Disposables()`.
template <class Owner>
concept DisposableOwner = requires(Owner& owner) {
    { owner.Disposables() } -> std::same_as<CompositeDisposable&>;
};

}  // namespace delve::rx

#include "platform/rx/CompositeDisposable.h"

namespace delve::rx {

namespace detail {
inline CompositeDisposable& BagOf(CompositeDisposable& bag) {
    return bag;
}
template <DisposableOwner Owner>
CompositeDisposable& BagOf(Owner& owner) {
    return owner.Disposables();
}
}  // namespace detail

template <class Owner>
Disposable Disposable::AddTo(Owner& owner) const {
    detail::BagOf(owner).Add(*this);
    return *this;
}

template <class Owner>
Disposable Disposable::AddTo(Owner* owner) const {
    if (owner == nullptr) {
        Dispose();
        return *this;
    }
    return AddTo(*owner);
}

}  // namespace delve::rx
