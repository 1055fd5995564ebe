/*
 * Turns the ad tables into floors, zone mappings and, for two networks, the two joined. The named
 * operations only choose a network or a table key; Floors and Mappings fetch the text and run the
 * matching parser inside Named. The parsers see nothing but text, so Named adds the table's key to
 * their errors.
 */
#include "state/economy/NetworkConfigParser.h"

#include "core/TSVParser.h"
#include "state/economy/ConfigLoadError.h"
#include "state/economy/TableRow.h"

namespace delve {
namespace {

// Runs a parser over one table, naming the table in its errors.
template <typename F>
auto Named(const std::string& key, F&& parse) -> decltype(parse()) {
    try {
        return parse();
    } catch (const ConfigLoadError& error) {
        // An error that already names its table goes on unchanged; other exception types are not
        // caught here.
        if (!error.Table().empty()) throw;
        throw error.WithTable(key);
    }
}

}  // namespace

std::vector<ZoneAndFloor> NetworkConfigParser::parseAdNetworkFloors(std::string_view floorTable,
                                                                    AdNetwork network) {
    std::vector<ZoneAndFloor> floors;
    const std::vector<TSVRow> rows = TSVParser::Parse(floorTable);
    // Without a header row there is no column to find, and rows[0] below would not exist.
    if (rows.empty()) return floors;
    const std::string_view name = NameOf(network).value_or("");
    int column = -1;
    for (std::size_t c = 0; c < rows[0].size(); ++c) {
        // The first header cell equal to the network's name wins; column stays -1 when none
        // matches.
        if (rows[0][c] == name) {
            column = static_cast<int>(c);
            break;
        }
    }
    if (column < 0) return floors;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        // Tested before Int, which would raise an error on an empty cell. A floor of 0 passes here
        // and is dropped later by ParseZoneDatas.
        if (!row.NonEmpty(column)) continue;
        floors.push_back({row.Text(0), row.Int(column)});
    }
    return floors;
}

std::vector<ZoneMapping> NetworkConfigParser::parseZoneMapping(std::string_view mappingTable) {
    std::vector<ZoneMapping> mappings;
    const std::vector<TSVRow> rows = TSVParser::Parse(mappingTable);
    // Starts after the header, so an empty table or one with a header alone gives an empty list.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        mappings.push_back({row.Text(0), row.Text(1)});
    }
    return mappings;
}

// Floors A 10, B 0 and C 5 with mappings A x, A y and B z give just A, x, 10: B has no positive
// floor and C no mapping.
std::vector<ZoneData> NetworkConfigParser::ParseZoneDatas(
    const std::vector<ZoneMapping>& zoneMappings, const std::vector<ZoneAndFloor>& floors) {
    std::vector<ZoneData> zones;
    for (const ZoneAndFloor& floor : floors) {
        if (floor.Floor <= 0) continue;
        for (const ZoneMapping& mapping : zoneMappings) {
            if (mapping.Zone == floor.Zone) {
                zones.push_back({floor.Zone, mapping.Id, floor.Floor});
                // Stops at the first mapping, so each floor row yields at most one entry; a zone
                // listed in two floor rows can yield two.
                break;
            }
        }
    }
    return zones;
}

std::vector<ZoneAndFloor> NetworkConfigParser::Floors(const ConfigTextSource& source,
                                                      AdNetwork network) {
    // Kept in a local because the parser receives only a view of the text.
    const std::string text = ConfigTextSources::Require(source, kFloorsKey);
    return Named(kFloorsKey, [&] { return parseAdNetworkFloors(text, network); });
}

std::vector<ZoneMapping> NetworkConfigParser::Mappings(const ConfigTextSource& source,
                                                       const std::string& key) {
    const std::string text = ConfigTextSources::Require(source, key);
    return Named(key, [&] { return parseZoneMapping(text); });
}

std::vector<ZoneAndFloor> NetworkConfigParser::ParseFacebookFloors(const ConfigTextSource& source) {
    return Floors(source, AdNetwork::Facebook);
}

std::vector<ZoneAndFloor> NetworkConfigParser::ParseAdMobFloors(const ConfigTextSource& source) {
    return Floors(source, AdNetwork::AdMob);
}

std::vector<ZoneAndFloor> NetworkConfigParser::ParseCorvaneFloors(const ConfigTextSource& source) {
    return Floors(source, AdNetwork::Corvane);
}

std::vector<ZoneAndFloor> NetworkConfigParser::ParseAdColonyFloors(const ConfigTextSource& source) {
    return Floors(source, AdNetwork::AdColony);
}

std::vector<ZoneMapping> NetworkConfigParser::ParseFacebookZoneMappings(
    const ConfigTextSource& source) {
    return Mappings(source, kFacebookZonesKey);
}

std::vector<ZoneMapping> NetworkConfigParser::ParseAdMobZoneMappings(
    const ConfigTextSource& source) {
    return Mappings(source, kAdMobZonesKey);
}

std::vector<ZoneMapping> NetworkConfigParser::ParseCorvaneZoneMappings(
    const ConfigTextSource& source) {
    return Mappings(source, kCorvaneZonesKey);
}

std::vector<ZoneData> NetworkConfigParser::ParseCorvaneZoneData(const ConfigTextSource& source) {
    // C++ does not fix which argument is evaluated first, so if both tables are faulty, either
    // one's error may surface.
    return ParseZoneDatas(ParseCorvaneZoneMappings(source), ParseCorvaneFloors(source));
}

std::vector<ZoneData> NetworkConfigParser::ParseAdMobZoneData(const ConfigTextSource& source) {
    return ParseZoneDatas(ParseAdMobZoneMappings(source), ParseAdMobFloors(source));
}

}  // namespace delve
