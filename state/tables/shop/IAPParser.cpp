/*
 * Turns the text of the offer table into IAPConfig records in table order; an unreadable cell
 * throws out of the loop, so a caller gets the whole list or nothing.
 */
#include "state/tables/shop/IAPParser.h"

#include "core/config/TSVParser.h"
#include "state/tables/loading/TableRow.h"

namespace delve {

std::vector<IAPConfig> IAPParser::ParseIAPs(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<IAPConfig> offers;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        IAPConfig offer;
        offer.AppleID = row.Text(0);
        offer.GoogleID = row.Text(1);
        offer.Type = row.Enum<IAPType>(2);
        offer.ProductEnum = row.Enum<IAPProductEnum>(3);
        offer.Reward = row.DirectOptionalReward(4);
        offer.ExtraRewards[0] = row.DirectOptionalReward(5);
        offer.ExtraRewards[1] = row.DirectOptionalReward(6);
        // The paired offer is stored by its product value and not looked up here.
        offer.SaleEnum = row.Enum<IAPProductEnum>(7);
        offers.push_back(std::move(offer));
    }
    return offers;
}

}  // namespace delve
