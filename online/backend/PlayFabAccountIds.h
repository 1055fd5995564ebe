#pragma once
// The account ids a login answer carries, read from its "InfoResultPayload"."AccountInfo": the
// backend player id and the ids linked to the account (social network, Android and iOS devices,
// custom id). Each is "" when the answer lacks it or holds something else.

#include <string>

#include "platform/io/Json.h"

namespace delve {

struct PlayFabAccountIds {
    std::string PlayFabId;
    std::string FacebookId;
    std::string AndroidDeviceId;
    std::string IosDeviceId;
    std::string CustomId;

    // The ids of a login answer's data object.
    [[nodiscard]] static PlayFabAccountIds FromLoginData(const io::Json& data);
};

}  // namespace delve
