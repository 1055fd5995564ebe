#pragma once
// Cuts a configuration table text into rows of trimmed cells.
//
// Cells are separated by TAB, rows by LF. A cell that starts with a double quote runs to the
// next double quote (TAB and LF inside belong to the cell; a quote cannot be escaped), and the
// one character after its closing quote is always taken as its separator. Header rows are
// ordinary rows; callers skip them.

#include <string>
#include <string_view>
#include <vector>

namespace delve {

using TSVRow = std::vector<std::string>;

class TSVParser {
public:
    // The rows of the text in order. An empty text gives no rows, an empty line a row of one
    // empty cell, and a final LF no extra row.
    static std::vector<TSVRow> Parse(std::string_view input);

    // The text without white space at either end: ASCII TAB, LF, VT, FF, CR and space, and the
    // Unicode spaces and separators (U+0085, U+00A0, U+1680, U+2000 to U+200A, U+2028, U+2029,
    // U+202F, U+205F, U+3000) in their UTF-8 form.
    static std::string_view Trim(std::string_view text);
};

}  // namespace delve
