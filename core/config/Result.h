#pragma once
// What a reader of outside text gives back: the value it read, or a message that says what
// failed and where. Readers of saves, JSON, pictures, server answers and remote values return
// one and never throw; the caller decides whether to log, fall back or refuse.

#include <optional>
#include <string>
#include <utility>

namespace delve {

template <typename T>
class Result {
public:
    static Result Ok(T value) { return Result(std::move(value), std::string()); }
    static Result Failure(std::string message) { return Result(std::nullopt, std::move(message)); }

    [[nodiscard]] bool IsOk() const { return m_value.has_value(); }
    explicit operator bool() const { return IsOk(); }

    // The value; only for a result that is ok.
    [[nodiscard]] const T& Value() const& { return *m_value; }
    [[nodiscard]] T& Value() & { return *m_value; }
    [[nodiscard]] T&& Value() && { return std::move(*m_value); }
    // The message of a failure; empty for a result that is ok.
    [[nodiscard]] const std::string& Error() const { return m_error; }

private:
    Result(std::optional<T> value, std::string error)
        : m_value(std::move(value)), m_error(std::move(error)) {}

    std::optional<T> m_value;
    std::string m_error;
};

}  // namespace delve
