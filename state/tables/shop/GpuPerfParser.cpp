/*
 * Lists graphics devices with their quality levels in table order, keeping repeated names as
 * separate entries.
 */
#include "state/tables/shop/GpuPerfParser.h"

#include "core/config/TSVParser.h"
#include "state/tables/loading/TableRow.h"

namespace delve {

std::vector<GpuPerfData> GpuPerfParser::ParseGpuPerf(std::string_view text) {
    const std::vector<TSVRow> rows = TSVParser::Parse(text);
    std::vector<GpuPerfData> devices;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const TableRow row(rows[i], static_cast<int>(i));
        // GpuPerfData declares constructors, so the entry is built in place through the one taking
        // name and quality.
        devices.emplace_back(row.Text(0), row.Enum<GpuPerfEnum>(1));
    }
    return devices;
}

}  // namespace delve
