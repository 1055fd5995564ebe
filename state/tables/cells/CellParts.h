#pragma once
// Splits a compound cell (a reward, bonus, amount-and-weight, booster amount or material cell) at
// every occurrence of its separator; every part is trimmed, so blanks around a part are allowed.

#include <string_view>

#include "core/config/TSVParser.h"

namespace delve {

class CellParts {
public:
    CellParts() = delete;

    [[nodiscard]] static TSVRow Split(std::string_view cell, char separator);
};

}  // namespace delve
