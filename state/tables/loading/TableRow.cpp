/*
 * Converts single cells of a row and turns every conversion error into a ConfigLoadError with the
 * cell's position. The typed reads pass the table readers a callback that raises
 * TSVExtracting::Error; Guard catches it and hands its message to Fail. The Direct reads check the
 * column themselves before parsing. The row holds only a reference to its cells, so the parsed
 * rows must outlive it.
 */
#include "state/tables/loading/TableRow.h"

#include "state/tables/cells/AmountAndWeightParser.h"
#include "state/tables/cells/BonusMultParser.h"
#include "state/tables/cells/BoosterRewardAmountParser.h"
#include "state/tables/cells/CraftingMaterialParser.h"
#include "state/tables/cells/RewardParser.h"
#include "state/tables/loading/ConfigLoadError.h"

namespace delve {

int TableRow::Int(int column) const {
    return Guard(column, [&] {
        // The toError callback is what makes a bad cell raise; without it Guard would have nothing
        // to catch. The lambda captures by reference, which is fine because Guard runs it before
        // returning.
        return TSVExtracting::asInt(m_cells, column, TSVExtracting::toError<int>(m_cells));
    });
}

std::int64_t TableRow::Long(int column) const {
    return Guard(column, [&] {
        return TSVExtracting::asLong(m_cells, column,
                                     TSVExtracting::toError<std::int64_t>(m_cells));
    });
}

float TableRow::Float(int column) const {
    return Guard(column, [&] {
        return TSVExtracting::asFloat(m_cells, column, TSVExtracting::toError<float>(m_cells));
    });
}

BigDouble TableRow::Big(int column) const {
    return Guard(column, [&] {
        return TSVExtracting::asBigDouble(m_cells, column,
                                          TSVExtracting::toError<BigDouble>(m_cells));
    });
}

std::string TableRow::Text(int column) const {
    return Guard(column, [&] {
        return TSVExtracting::asString(m_cells, column,
                                       TSVExtracting::toError<std::string>(m_cells));
    });
}

RewardData TableRow::Reward(int column) const {
    return Guard(column, [&] {
        // asCustom finds the cell and applies the given parser to it, so a compound cell fails
        // through the same callback as a plain number.
        return TSVExtracting::asCustom<RewardData>(
            m_cells, column,
            [](const std::string& cell) { return RewardParser::ParseReward(cell); },
            TSVExtracting::toError<RewardData>(m_cells));
    });
}

BonusMultConfig TableRow::Bonus(int column) const {
    return Guard(column, [&] {
        return TSVExtracting::asCustom<BonusMultConfig>(
            m_cells, column,
            [](const std::string& cell) { return BonusMultParser::ParseBonusMultConfig(cell); },
            TSVExtracting::toError<BonusMultConfig>(m_cells));
    });
}

AmountAndWeight TableRow::AmountWeight(int column) const {
    return Guard(column, [&] {
        return TSVExtracting::asCustom<AmountAndWeight>(
            m_cells, column,
            [](const std::string& cell) {
                return AmountAndWeightParser::ParseAmountAndWeight(cell);
            },
            TSVExtracting::toError<AmountAndWeight>(m_cells));
    });
}

// The cell is compound text with its own parser, so Float would not read it the same way even
// though the result is a float.
float TableRow::BoosterAmount(int column) const {
    return Guard(column, [&] {
        return TSVExtracting::asCustom<float>(
            m_cells, column,
            [](const std::string& cell) {
                return BoosterRewardAmountParser::ParseBoosterRewardAmount(cell);
            },
            TSVExtracting::toError<float>(m_cells));
    });
}

// Returns a reference into the row, valid as long as the row's cells are. With 3 cells, columns 0
// to 2 are accepted and column 3 stops the load, as does a negative column.
const std::string& TableRow::Direct(int column) const {
    if (column < 0 || column >= Size()) {
        Fail(column, "Index was out of range: the row has " + std::to_string(Size()) +
                         " cells and needs a cell at column " + std::to_string(column) + ".");
    }
    return m_cells[static_cast<std::size_t>(column)];
}

RewardData TableRow::DirectReward(int column) const {
    // Direct stays outside Guard because it already raises the finished ConfigLoadError; Guard is
    // needed only for errors from the parser.
    const std::string& cell = Direct(column);
    return Guard(column, [&] { return RewardParser::ParseReward(cell); });
}

std::optional<RewardData> TableRow::DirectOptionalReward(int column) const {
    const std::string& cell = Direct(column);
    // The empty cell must be caught before parsing, so that it means no reward rather than going
    // to the reward parser.
    if (cell.empty()) return std::nullopt;
    return Guard(column, [&] { return RewardParser::ParseReward(cell); });
}

BonusMultConfig TableRow::DirectBonus(int column) const {
    const std::string& cell = Direct(column);
    return Guard(column, [&] { return BonusMultParser::ParseBonusMultConfig(cell); });
}

std::optional<MaterialData> TableRow::DirectMaterial(int column) const {
    const std::string& cell = Direct(column);
    // Unlike the optional reward, the empty cell is left to the parser here, which gives no
    // material for it.
    return Guard(column, [&] { return CraftingMaterialParser::ParseMaterialOrNull(cell); });
}

void TableRow::Fail(int column, const std::string& reason) const {
    // The column may lie outside the row, as when Direct finds it too short; the error then
    // carries an empty cell text instead of reading past the end.
    const std::string cell =
        column >= 0 && column < Size() ? m_cells[static_cast<std::size_t>(column)] : std::string();
    // The table name is left empty because a row does not know its table; WithTable fills it in
    // later.
    throw ConfigLoadError("", m_row, column, cell, reason);
}

}  // namespace delve
