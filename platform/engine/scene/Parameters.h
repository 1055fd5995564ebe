#pragma once
// The parameter dictionary handed to Instantiate: text keys to int, float, bool or text values.
// The engine stores it on the new root object before any Awake of the new subtree runs, and every
// component of that subtree reads it with GetParameters() (the dictionary of the nearest
// instantiated root at or above its object) during Awake, Start or later.

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace delve::engine {

class Parameters {
public:
    using Value = std::variant<int, float, bool, std::string>;

    Parameters() = default;
    Parameters(std::initializer_list<std::pair<const std::string, Value>> values);

    // Adds or replaces a value.
    Parameters& Set(std::string key, Value value);
    Parameters& Set(std::string key, const char* text);

    [[nodiscard]] bool Has(std::string_view key) const;
    [[nodiscard]] bool empty() const { return m_values.empty(); }
    [[nodiscard]] std::size_t size() const { return m_values.size(); }
    // The value under key, or nullptr.
    [[nodiscard]] const Value* Find(std::string_view key) const;

    // Typed reads: nothing when the key is missing or holds another kind of value. An int value
    // also reads as a float; nothing else converts.
    [[nodiscard]] std::optional<int> GetInt(std::string_view key) const;
    [[nodiscard]] std::optional<float> GetFloat(std::string_view key) const;
    [[nodiscard]] std::optional<bool> GetBool(std::string_view key) const;
    [[nodiscard]] std::optional<std::string> GetString(std::string_view key) const;
    [[nodiscard]] int GetInt(std::string_view key, int fallback) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback) const;
    [[nodiscard]] bool GetBool(std::string_view key, bool fallback) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string fallback) const;

    // In key order.
    [[nodiscard]] auto begin() const { return m_values.begin(); }
    [[nodiscard]] auto end() const { return m_values.end(); }

    // The empty dictionary, for objects that were not instantiated with one.
    static const Parameters& Empty();

    friend bool operator==(const Parameters&, const Parameters&) = default;

private:
    std::map<std::string, Value, std::less<>> m_values;
};

}  // namespace delve::engine
