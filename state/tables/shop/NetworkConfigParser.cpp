/*
 * Works out which ad zones a network can serve by joining its column of the shared floor table
 * with its own zone table. Calls without a source pass the default one to their twin with a
 * source, which fetches the text by key and hands it to a parser that works on text alone.
 * ParseZoneDatas then joins the two lists by zone name.
 */
#include "state/tables/shop/NetworkConfigParser.h"

#include "core/config/TSVParser.h"
#include "state/tables/Economies.h"
#include "state/tables/loading/ConfigLoadError.h"
#include "state/tables/loading/TableRow.h"

namespace delve {
namespace {

// Runs a parser over one table, naming the table in its errors.
template <typename F>
auto Named(const std::string& key, F&& parse) -> decltype(parse()) {
    // Rows are parsed without knowing their table, so the key is added here, where it is known.
    try {
        return parse();
    } catch (const ConfigLoadError& error) {
        // An error that already names a table is rethrown unchanged, so the name set first is
        // kept.
        if (!error.Table().empty()) throw;
        throw error.WithTable(key);
    }
}

}  // namespace

std::vector<ZoneAndFloor> NetworkConfigParser::parseAdNetworkFloors(std::string_view floorTable,
                                                                    AdNetwork network) {
    std::vector<ZoneAndFloor> floors;
    const std::vector<TSVRow> rows = TSVParser::Parse(floorTable);
    // The header is read as rows[0] below, so a text without rows has to leave here.
    if (rows.empty()) return floors;
    const std::string_view name = NameOf(network).value_or("");
    int column = -1;
    // The column is found by its exact header text and the first match wins. With the header cells
    // zone, AdMob, Facebook, the column for Facebook is 2.
    for (std::size_t c = 0; c < rows[0].size(); ++c) {
        if (rows[0][c] == name) {
            column = static_cast<int>(c);
            break;
        }
    }
    // Leaving before the row loop means that no row is checked for a network without a column.
    if (column < 0) return floors;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        // This test must come before Int, because an empty cell is a zone not offered and not a
        // bad number.
        if (!row.NonEmpty(column)) continue;
        floors.push_back({row.Text(0), row.Int(column)});
    }
    return floors;
}

std::vector<ZoneMapping> NetworkConfigParser::ParseZoneMappingTable(std::string_view mappingTable) {
    std::vector<ZoneMapping> mappings;
    const std::vector<TSVRow> rows = TSVParser::Parse(mappingTable);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        // Repeated zones are kept here; ParseZoneDatas settles them by taking the first.
        mappings.push_back({row.Text(0), row.Text(1)});
    }
    return mappings;
}

// Floors home 5, shop 0 and map 3, with home mapped to a1 and then to a2, give one entry: home,
// a1, 5. Shop has no floor above 0 and map has no mapping, so both drop out without an error.
std::vector<ZoneData> NetworkConfigParser::ParseZoneDatas(
    const std::vector<ZoneMapping>& zoneMappings, const std::vector<ZoneAndFloor>& floors) {
    std::vector<ZoneData> zones;
    for (const ZoneAndFloor& floor : floors) {
        if (floor.Floor <= 0) continue;
        for (const ZoneMapping& mapping : zoneMappings) {
            if (mapping.Zone == floor.Zone) {
                zones.push_back({floor.Zone, mapping.Id, floor.Floor});
                // Without this break, a zone mapped twice would appear twice in the result.
                break;
            }
        }
    }
    return zones;
}

std::vector<ZoneAndFloor> NetworkConfigParser::parseAdNetworkFloors(AdNetwork network) {
    return parseAdNetworkFloors(Economies::DefaultTextSource(), network);
}

std::vector<ZoneAndFloor> NetworkConfigParser::parseAdNetworkFloors(const ConfigTextSource& source,
                                                                    AdNetwork network) {
    const std::string text = ConfigTextSources::Require(source, kFloorsKey);
    // The explicit string_view selects the overload that takes table text. The lambda borrows the
    // local text, which outlives the call to Named.
    return Named(kFloorsKey, [&] { return parseAdNetworkFloors(std::string_view(text), network); });
}

std::vector<ZoneMapping> NetworkConfigParser::parseZoneMapping(const std::string& configName) {
    return parseZoneMapping(Economies::DefaultTextSource(), configName);
}

std::vector<ZoneMapping> NetworkConfigParser::parseZoneMapping(const ConfigTextSource& source,
                                                               const std::string& configName) {
    // Require runs outside Named, so Named adds no key to an error raised while fetching the text.
    const std::string text = ConfigTextSources::Require(source, configName);
    return Named(configName, [&] { return ParseZoneMappingTable(text); });
}

std::vector<ZoneAndFloor> NetworkConfigParser::ParseFacebookFloors() {
    return ParseFacebookFloors(Economies::DefaultTextSource());
}

std::vector<ZoneAndFloor> NetworkConfigParser::ParseAdMobFloors() {
    return ParseAdMobFloors(Economies::DefaultTextSource());
}

std::vector<ZoneAndFloor> NetworkConfigParser::ParseCorvaneFloors() {
    return ParseCorvaneFloors(Economies::DefaultTextSource());
}

std::vector<ZoneAndFloor> NetworkConfigParser::ParseAdColonyFloors() {
    return ParseAdColonyFloors(Economies::DefaultTextSource());
}

std::vector<ZoneMapping> NetworkConfigParser::ParseFacebookZoneMappings() {
    return ParseFacebookZoneMappings(Economies::DefaultTextSource());
}

std::vector<ZoneMapping> NetworkConfigParser::ParseAdMobZoneMappings() {
    return ParseAdMobZoneMappings(Economies::DefaultTextSource());
}

std::vector<ZoneMapping> NetworkConfigParser::ParseCorvaneZoneMappings() {
    return ParseCorvaneZoneMappings(Economies::DefaultTextSource());
}

std::vector<ZoneData> NetworkConfigParser::ParseCorvaneZoneData() {
    return ParseCorvaneZoneData(Economies::DefaultTextSource());
}

std::vector<ZoneData> NetworkConfigParser::ParseAdMobZoneData() {
    return ParseAdMobZoneData(Economies::DefaultTextSource());
}

std::vector<ZoneAndFloor> NetworkConfigParser::ParseFacebookFloors(const ConfigTextSource& source) {
    return parseAdNetworkFloors(source, AdNetwork::Facebook);
}

std::vector<ZoneAndFloor> NetworkConfigParser::ParseAdMobFloors(const ConfigTextSource& source) {
    return parseAdNetworkFloors(source, AdNetwork::AdMob);
}

std::vector<ZoneAndFloor> NetworkConfigParser::ParseCorvaneFloors(const ConfigTextSource& source) {
    return parseAdNetworkFloors(source, AdNetwork::Corvane);
}

std::vector<ZoneAndFloor> NetworkConfigParser::ParseAdColonyFloors(const ConfigTextSource& source) {
    return parseAdNetworkFloors(source, AdNetwork::AdColony);
}

std::vector<ZoneMapping> NetworkConfigParser::ParseFacebookZoneMappings(
    const ConfigTextSource& source) {
    return parseZoneMapping(source, kFacebookZonesKey);
}

std::vector<ZoneMapping> NetworkConfigParser::ParseAdMobZoneMappings(
    const ConfigTextSource& source) {
    return parseZoneMapping(source, kAdMobZonesKey);
}

std::vector<ZoneMapping> NetworkConfigParser::ParseCorvaneZoneMappings(
    const ConfigTextSource& source) {
    return parseZoneMapping(source, kCorvaneZonesKey);
}

// The mapping table is read first, then the floors (an error of the first one is the one raised).
std::vector<ZoneData> NetworkConfigParser::ParseCorvaneZoneData(const ConfigTextSource& source) {
    // The named local fixes this order. As two arguments of one call, the reads could run either
    // way, since C++ leaves the order of argument evaluation open.
    const std::vector<ZoneMapping> mappings = ParseCorvaneZoneMappings(source);
    return ParseZoneDatas(mappings, ParseCorvaneFloors(source));
}

std::vector<ZoneData> NetworkConfigParser::ParseAdMobZoneData(const ConfigTextSource& source) {
    // Kept in a local so that the zone table is read first here too.
    const std::vector<ZoneMapping> mappings = ParseAdMobZoneMappings(source);
    return ParseZoneDatas(mappings, ParseAdMobFloors(source));
}

}  // namespace delve
