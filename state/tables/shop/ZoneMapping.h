#pragma once
// One row of a network's zone table: a zone and the network's ad-unit or placement id for it.

#include <string>

namespace delve {

struct ZoneMapping {
    std::string Zone;
    std::string Id;
};

}  // namespace delve
