#pragma once
// The error that stops the configuration load: a table cell that is missing or cannot be read
// (naming the table, the row, the column and the cell), or a table key with no text.
//
// Rows and columns count from 0, the first row of the text (a header, where the table has one)
// being row 0. The parsers raise it without the table's key; Economies adds the key.

#include <stdexcept>
#include <string>

namespace delve {

class ConfigLoadError : public std::runtime_error {
public:
    ConfigLoadError(std::string table, int row, int column, std::string cell, std::string reason);

    // No text for a table key.
    static ConfigLoadError MissingText(const std::string& table);

    [[nodiscard]] const std::string& Table() const { return m_table; }
    [[nodiscard]] int Row() const { return m_row; }        // -1 when no row is concerned
    [[nodiscard]] int Column() const { return m_column; }  // -1 when no column is concerned
    [[nodiscard]] const std::string& Cell() const { return m_cell; }
    // What went wrong; for a cell that does not convert, the table reader's own message.
    [[nodiscard]] const std::string& Reason() const { return m_reason; }

    // The same error with the table's key filled in.
    [[nodiscard]] ConfigLoadError WithTable(const std::string& table) const;

private:
    static std::string Describe(const std::string& table, int row, int column,
                                const std::string& cell, const std::string& reason);

    std::string m_table;
    int m_row;
    int m_column;
    std::string m_cell;
    std::string m_reason;
};

}  // namespace delve
