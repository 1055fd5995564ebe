#pragma once
// The subscriber list behind subjects and properties. Subscribers run in subscription order.
// Removing any subscriber while a value is being delivered is safe: the entry is switched off at
// once (it gets nothing more) and erased once the outermost delivery is over. Subscribers added
// during a delivery get the next value, not the one being delivered.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/rx/Observer.h"

namespace delve::rx::detail {

template <class T>
class ObserverList {
public:
    std::uint64_t Add(ObserverPtr<T> observer) {
        const std::uint64_t id = ++m_lastId;
        m_entries.push_back({id, std::move(observer), true});
        ++m_active;
        return id;
    }

    void Remove(std::uint64_t id) {
        auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id,
                                   [](const Entry& e, std::uint64_t key) { return e.id < key; });
        if (it == m_entries.end() || it->id != id || !it->active) return;
        it->active = false;
        --m_active;
        if (m_depth > 0) {
            ++m_dead;
            return;
        }
        // Released after the erase: its destructor may reach back into this list.
        ObserverPtr<T> released = std::move(it->observer);
        m_entries.erase(it);
    }

    void Next(const T& value) {
        Next(value, [] { return false; });
    }
    // Delivers until `stop()` turns true (checked before each subscriber).
    template <class Stop>
    void Next(const T& value, Stop stop) {
        ++m_depth;
        const std::size_t count = m_entries.size();
        for (std::size_t i = 0; i < count && i < m_entries.size(); ++i) {
            if (!m_entries[i].active) continue;
            if (stop()) break;
            // The entry (and so the observer) stays in the list until the delivery is over, even
            // when it unsubscribes itself.
            Observer<T>* observer = m_entries[i].observer.get();
            Guarded([&] { observer->OnNext(value); });
        }
        Leave();
    }

    void Error(std::exception_ptr error) {
        Terminate([&](Observer<T>& o) { o.OnError(error); });
    }
    void Completed() {
        Terminate([](Observer<T>& o) { o.OnCompleted(); });
    }
    // Drops every subscriber without telling it.
    void Clear() {
        Terminate([](Observer<T>&) {});
    }

    [[nodiscard]] std::size_t Count() const { return m_active; }

private:
    struct Entry {
        std::uint64_t id;
        ObserverPtr<T> observer;
        bool active;
    };

    template <class Deliver>
    void Terminate(Deliver deliver) {
        std::vector<ObserverPtr<T>> targets;
        targets.reserve(m_active);
        for (auto& e : m_entries) {
            if (!e.active) continue;
            e.active = false;
            targets.push_back(e.observer);
            ++m_dead;
        }
        m_active = 0;
        ++m_depth;
        for (auto& t : targets) Guarded([&] { deliver(*t); });
        Leave();
    }

    void Leave() {
        if (--m_depth > 0 || m_dead == 0) return;
        std::vector<ObserverPtr<T>> released;
        released.reserve(m_dead);
        std::erase_if(m_entries, [&](Entry& e) {
            if (e.active) return false;
            released.push_back(std::move(e.observer));
            return true;
        });
        m_dead = 0;
    }

    std::vector<Entry> m_entries;  // ordered by id
    std::uint64_t m_lastId = 0;
    std::size_t m_active = 0;
    std::size_t m_dead = 0;
    int m_depth = 0;
};

// A subscription to a list owned by `Owner` (which has RemoveObserver(id)). It holds its source
// weakly: a subscription never keeps a stream alive.
template <class Owner>
class ListSubscription final : public DisposableImpl {
public:
    ListSubscription(std::weak_ptr<Owner> owner, std::uint64_t id)
        : m_owner(std::move(owner)), m_id(id) {}

protected:
    void DoDispose() override {
        if (auto owner = m_owner.lock()) owner->RemoveObserver(m_id);
        m_owner.reset();
    }

private:
    std::weak_ptr<Owner> m_owner;
    std::uint64_t m_id;
};

template <class Owner>
Disposable MakeListSubscription(std::weak_ptr<Owner> owner, std::uint64_t id) {
    return Disposable(std::make_shared<ListSubscription<Owner>>(std::move(owner), id));
}

}  // namespace delve::rx::detail
