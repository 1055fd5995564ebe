/*
 * Walks the cell from separator to separator, giving one part more than there are separators.
 */
#include "state/tables/cells/CellParts.h"

namespace delve {

TSVRow CellParts::Split(std::string_view cell, char separator) {
    TSVRow parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = cell.find(separator, start);
        const std::string_view part = cell.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Added before the end check, so an empty cell still gives one empty part, and 100X gives
        // 100 and an empty part.
        parts.emplace_back(TSVParser::Trim(part));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace delve
