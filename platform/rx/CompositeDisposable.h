#pragma once
// The bag of subscriptions an owner holds: everything added is disposed, in the order it was added,
// when the bag is disposed or destroyed. Adding to a disposed bag disposes the addition at once.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/rx/Disposable.h"

namespace delve::rx {

namespace detail {
class CompositeImpl;
}

class CompositeDisposable {
public:
    CompositeDisposable();
    ~CompositeDisposable();
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    void Add(const Disposable& disposable);
    // Disposes and forgets one entry; false when it is not in the bag.
    bool Remove(const Disposable& disposable);
    // Disposes everything held so far; the bag stays usable.
    void Clear();
    // Disposes everything held and everything added later.
    void Dispose();
    [[nodiscard]] bool IsDisposed() const;
    // Entries held that are not disposed yet.
    [[nodiscard]] std::size_t Count() const;

    // A handle that disposes this bag, for nesting one owner's bag in another's.
    [[nodiscard]] Disposable AsDisposable() const;

private:
    std::shared_ptr<detail::CompositeImpl> m_impl;
};

}  // namespace delve::rx
