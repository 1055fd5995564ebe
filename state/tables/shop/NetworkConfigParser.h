#pragma once
// Reads the ad tables: the price floor table "Ads/network_floors" (a header naming the zone column
// and one column per AdNetwork member name, in any order; an empty floor cell means the network
// does not offer the zone) and the zone tables of three networks (header skipped; zone, id).
//
// The named operations read their tables anew on every call: from the given text source, or
// without one from the text source the economy tables load from (Economies::DefaultTextSource,
// the configuration text store). A floor that is not an integer or a zone row with fewer than two
// cells raises ConfigLoadError; a network with no column in the floor table is no error and gets
// no floors.

#include <string>
#include <string_view>
#include <vector>

#include "state/enums/AdNetwork.h"
#include "state/tables/loading/ConfigTextSource.h"
#include "state/tables/shop/ZoneAndFloor.h"
#include "state/tables/shop/ZoneData.h"
#include "state/tables/shop/ZoneMapping.h"

namespace delve {

class NetworkConfigParser {
public:
    NetworkConfigParser() = delete;

    static constexpr const char* kFloorsKey = "Ads/network_floors";
    static constexpr const char* kAdMobZonesKey = "Ads/admob_zones_android";
    static constexpr const char* kFacebookZonesKey = "Ads/facebook_zones_android";
    static constexpr const char* kCorvaneZonesKey = "Ads/corvane_zones_android";

    // The rows of the network's column of the floor table, in table order (rows with an empty
    // cell left out).
    [[nodiscard]] static std::vector<ZoneAndFloor> parseAdNetworkFloors(AdNetwork network);
    [[nodiscard]] static std::vector<ZoneAndFloor> parseAdNetworkFloors(
        const ConfigTextSource& source, AdNetwork network);
    // The same, of a floor table text.
    [[nodiscard]] static std::vector<ZoneAndFloor> parseAdNetworkFloors(std::string_view floorTable,
                                                                        AdNetwork network);

    // Every row after the header of the zone table of that key, in table order.
    [[nodiscard]] static std::vector<ZoneMapping> parseZoneMapping(const std::string& configName);
    [[nodiscard]] static std::vector<ZoneMapping> parseZoneMapping(const ConfigTextSource& source,
                                                                   const std::string& configName);
    // The same, of a zone table text.
    [[nodiscard]] static std::vector<ZoneMapping> ParseZoneMappingTable(
        std::string_view mappingTable);

    // In floor order, each floor above 0 whose zone has a mapping, with the first mapping's id.
    [[nodiscard]] static std::vector<ZoneData> ParseZoneDatas(
        const std::vector<ZoneMapping>& zoneMappings, const std::vector<ZoneAndFloor>& floors);

    [[nodiscard]] static std::vector<ZoneAndFloor> ParseFacebookFloors();
    [[nodiscard]] static std::vector<ZoneAndFloor> ParseAdMobFloors();
    [[nodiscard]] static std::vector<ZoneAndFloor> ParseCorvaneFloors();
    [[nodiscard]] static std::vector<ZoneAndFloor> ParseAdColonyFloors();
    [[nodiscard]] static std::vector<ZoneMapping> ParseFacebookZoneMappings();
    [[nodiscard]] static std::vector<ZoneMapping> ParseAdMobZoneMappings();
    [[nodiscard]] static std::vector<ZoneMapping> ParseCorvaneZoneMappings();
    // The zone table is read before the floor table.
    [[nodiscard]] static std::vector<ZoneData> ParseCorvaneZoneData();
    [[nodiscard]] static std::vector<ZoneData> ParseAdMobZoneData();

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
};

}  // namespace delve
