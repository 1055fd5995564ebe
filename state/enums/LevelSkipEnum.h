#pragma once
// Kinds of level skip: Small to Large are the gem skips (SkipsNum is their count), Free is the skip
// taken by watching an ad.

#include "core/config/EnumNames.h"

namespace delve {

enum class LevelSkipEnum : int {
    Small = 0,
    Medium = 1,
    Large = 2,
    SkipsNum = 3,
    Free = 4,
};

template <>
struct EnumNames<LevelSkipEnum> {
    static constexpr EnumMember<LevelSkipEnum> kMembers[] = {
        {LevelSkipEnum::Small, "Small"}, {LevelSkipEnum::Medium, "Medium"},
        {LevelSkipEnum::Large, "Large"}, {LevelSkipEnum::SkipsNum, "SkipsNum"},
        {LevelSkipEnum::Free, "Free"},
    };
};

}  // namespace delve
