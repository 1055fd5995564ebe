#pragma once
// One person of the social graph, the player or a friend, as the friend records keep them. The
// profile picture travels with a record from its download to its picture file and is let go once
// that file is written; it is never part of the friend cache.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/ui/Texture2D.h"

namespace delve {

struct FBPlayer {
    std::string Id;
    std::string Name;
    bool Playing = false;
    bool Invited = false;
    std::int32_t Highscore = 0;
    // The downloaded picture, until its file is written.
    std::shared_ptr<ui::Texture2D> ProfilePicture;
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

    void SetGiftTimeStamp(std::int64_t ticks) { GiftTimeStamp = ticks; }

    friend bool operator==(const FBPlayer&, const FBPlayer&) = default;
};

}  // namespace delve
