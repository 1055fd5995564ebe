#pragma once
// A provider the mediation chooses from: FloorValue is the price floor of the ad it holds now (0
// while it holds none; above 0 for every ad it holds), Zone the zone label it works with (none
// when it has no zone).

#include <cstdint>
#include <optional>
#include <string>

#include "services/ads/AdProvider.h"

namespace delve {

class FlooredAdProvider : public AdProvider {
public:
    [[nodiscard]] virtual rx::ReadOnlyReactiveProperty<std::int32_t> FloorValue() const = 0;
    [[nodiscard]] virtual rx::ReadOnlyReactiveProperty<std::optional<std::string>> Zone() const = 0;
};

}  // namespace delve
