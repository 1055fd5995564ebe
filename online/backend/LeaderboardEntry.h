#pragma once
// One row of a leaderboard. Every field is a reactive value so that a row on screen can follow
// it; a new row has only its picture path (absent), whoever makes it sets the other five. Copies
// share their values.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/rx/ReactiveProperty.h"

namespace delve {

struct LeaderboardEntry {
    rx::ReactiveProperty<std::string> PlayerId;
    rx::ReactiveProperty<std::string> DisplayName;
    rx::ReactiveProperty<std::int32_t> StatValue{0};
    // Counted from 1.
    rx::ReactiveProperty<std::int32_t> Position{0};
    // The player's tag values, in the answer's order.
    rx::ReactiveProperty<std::vector<std::string>> Tags;
    // The picture shown with the row (a friend's picture file, a region's flag); absent until
    // set.
    rx::ReactiveProperty<std::optional<std::string>> PicturePath{std::nullopt};
};

}  // namespace delve
