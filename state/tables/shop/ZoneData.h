#pragma once
// A zone a network can serve: its ad unit and its price floor.

#include <string>

namespace delve {

struct ZoneData {
    std::string Zone;
    std::string AdUnit;
    int Floor = 0;

    friend bool operator==(const ZoneData&, const ZoneData&) = default;
};

}  // namespace delve
