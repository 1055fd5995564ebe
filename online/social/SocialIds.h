#pragma once
// The social ids the game accepts from answers, dialogs and its own friend cache. Ids steer file
// names (id + ".png") and graph paths ("/" + id, "/" + request id), so only their plain forms
// are taken: a user id is 1 to 32 ASCII digits, or "me" (the own record when the profile named
// no id); a request id is such a run of digits, optionally followed by "_" and another. Anything
// else is dropped by the caller, with a warning that never quotes it.

#include <string_view>

namespace delve {

class SocialIds {
public:
    static constexpr std::size_t kMaxDigits = 32;
    static constexpr std::string_view kMe = "me";

    SocialIds() = delete;

    [[nodiscard]] static bool IsUserId(std::string_view id);
    [[nodiscard]] static bool IsRequestId(std::string_view id);
};

}  // namespace delve
