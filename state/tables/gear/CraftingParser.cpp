/*
 * Turns each row after the header into one cost step, keeping the table's order because steps are
 * addressed by position.
 */
#include "state/tables/gear/CraftingParser.h"

#include "core/config/TSVParser.h"
#include "state/tables/loading/TableRow.h"

namespace delve {

std::vector<CraftingConfig> CraftingParser::ParseCrafting(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<CraftingConfig> steps;
    steps.reserve(rows.size());
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        CraftingConfig step;
        step.Relics = row.Long(1);
        for (std::size_t k = 0; k < step.Materials.size(); ++k) {
            // Entry k comes from column 2 + k, so k = 5 reads column 7; the column order must
            // follow the BlockType values.
            step.Materials[k] = row.Long(2 + static_cast<int>(k));
        }
        steps.push_back(step);
    }
    return steps;
}

}  // namespace delve
