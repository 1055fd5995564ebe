/*
 * Checks ids character by character, without converting them to numbers, so 32 digits cannot
 * overflow.
 */
#include "online/social/SocialIds.h"

namespace delve {
namespace {

bool IsDigitRun(std::string_view text) {
    if (text.empty() || text.size() > SocialIds::kMaxDigits) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

bool SocialIds::IsUserId(std::string_view id) {
    return id == kMe || IsDigitRun(id);
}

bool SocialIds::IsRequestId(std::string_view id) {
    const std::size_t underscore = id.find('_');
    if (underscore == std::string_view::npos) return IsDigitRun(id);
    // Cut at the first underscore: "12_34" passes, while "1_2_3" fails because "2_3" is no digit
    // run, and "12_" because its second part is empty.
    return IsDigitRun(id.substr(0, underscore)) && IsDigitRun(id.substr(underscore + 1));
}

}  // namespace delve
