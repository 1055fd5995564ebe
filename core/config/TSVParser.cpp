/*
 * Splits a table text into rows in one forward pass. Parse gathers the cells of the current row as
 * views into the input, and AddRow trims and copies them when the row ends, so the result does not
 * depend on the input afterwards. Quoted cells are trimmed too, and the CR of a CRLF line end goes
 * the same way.
 */
#include "core/config/TSVParser.h"

#include <cstring>

namespace delve {
namespace {

// Length of the white-space character that starts at text[i], or 0.
std::size_t WhiteAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) {
        return 1;
    }
    const std::size_t left = text.size() - i;
    if (c == 0xC2 && left >= 2 && (byte(i + 1) == 0x85 || byte(i + 1) == 0xA0)) {
        return 2;
    }
    // The three-byte forms below read two bytes ahead, so a shorter tail must leave here.
    if (left < 3) {
        return 0;
    }
    const unsigned char b1 = byte(i + 1);
    const unsigned char b2 = byte(i + 2);
    if (c == 0xE1 && b1 == 0x9A && b2 == 0x80) return 3;                  // U+1680
    if (c == 0xE2 && b1 == 0x80 && (b2 <= 0x8A && b2 >= 0x80)) return 3;  // U+2000..U+200A
    if (c == 0xE2 && b1 == 0x80 && (b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF)) return 3;
    if (c == 0xE2 && b1 == 0x81 && b2 == 0x9F) return 3;  // U+205F
    if (c == 0xE3 && b1 == 0x80 && b2 == 0x80) return 3;  // U+3000
    return 0;
}

// Length of the white-space character that ends at text[end - 1], or 0.
std::size_t WhiteBefore(std::string_view text, std::size_t end) {
    // The length must match exactly, or an earlier character would be taken for the last one: in "
    // x" the space found two bytes back has length 1, not 2, so the result is 0.
    for (std::size_t length = 1; length <= 3 && length <= end; ++length) {
        if (WhiteAt(text, end - length) == length) {
            return length;
        }
    }
    return 0;
}

void AddRow(std::vector<TSVRow>& table, std::vector<std::string_view>& cells) {
    TSVRow row;
    row.reserve(cells.size());
    for (auto cell : cells) {
        row.emplace_back(TSVParser::Trim(cell));
    }
    table.push_back(std::move(row));
    cells.clear();
}

}  // namespace

std::string_view TSVParser::Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end) {
        const std::size_t length = WhiteAt(text, begin);
        if (length == 0) break;
        begin += length;
    }
    while (end > begin) {
        // Cutting the text at begin keeps the backward search out of the white space already
        // removed in front.
        const std::size_t length = WhiteBefore(text.substr(begin), end - begin);
        if (length == 0) break;
        end -= length;
    }
    return text.substr(begin, end - begin);
}

std::vector<TSVRow> TSVParser::Parse(std::string_view input) {
    std::vector<TSVRow> table;
    std::vector<std::string_view> cells;
    const std::size_t size = input.size();
    std::size_t position = 0;
    while (position < size) {
        std::size_t after;  // the character just after the cell
        if (input[position] == '"') {
            const std::size_t start = position + 1;
            std::size_t close = input.find('"', start);
            // A quote that is never closed takes the rest of the text; after then lies beyond
            // size, which ends both the row and the loop.
            if (close == std::string_view::npos) close = size;
            cells.push_back(input.substr(start, close - start));
            after = close + 1;
        } else {
            std::size_t end = position;
            while (end < size && input[end] != '\t' && input[end] != '\n') ++end;
            cells.push_back(input.substr(position, end - position));
            after = end;
        }
        // The bound is tested before the character is read, as the cell may end the text.
        if (after >= size || input[after] == '\n') {
            AddRow(table, cells);
        }
        position = after + 1;
    }
    // A row is still pending when the text ends in a TAB: "a\t" gives one cell, while "a\t\n"
    // gives two, the second empty.
    if (!cells.empty()) {
        AddRow(table, cells);
    }
    return table;
}

}  // namespace delve
