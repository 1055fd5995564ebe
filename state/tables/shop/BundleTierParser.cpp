/*
 * Lists the bundle offers with their tiers in table order, without sorting by tier or merging
 * repeated products.
 */
#include "state/tables/shop/BundleTierParser.h"

#include "core/config/TSVParser.h"
#include "state/tables/loading/TableRow.h"

namespace delve {

std::vector<BundleTierConfig> BundleTierParser::ParseBundleTiers(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<BundleTierConfig> tiers;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        // The values fill the struct by position, so the column order here must follow its field
        // order.
        tiers.push_back({row.Enum<IAPProductEnum>(0), row.Int(1)});
    }
    return tiers;
}

}  // namespace delve
