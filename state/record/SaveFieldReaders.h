#pragma once
// The typed key readers of the save document. Each returns the key's value, or the given default
// when the key is missing (silently) or unusable (with an error line): a value of the wrong JSON
// kind, a number that does not fit the field (an integer beyond the field's range, a fraction
// where a whole number belongs is cut toward zero, a float beyond single precision), or a text
// that does not convert. Nothing wraps and nothing throws.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/numbers/BigDouble.h"
#include "platform/io/Json.h"

namespace delve {

class SaveFieldReaders {
public:
    SaveFieldReaders() = delete;

    [[nodiscard]] static std::int32_t Int(const io::Json& json, std::string_view key,
                                          std::int32_t fallback);
    [[nodiscard]] static std::int64_t Long(const io::Json& json, std::string_view key,
                                           std::int64_t fallback);
    [[nodiscard]] static float Float(const io::Json& json, std::string_view key, float fallback);
    [[nodiscard]] static bool Flag(const io::Json& json, std::string_view key, bool fallback);
    [[nodiscard]] static std::string Text(const io::Json& json, std::string_view key,
                                          const std::string& fallback);
    [[nodiscard]] static std::optional<std::string> Text(
        const io::Json& json, std::string_view key, const std::optional<std::string>& fallback);
    [[nodiscard]] static BigDouble Big(const io::Json& json, std::string_view key,
                                       const BigDouble& fallback);

    // The member of a list-valued key (an array or an object), or none when the key is missing
    // or of another kind (logged).
    [[nodiscard]] static const io::Json* List(const io::Json& json, std::string_view key);

    // The field's JSON value: a text as it stands, none for a missing field.
    [[nodiscard]] static io::Json OptionalText(const std::optional<std::string>& text);
};

}  // namespace delve
