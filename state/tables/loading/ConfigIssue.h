#pragma once
// A problem with the shape of a loaded table that its cells do not show: a divisor below 1, a
// missing row for chunk 0, gears without their crafting row, the wrong number of boosters. Rows
// and columns count as in ConfigLoadError (the first row of the text is row 0); -1 when the issue
// concerns the whole table or a whole row.

#include <string>

namespace delve {

struct ConfigIssue {
    std::string Table;
    int Row = -1;
    int Column = -1;
    std::string Message;

    [[nodiscard]] std::string Describe() const {
        std::string text = "Table \"" + Table + "\"";
        if (Row >= 0) text += ", row " + std::to_string(Row);
        if (Column >= 0) text += ", column " + std::to_string(Column);
        return text + ": " + Message;
    }
};

}  // namespace delve
