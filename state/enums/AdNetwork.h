#pragma once
// The rewarded-ad networks; the floor table names its columns by these names.

#include "core/config/EnumNames.h"

namespace delve {

enum class AdNetwork : int {
    Corvane = 0,
    AdColony = 1,
    Facebook = 2,
    AdMob = 3,
    None = 4,
};

template <>
struct EnumNames<AdNetwork> {
    static constexpr EnumMember<AdNetwork> kMembers[] = {
        {AdNetwork::Corvane, "Corvane"},   {AdNetwork::AdColony, "AdColony"},
        {AdNetwork::Facebook, "Facebook"}, {AdNetwork::AdMob, "AdMob"},
        {AdNetwork::None, "None"},
    };
};

}  // namespace delve
