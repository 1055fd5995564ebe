/*
 * Builds the load error and its message from whichever of table, row and column are known. A
 * parser raises it without a table, and WithTable later makes a complete copy with the key.
 */
#include "state/tables/loading/ConfigLoadError.h"

#include <utility>

namespace delve {

ConfigLoadError::ConfigLoadError(std::string table, int row, int column, std::string cell,
                                 std::string reason)
    : std::runtime_error(Describe(table, row, column, cell, reason)),
      m_table(std::move(table)),
      m_row(row),
      m_column(column),
      m_cell(std::move(cell)),
      m_reason(std::move(reason)) {}

ConfigLoadError ConfigLoadError::MissingText(const std::string& table) {
    return ConfigLoadError(table, -1, -1, "", "there is no configuration text for this table");
}

ConfigLoadError ConfigLoadError::WithTable(const std::string& table) const {
    // The message of a runtime_error is fixed at construction, so adding the key takes a new error
    // rather than a change to this one.
    return ConfigLoadError(table, m_row, m_column, m_cell, m_reason);
}

std::string ConfigLoadError::Describe(const std::string& table, int row, int column,
                                      const std::string& cell, const std::string& reason) {
    // Each part starts with a capital only when nothing precedes it. Row 3, column 2 and cell "x"
    // give: Row 3, column 2 (cell "x"): reason. With table "gifts" the same error begins: Table
    // "gifts", row 3, column 2. The cell is shown only together with a column.
    std::string text;
    if (!table.empty()) text = "Table \"" + table + "\"";
    if (row >= 0) {
        text += text.empty() ? "Row " : ", row ";
        text += std::to_string(row);
    }
    if (column >= 0) {
        text += text.empty() ? "Column " : ", column ";
        text += std::to_string(column) + " (cell \"" + cell + "\")";
    }
    return text.empty() ? reason : text + ": " + reason;
}

}  // namespace delve
