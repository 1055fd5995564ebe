#pragma once
// One row of the ad floor table for one network: a zone and the network's price floor there.

#include <string>

namespace delve {

struct ZoneAndFloor {
    std::string Zone;
    int Floor = 0;
};

}  // namespace delve
