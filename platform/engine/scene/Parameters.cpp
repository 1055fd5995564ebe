/*
 * Stores values by text key and reads them back by type. The typed reads go through Find and then
 * test which kind the variant holds, so a missing key and a value of the wrong kind give the same
 * empty result. The overloads with a fallback build on the optional ones.
 */
#include "platform/engine/scene/Parameters.h"

namespace delve::engine {

Parameters::Parameters(std::initializer_list<std::pair<const std::string, Value>> values) {
    // A key listed twice keeps its last value: {"a", 1} then {"a", 2} leaves 2.
    for (const auto& [key, value] : values) m_values.insert_or_assign(key, value);
}

Parameters& Parameters::Set(std::string key, Value value) {
    m_values.insert_or_assign(std::move(key), std::move(value));
    return *this;
}

Parameters& Parameters::Set(std::string key, const char* text) {
    // A null text is stored as an empty string, so Has still reports the key.
    return Set(std::move(key), Value(std::string(text ? text : "")));
}

bool Parameters::Has(std::string_view key) const {
    return m_values.find(key) != m_values.end();
}

const Parameters::Value* Parameters::Find(std::string_view key) const {
    const auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

std::optional<int> Parameters::GetInt(std::string_view key) const {
    const Value* v = Find(key);
    if (v == nullptr) return std::nullopt;
    if (const int* i = std::get_if<int>(v)) return *i;
    return std::nullopt;
}

std::optional<float> Parameters::GetFloat(std::string_view key) const {
    const Value* v = Find(key);
    if (v == nullptr) return std::nullopt;
    if (const float* f = std::get_if<float>(v)) return *f;
    // An int 3 reads as 3.0f. Beyond 2^24 the conversion can round: 16777217 reads as 16777216.0f.
    if (const int* i = std::get_if<int>(v)) return static_cast<float>(*i);
    return std::nullopt;
}

std::optional<bool> Parameters::GetBool(std::string_view key) const {
    const Value* v = Find(key);
    if (v == nullptr) return std::nullopt;
    if (const bool* b = std::get_if<bool>(v)) return *b;
    return std::nullopt;
}

std::optional<std::string> Parameters::GetString(std::string_view key) const {
    const Value* v = Find(key);
    if (v == nullptr) return std::nullopt;
    if (const std::string* s = std::get_if<std::string>(v)) return *s;
    return std::nullopt;
}

int Parameters::GetInt(std::string_view key, int fallback) const {
    // The fallback also covers a wrong kind: a stored 2.5f read with fallback 5 gives 5.
    return GetInt(key).value_or(fallback);
}

float Parameters::GetFloat(std::string_view key, float fallback) const {
    return GetFloat(key).value_or(fallback);
}

bool Parameters::GetBool(std::string_view key, bool fallback) const {
    return GetBool(key).value_or(fallback);
}

std::string Parameters::GetString(std::string_view key, std::string fallback) const {
    if (auto s = GetString(key)) return *std::move(s);
    return fallback;
}

const Parameters& Parameters::Empty() {
    // One instance lasts until program exit, so the returned reference can serve as a default
    // argument.
    static const Parameters empty;
    return empty;
}

}  // namespace delve::engine
