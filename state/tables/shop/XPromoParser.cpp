/*
 * Turns the text of the promotion table into XPromoConfig records, matching cells to fields purely
 * by column position.
 */
#include "state/tables/shop/XPromoParser.h"

#include "core/config/TSVParser.h"
#include "state/tables/loading/TableRow.h"

namespace delve {

std::vector<XPromoConfig> XPromoParser::ParseXpromo(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<XPromoConfig> apps;
    // Starting at 1 skips the header and also covers a text without rows, which gives an empty
    // list.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        XPromoConfig app;
        app.ID = row.Text(0);
        app.AppName = row.Text(1);
        app.iOSAppId = row.Text(2);
        app.PackageId = row.Text(3);
        app.LaunchUrl = row.Text(4);
        app.WebUrl = row.Text(5);
        app.AppsFlyerUrl = row.Text(6);
        apps.push_back(std::move(app));
    }
    return apps;
}

}  // namespace delve
