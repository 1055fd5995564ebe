/*
 * Reads the gears and the gear sets from two separate tables, row by row after the header. Both
 * lists keep the table's order, which matters because a gear's position decides its set.
 */
#include "state/tables/gear/GearParser.h"

#include "core/config/TSVParser.h"
#include "state/tables/loading/TableRow.h"

namespace delve {
namespace {

// Takes three neighbouring columns: the bonus, the operator and the growth per level. A first
// column of 8 therefore covers 8 to 10, and 11 covers 11 to 13.
GearBoostStruct ReadBoost(const TableRow& row, int firstColumn) {
    GearBoostStruct boost;
    boost.Mult = row.Bonus(firstColumn);
    boost.Operator = row.Enum<BoostOperatorEnum>(firstColumn + 1);
    boost.LevelUpAmount = row.Float(firstColumn + 2);
    return boost;
}

}  // namespace

std::vector<GearConfig> GearParser::ParseGears(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<GearConfig> gears;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        GearConfig gear;
        // Stored as read; the gear's place in the list comes from its row, not from this number.
        gear.GearIndex = row.Int(0);
        gear.Category = row.Enum<GearCategory>(2);
        gear.UpgradeCostA = row.Float(4);
        gear.UpgradeCostB = row.Float(5);
        gear.UpgradeCostC = row.Float(6);
        gear.MaxLevel = row.Int(7);
        gear.Boost1 = ReadBoost(row, 8);
        gear.Boost2 = ReadBoost(row, 11);
        gears.push_back(gear);
    }
    return gears;
}

std::vector<GearSet> GearParser::ParseGearSets(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<GearSet> sets;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        // The three values are matched by position, not by name, so their order here must not
        // change.
        sets.push_back({row.Int(0), row.Int(1), row.Bonus(2)});
    }
    return sets;
}

}  // namespace delve
