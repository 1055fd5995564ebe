#pragma once
// One entry of a weighted random choice: its weight (0 or more) and the value it stands for. The
// table readers build lists of these (chest, gamble and gift rewards, block materials, spawn
// spots).

namespace delve {

template <typename T>
struct WeightedObject {
    float Weight = 0.0f;
    T Value{};
};

}  // namespace delve
