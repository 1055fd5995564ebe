#pragma once
// An interface event (a click, a changed value, a hold repeat): listeners run in the order added.
// There are two kinds of listener:
// - persistent listeners, as a scene tool wires them: a target object, one of its member
//   functions and fixed arguments. They are copied with their component when an object tree is
//   copied, and targets and arguments inside the copied tree become the copies' objects (Ref
//   remapping). A Ref argument is passed to the member function as a pointer (nullptr when gone).
//   A listener whose target is gone does nothing.
// - runtime listeners: any function, added by code; a copied event starts without them.
// A listener that throws is logged as an error naming the event and its source, and the
// remaining listeners still run: a failing handler is never silent and never stops the others.
// Listeners added during an invocation run from the next one; removed ones stop at once.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/scene/Ref.h"
#include "platform/io/Log.h"

namespace delve::ui {

namespace detail {

template <class V>
struct Unwrapped {
    static const V& Get(const V& v) { return v; }
};
template <class U>
struct Unwrapped<engine::Ref<U>> {
    static U* Get(const engine::Ref<U>& r) { return r.Get(); }
};

// Logs the error of a listener that threw.
void LogListenerError(std::string_view eventName, std::string_view source,
                      std::exception_ptr error);

}  // namespace detail

template <class... Args>
class Event {
public:
    using ListenerId = std::uint64_t;
    using Function = std::function<void(Args...)>;

    explicit Event(std::string name = "event") : m_name(std::move(name)) {}
    // A copy has the persistent listeners only (see above).
    Event(const Event& other) : m_name(other.m_name), m_nextId(other.m_nextId) {
        for (const auto& e : other.m_entries) {
            if (e->persistent && !e->removed) m_entries.push_back(e->Clone());
        }
    }
    Event& operator=(const Event& other) {
        if (this == &other) return *this;
        Event copy(other);
        m_name = std::move(copy.m_name);
        m_entries = std::move(copy.m_entries);
        m_nextId = copy.m_nextId;
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    [[nodiscard]] const std::string& name() const { return m_name; }

    ListenerId AddListener(Function fn) {
        auto e = std::make_shared<RuntimeEntry>(std::move(fn));
        e->id = ++m_nextId;
        m_entries.push_back(e);
        return e->id;
    }
    // target->method(bound..., args...) on each invocation while the target exists.
    template <class T, class M, class... Bound>
    ListenerId AddPersistentListener(engine::Ref<T> target, M method, Bound... bound) {
        auto e = std::make_shared<PersistentEntry<T, M, Bound...>>(std::move(target), method,
                                                                   std::move(bound)...);
        e->id = ++m_nextId;
        m_entries.push_back(e);
        return e->id;
    }
    // False when no listener has that id.
    bool RemoveListener(ListenerId id) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                m_entries.erase(it);
                return true;
            }
        }
        return false;
    }
    // Removes the runtime listeners; the persistent ones stay, as in a scene tool.
    void RemoveAllListeners() {
        std::erase_if(m_entries, [](const auto& e) {
            if (e->persistent) return false;
            e->removed = true;
            return true;
        });
    }
    [[nodiscard]] std::size_t listenerCount() const { return m_entries.size(); }
    [[nodiscard]] std::size_t persistentListenerCount() const {
        std::size_t n = 0;
        for (const auto& e : m_entries) n += e->persistent ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) const { InvokeFrom({}, args...); }
    // As Invoke; `source` (an object path, say) goes into the log line of a failing listener.
    void InvokeFrom(std::string_view source, Args... args) const {
        // Copies: listeners may change the list, or destroy the event's owner, while they run.
        const auto snapshot = m_entries;
        const std::string name = m_name;
        const std::string from(source);
        for (const auto& e : snapshot) {
            if (e->removed) continue;
            try {
                e->Call(args...);
            } catch (...) {
                detail::LogListenerError(name, from, std::current_exception());
            }
        }
    }

private:
    struct Entry {
        virtual ~Entry() = default;
        virtual void Call(Args... args) = 0;
        [[nodiscard]] virtual std::shared_ptr<Entry> Clone() const = 0;
        ListenerId id = 0;
        bool persistent = false;
        bool removed = false;
    };
    struct RuntimeEntry final : Entry {
        explicit RuntimeEntry(Function f) : fn(std::move(f)) {}
        void Call(Args... args) override {
            if (fn) fn(args...);
        }
        [[nodiscard]] std::shared_ptr<Entry> Clone() const override { return nullptr; }
        Function fn;
    };
    template <class T, class M, class... Bound>
    struct PersistentEntry final : Entry {
        PersistentEntry(engine::Ref<T> t, M m, Bound... b)
            : target(std::move(t)), method(m), bound(std::move(b)...) {
            this->persistent = true;
        }
        // Copying the Refs remaps them while a tree copy is in progress.
        PersistentEntry(const PersistentEntry& o)
            : Entry(o), target(o.target), method(o.method), bound(o.bound) {
            this->removed = false;
        }
        void Call(Args... args) override {
            T* t = target.Get();
            if (t == nullptr) return;
            std::apply(
                [&](const auto&... b) {
                    (t->*method)(detail::Unwrapped<std::decay_t<decltype(b)>>::Get(b)..., args...);
                },
                bound);
        }
        [[nodiscard]] std::shared_ptr<Entry> Clone() const override {
            return std::make_shared<PersistentEntry>(*this);
        }
        engine::Ref<T> target;
        M method;
        std::tuple<Bound...> bound;
    };

    std::string m_name;
    std::vector<std::shared_ptr<Entry>> m_entries;
    ListenerId m_nextId = 0;
};

}  // namespace delve::ui
