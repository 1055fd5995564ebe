#pragma once
// Short floating texts of gains and critical hits, taken from the main registry's text pools:
// at a point of the world (shown where the main camera sees it) or at a point of the interface.

#include <string>
#include <string_view>

#include "core/numbers/BigDouble.h"
#include "platform/engine/math/Vector3.h"

namespace delve {

class FloatingText;

class TextSlerpHelper {
public:
    TextSlerpHelper() = delete;

    // Each returns the text shown, or nullptr when the pool has none free (or is missing).
    static FloatingText* SlerpText(std::string_view text, const engine::Vector3& worldPos);
    static FloatingText* SlerpTextCrit(std::string_view text, const engine::Vector3& worldPos);
    // "+" and the amount's short form.
    static FloatingText* SlerpTextBigText(const BigDouble& amount, const engine::Vector3& worldPos);
    static FloatingText* SlerpUIText(std::string_view text, const engine::Vector3& position);
    static FloatingText* SlerpUITextBigText(const BigDouble& amount,
                                            const engine::Vector3& position);

    // "+" followed by the amount with precision 2.
    [[nodiscard]] static std::string PlusText(const BigDouble& amount);
};

}  // namespace delve
