#pragma once
// The phases of one prestige, in the order of their values as published: PrestigeStart at once,
// then PrestigeInit (where the run's state is reset) and PrestigePost.

namespace delve {

enum class PrestigeOrder : int {
    PrestigeInit = 0,
    PrestigePost = 1,
    PrestigeStart = 2,
};

}  // namespace delve
