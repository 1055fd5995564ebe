/*
 * Collects one ad limit per data row, in table order; a table with only its header gives an empty
 * list.
 */
#include "state/tables/shop/AdFrequencyParser.h"

#include "core/config/TSVParser.h"
#include "state/tables/loading/TableRow.h"

namespace delve {

std::vector<AdFrequencyConfig> AdFrequencyParser::ParseAdFrequencies(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<AdFrequencyConfig> frequencies;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        // Braces evaluate from left to right, so of several bad cells the leftmost is reported.
        frequencies.push_back({row.Enum<AdPlacement>(0), row.Int(1), row.Int(2)});
    }
    return frequencies;
}

}  // namespace delve
