#include "platform/rx/CompositeDisposable.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace delve::rx {
namespace detail {

class CompositeImpl final : public DisposableImpl {
public:
    void Add(const Disposable& disposable) {
        if (IsDisposed()) {
            disposable.Dispose();
            return;
        }
        if (disposable.IsDisposed()) return;
        // Entries disposed on their own are dropped now and then, so a long-lived bag that sees
        // many short subscriptions does not grow without bound.
        if (m_items.size() >= m_compactAt) {
            std::erase_if(m_items, [](const Disposable& d) { return d.IsDisposed(); });
            m_compactAt = std::max<std::size_t>(16, m_items.size() * 2);
        }
        m_items.push_back(disposable);
    }

    bool Remove(const Disposable& disposable) {
        // Searched from the newest entry: what is removed is most often what was added last
        // (a callback that takes its own handle out when it runs). Which copy of a handle held
        // twice goes makes no difference, as the handle is disposed here.
        auto rit = std::find(m_items.rbegin(), m_items.rend(), disposable);
        if (rit == m_items.rend()) return false;
        auto it = std::next(rit).base();
        Disposable found = *it;
        m_items.erase(it);
        found.Dispose();
        return true;
    }

    void Clear() {
        // Taken out first: a disposal may add to or remove from this bag.
        auto items = std::move(m_items);
        m_items.clear();
        for (const auto& d : items) d.Dispose();
    }

    [[nodiscard]] std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(
            m_items.begin(), m_items.end(), [](const Disposable& d) { return !d.IsDisposed(); }));
    }

protected:
    void DoDispose() override { Clear(); }

private:
    std::vector<Disposable> m_items;
    std::size_t m_compactAt = 16;
};

}  // namespace detail

CompositeDisposable::CompositeDisposable() : m_impl(std::make_shared<detail::CompositeImpl>()) {}

CompositeDisposable::~CompositeDisposable() {
    Dispose();
}

void CompositeDisposable::Add(const Disposable& disposable) {
    m_impl->Add(disposable);
}

bool CompositeDisposable::Remove(const Disposable& disposable) {
    return m_impl->Remove(disposable);
}

void CompositeDisposable::Clear() {
    auto keep = m_impl;
    keep->Clear();
}

void CompositeDisposable::Dispose() {
    auto keep = m_impl;
    keep->Dispose();
}

bool CompositeDisposable::IsDisposed() const {
    return m_impl->IsDisposed();
}

std::size_t CompositeDisposable::Count() const {
    return m_impl->Count();
}

Disposable CompositeDisposable::AsDisposable() const {
    return Disposable(m_impl);
}

}  // namespace delve::rx
