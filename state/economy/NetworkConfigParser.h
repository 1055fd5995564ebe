#pragma once
// Reads the ad tables: the price floor table "Ads/network_floors" (a header naming the zone column
// and one column per AdNetwork member name, in any order; an empty floor cell means the network
// does not offer the zone) and the zone tables of three networks (header skipped; zone, id).
//
// The named operations read their tables from the text source anew on every call. A floor that is
// not an integer or a zone row with fewer than two cells raises ConfigLoadError; a network with no
// column in the floor table is no error and gets no floors.

#include <string>
#include <string_view>
#include <vector>

#include "state/AdNetwork.h"
#include "state/economy/ConfigTextSource.h"
#include "state/economy/ZoneAndFloor.h"
#include "state/economy/ZoneData.h"
#include "state/economy/ZoneMapping.h"

namespace delve {

class NetworkConfigParser {
public:
    NetworkConfigParser() = delete;

    static constexpr const char* kFloorsKey = "Ads/network_floors";
    static constexpr const char* kAdMobZonesKey = "Ads/admob_zones_android";
    static constexpr const char* kFacebookZonesKey = "Ads/facebook_zones_android";
    static constexpr const char* kCorvaneZonesKey = "Ads/corvane_zones_android";

    // The rows of the network's floor column, in table order (rows with an empty cell left out).
    [[nodiscard]] static std::vector<ZoneAndFloor> parseAdNetworkFloors(std::string_view floorTable,
                                                                        AdNetwork network);
    // Every row after the header, in table order.
    [[nodiscard]] static std::vector<ZoneMapping> parseZoneMapping(std::string_view mappingTable);
    // In floor order, each floor above 0 whose zone has a mapping, with the first mapping's id.
    [[nodiscard]] static std::vector<ZoneData> ParseZoneDatas(
        const std::vector<ZoneMapping>& zoneMappings, const std::vector<ZoneAndFloor>& floors);

    [[nodiscard]] static std::vector<ZoneAndFloor> ParseFacebookFloors(
        const ConfigTextSource& source);
    [[nodiscard]] static std::vector<ZoneAndFloor> ParseAdMobFloors(const ConfigTextSource& source);
    [[nodiscard]] static std::vector<ZoneAndFloor> ParseCorvaneFloors(
        const ConfigTextSource& source);
    [[nodiscard]] static std::vector<ZoneAndFloor> ParseAdColonyFloors(
        const ConfigTextSource& source);
    [[nodiscard]] static std::vector<ZoneMapping> ParseFacebookZoneMappings(
        const ConfigTextSource& source);
    [[nodiscard]] static std::vector<ZoneMapping> ParseAdMobZoneMappings(
        const ConfigTextSource& source);
    [[nodiscard]] static std::vector<ZoneMapping> ParseCorvaneZoneMappings(
        const ConfigTextSource& source);
    [[nodiscard]] static std::vector<ZoneData> ParseCorvaneZoneData(const ConfigTextSource& source);
    [[nodiscard]] static std::vector<ZoneData> ParseAdMobZoneData(const ConfigTextSource& source);

private:
    static std::vector<ZoneAndFloor> Floors(const ConfigTextSource& source, AdNetwork network);
    static std::vector<ZoneMapping> Mappings(const ConfigTextSource& source,
                                             const std::string& key);
};

}  // namespace delve
