#pragma once
// A dictionary that keeps its entries in the order they were first added: walking it gives the
// oldest entry first, and replacing a value keeps its place. Look-ups by key are hashed. Used
// where that order is part of the rule (the friend records, whose order decides whom a gift to
// many goes to first).

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace delve {

template <typename K, typename V>
class OrderedDictionary {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;
    using iterator = typename std::vector<Entry>::iterator;

    OrderedDictionary() = default;

    [[nodiscard]] std::size_t size() const { return m_entries.size(); }
    [[nodiscard]] bool empty() const { return m_entries.empty(); }
    [[nodiscard]] bool contains(const K& key) const { return m_index.count(key) != 0; }

    // The value under `key`, or nullptr.
    [[nodiscard]] V* Find(const K& key) {
        const auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    [[nodiscard]] const V* Find(const K& key) const {
        const auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }

    // Adds the entry at the end when the key is new; returns false (and changes nothing) when
    // the key is there already.
    bool TryAdd(K key, V value) {
        if (contains(key)) return false;
        m_index.emplace(key, m_entries.size());
        m_entries.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // Adds the entry at the end, or replaces the value of a key that is there (in its place).
    void Set(K key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        TryAdd(std::move(key), std::move(value));
    }
    // The value under `key`, added with a new value at the end when missing.
    V& operator[](const K& key) {
        if (V* existing = Find(key)) return *existing;
        TryAdd(key, V{});
        return m_entries.back().second;
    }
    // Removes the entry; the others keep their order. Returns whether there was one.
    bool Remove(const K& key) {
        const auto it = m_index.find(key);
        if (it == m_index.end()) return false;
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(it->second));
        Reindex();
        return true;
    }
    void clear() {
        m_entries.clear();
        m_index.clear();
    }
    void reserve(std::size_t count) {
        m_entries.reserve(count);
        m_index.reserve(count);
    }

    [[nodiscard]] const_iterator begin() const { return m_entries.begin(); }
    [[nodiscard]] const_iterator end() const { return m_entries.end(); }
    // The values may be changed in place; the keys must not be.
    [[nodiscard]] iterator begin() { return m_entries.begin(); }
    [[nodiscard]] iterator end() { return m_entries.end(); }

    // Equal entries in the same order.
    friend bool operator==(const OrderedDictionary& a, const OrderedDictionary& b) {
        return a.m_entries == b.m_entries;
    }

private:
    void Reindex() {
        m_index.clear();
        for (std::size_t i = 0; i < m_entries.size(); ++i) m_index.emplace(m_entries[i].first, i);
    }

    std::vector<Entry> m_entries;
    std::unordered_map<K, std::size_t> m_index;
};

}  // namespace delve
