#pragma once
// One social event with its payload: the login's answer (LOGIN_ATTEMPT), the session's token
// (LOGIN), the own profile (MY_DATA), a friend's record (FRIEND_DATA, FRIEND_REQUEST_RESULT), the
// graph's answer (ALL_REQUESTS), the dialog's answer (APP_REQUEST_RESULT), or nothing.

#include <variant>

#include "online/social/FacebookEvent.h"
#include "online/social/MyFacebookData.h"
#include "platform/sdk/social/SocialNetwork.h"
#include "state/record/FBPlayer.h"

namespace delve {

struct FacebookEventArgs {
    using Payload =
        std::variant<std::monostate, sdk::SocialNetwork::LoginResult,
                     sdk::SocialNetwork::AccessToken, MyFacebookData, FBPlayer,
                     sdk::SocialNetwork::GraphResult, sdk::SocialNetwork::AppRequestResult>;

    FacebookEvent Event = FacebookEvent::LOGIN_FAILED;
    Payload Data;
};

}  // namespace delve
