#pragma once
// The answer of the own profile: the player's own new record and the raw entries of the friends
// list (each an object of the graph's answer).

#include <utility>
#include <vector>

#include "platform/io/Json.h"
#include "state/record/FBPlayer.h"

namespace delve {

struct MyFacebookData {
    MyFacebookData(FBPlayer player, std::vector<io::Json> friends)
        : Player(std::move(player)), Friends(std::move(friends)) {}

    FBPlayer Player;
    std::vector<io::Json> Friends;
};

}  // namespace delve
