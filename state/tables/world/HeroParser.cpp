/*
 * Turns the text of the hero table into HeroConfig records in table order, so the first row after
 * the header becomes entry 0, the main hero.
 */
#include "state/tables/world/HeroParser.h"

#include "core/config/TSVParser.h"
#include "state/tables/loading/TableRow.h"

namespace delve {

std::vector<HeroConfig> HeroParser::ParseHeros(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<HeroConfig> heroes;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        HeroConfig hero;
        hero.HeroIndex = row.Int(0);
        hero.Category = row.Enum<HeroCategory>(1);
        hero.UnlockAtChunk = row.Int(2);
        hero.InitialCost = row.Big(3);
        // Columns 4 and 5 are in the opposite order to the struct's fields, so assigning by name
        // matters here.
        hero.CostMultiplier = row.Float(4);
        hero.MilestoneMultiplier = row.Float(5);
        hero.DamageMultiplier = row.Float(6);
        hero.InitialDamage = row.Big(7);
        heroes.push_back(hero);
    }
    return heroes;
}

}  // namespace delve
