#pragma once
// The upgrade step of the hero buttons: one level, up to the next tenth level, or as many as the
// coins pay for.

namespace delve {

enum class UpgradeEnum : int {
    One = 0,
    Ten = 1,
    Max = 2,
};

}  // namespace delve
