#pragma once
// An ordered list whose changes can be watched: additions, removals, replacements, moves, clears
// and the count. Each change is made first and published after, so a subscriber sees the list as
// it is after the change. A request with an index out of range changes nothing and returns false.
// Copies share the collection.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace delve::rx {

template <class T>
struct CollectionAddEvent {
    std::size_t Index;
    T Value;
    friend bool operator==(const CollectionAddEvent&, const CollectionAddEvent&) = default;
};

template <class T>
struct CollectionRemoveEvent {
    std::size_t Index;
    T Value;
    friend bool operator==(const CollectionRemoveEvent&, const CollectionRemoveEvent&) = default;
};

template <class T>
struct CollectionReplaceEvent {
    std::size_t Index;
    T OldValue;
    T NewValue;
    friend bool operator==(const CollectionReplaceEvent&, const CollectionReplaceEvent&) = default;
};

template <class T>
struct CollectionMoveEvent {
    std::size_t OldIndex;
    std::size_t NewIndex;
    T Value;
    friend bool operator==(const CollectionMoveEvent&, const CollectionMoveEvent&) = default;
};

template <class T>
class ReactiveCollection {
public:
    ReactiveCollection() : m_state(std::make_shared<State>()) {}
    explicit ReactiveCollection(std::vector<T> items) : ReactiveCollection() {
        m_state->items = std::move(items);
    }

    [[nodiscard]] std::size_t Count() const { return m_state->items.size(); }
    [[nodiscard]] bool Empty() const { return m_state->items.empty(); }
    [[nodiscard]] const T& operator[](std::size_t index) const { return m_state->items[index]; }
    [[nodiscard]] const std::vector<T>& Items() const { return m_state->items; }
    [[nodiscard]] auto begin() const { return m_state->items.begin(); }
    [[nodiscard]] auto end() const { return m_state->items.end(); }

    void Add(T value) { Insert(Count(), std::move(value)); }

    bool Insert(std::size_t index, T value) {
        auto state = m_state;
        if (index > state->items.size()) return false;
        state->items.insert(state->items.begin() + static_cast<std::ptrdiff_t>(index), value);
        state->added.OnNext({index, std::move(value)});
        state->count.OnNext(state->items.size());
        return true;
    }

    bool RemoveAt(std::size_t index) {
        auto state = m_state;
        if (index >= state->items.size()) return false;
        T removed = std::move(state->items[index]);
        state->items.erase(state->items.begin() + static_cast<std::ptrdiff_t>(index));
        state->removed.OnNext({index, std::move(removed)});
        state->count.OnNext(state->items.size());
        return true;
    }

    // Removes the first element equal to `value`.
    bool Remove(const T& value) {
        const auto& items = m_state->items;
        auto it = std::find(items.begin(), items.end(), value);
        if (it == items.end()) return false;
        return RemoveAt(static_cast<std::size_t>(it - items.begin()));
    }

    // Replaces the element at `index` (published even when equal).
    bool Set(std::size_t index, T value) {
        auto state = m_state;
        if (index >= state->items.size()) return false;
        T old = std::exchange(state->items[index], value);
        state->replaced.OnNext({index, std::move(old), std::move(value)});
        return true;
    }

    // Moves the element at `from` so that it ends at `to`; a move to where it is changes nothing
    // and publishes nothing.
    bool Move(std::size_t from, std::size_t to) {
        auto state = m_state;
        auto& items = state->items;
        if (from >= items.size() || to >= items.size()) return false;
        if (from == to) return true;
        T value = std::move(items[from]);
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(from));
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(to), value);
        state->moved.OnNext({from, to, std::move(value)});
        return true;
    }

    // Removes everything: one reset event (also for an empty list), then the count when it changed.
    void Clear() {
        auto state = m_state;
        const bool hadItems = !state->items.empty();
        state->items.clear();
        state->reset.OnNext(Unit{});
        if (hadItems) state->count.OnNext(0);
    }

    [[nodiscard]] Observable<CollectionAddEvent<T>> ObserveAdd() const {
        return m_state->added.AsObservable();
    }
    [[nodiscard]] Observable<CollectionRemoveEvent<T>> ObserveRemove() const {
        return m_state->removed.AsObservable();
    }
    [[nodiscard]] Observable<CollectionReplaceEvent<T>> ObserveReplace() const {
        return m_state->replaced.AsObservable();
    }
    [[nodiscard]] Observable<CollectionMoveEvent<T>> ObserveMove() const {
        return m_state->moved.AsObservable();
    }
    [[nodiscard]] Observable<Unit> ObserveReset() const { return m_state->reset.AsObservable(); }
    // The count after every change of it; with `notifyCurrent`, the count at subscription first.
    [[nodiscard]] Observable<std::size_t> ObserveCountChanged(bool notifyCurrent = false) const {
        if (!notifyCurrent) return m_state->count.AsObservable();
        std::weak_ptr<State> weak = m_state;
        return Observable<std::size_t>::Create([weak](ObserverPtr<std::size_t> down) -> Disposable {
            auto state = weak.lock();
            if (!state) return {};
            detail::Guarded([&] { down->OnNext(state->items.size()); });
            return state->count.Subscribe(std::move(down));
        });
    }

private:
    struct State {
        std::vector<T> items;
        Subject<CollectionAddEvent<T>> added;
        Subject<CollectionRemoveEvent<T>> removed;
        Subject<CollectionReplaceEvent<T>> replaced;
        Subject<CollectionMoveEvent<T>> moved;
        Subject<Unit> reset;
        Subject<std::size_t> count;
    };

    std::shared_ptr<State> m_state;
};

}  // namespace delve::rx
