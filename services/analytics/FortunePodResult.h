#pragma once
// How a fortune pod run ended: whether its pot was claimed, how many fails it met and the level
// it reached.

namespace delve {

struct FortunePodResult {
    bool claimedRewards = false;
    int fails = 0;
    int level = 0;
};

}  // namespace delve
