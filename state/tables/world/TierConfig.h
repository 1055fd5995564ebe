#pragma once
// One row of "tiers": an evolution stage reached with berries.

namespace delve {

struct TierConfig {
    int Tier = 0;  // not used for look-up
    int BerryReq = 0;
    float DamageMult = 0.0f;
};

}  // namespace delve
