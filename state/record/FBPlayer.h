#pragma once
// One friend of the social network as the friend cache keeps it. The profile picture is not part
// of the record.

#include <cstdint>
#include <string>
#include <utility>

namespace delve {

struct FBPlayer {
    std::string Id;
    std::string Name;
    bool Playing = false;
    bool Invited = false;
    std::int32_t Highscore = 0;
    std::int64_t GiftTimeStamp = 0;  // server ticks of the last gift sent

    FBPlayer() = default;
    FBPlayer(std::string id, std::string name, bool playing, bool invited, std::int32_t highscore,
             std::int64_t giftTimeStamp)
        : Id(std::move(id)),
          Name(std::move(name)),
          Playing(playing),
          Invited(invited),
          Highscore(highscore),
          GiftTimeStamp(giftTimeStamp) {}

    friend bool operator==(const FBPlayer&, const FBPlayer&) = default;
};

}  // namespace delve
