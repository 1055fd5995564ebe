// The table parser: any text gives rows of trimmed cells, and those rows written back as a table
// text (cells with a TAB or LF quoted, a cell starting with a quote set off by a blank) parse to
// the same rows.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/config/TSVParser.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace delve;

namespace {

std::string Write(const std::vector<TSVRow>& rows) {
    std::string text;
    for (const TSVRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += '\t';
            const std::string& cell = row[i];
            if (cell.find_first_of("\t\n") != std::string::npos) {
                // Only a quoted cell holds these, and a quoted cell holds no quote.
                DELVE_FUZZ_CHECK(cell.find('"') == std::string::npos, cell);
                text += '"' + cell + '"';
            } else if (!cell.empty() && cell.front() == '"') {
                text += ' ' + cell;
            } else {
                text += cell;
            }
        }
        text += '\n';
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<TSVRow> rows = TSVParser::Parse(fuzz::Text(data, size));
    for (const TSVRow& row : rows) {
        DELVE_FUZZ_CHECK(!row.empty(), "a row without cells");
        for (const std::string& cell : row) {
            DELVE_FUZZ_CHECK(TSVParser::Trim(cell) == cell, "a cell with white space around it");
        }
    }
    const std::string written = Write(rows);
    DELVE_FUZZ_CHECK(TSVParser::Parse(written) == rows, written);
    return 0;
}
