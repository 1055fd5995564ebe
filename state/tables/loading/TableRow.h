#pragma once
// One row of a configuration table as the table parsers read it. Every typed read uses the table
// readers with the raising default callback; a cell that is missing or does not convert stops the
// load with a ConfigLoadError that names the row, the column and the cell and carries the table
// reader's message.
//
// The Direct reads take a cell from the row itself, as the tables whose columns must always be
// present do: a row too short for them fails with an index error.

#include <cstdint>
#include <optional>
#include <string>

#include "core/config/TSVExtracting.h"
#include "core/config/TSVParser.h"
#include "core/numbers/BigDouble.h"
#include "state/tables/cells/AmountAndWeight.h"
#include "state/tables/cells/BonusMultConfig.h"
#include "state/tables/cells/MaterialData.h"
#include "state/tables/cells/RewardData.h"

namespace delve {

class TableRow {
public:
    // row: the row's position in the table text (the first row is 0).
    TableRow(const TSVRow& cells, int row) : m_cells(cells), m_row(row) {}

    [[nodiscard]] const TSVRow& Cells() const { return m_cells; }
    [[nodiscard]] int Index() const { return m_row; }
    [[nodiscard]] int Size() const { return static_cast<int>(m_cells.size()); }
    [[nodiscard]] bool NonEmpty(int column) const {
        return TSVExtracting::nonEmpty(m_cells, column);
    }

    [[nodiscard]] int Int(int column) const;
    [[nodiscard]] std::int64_t Long(int column) const;
    [[nodiscard]] float Float(int column) const;
    [[nodiscard]] BigDouble Big(int column) const;
    [[nodiscard]] std::string Text(int column) const;
    template <NamedEnum E>
    [[nodiscard]] E Enum(int column) const {
        return Guard(column, [&] {
            return TSVExtracting::asEnum<E>(m_cells, column, TSVExtracting::toError<E>(m_cells));
        });
    }

    // Compound cells read through the table readers (a missing column stops the load too).
    [[nodiscard]] RewardData Reward(int column) const;
    [[nodiscard]] BonusMultConfig Bonus(int column) const;
    [[nodiscard]] AmountAndWeight AmountWeight(int column) const;
    [[nodiscard]] float BoosterAmount(int column) const;

    // Cells taken from the row directly.
    [[nodiscard]] const std::string& Direct(int column) const;
    [[nodiscard]] RewardData DirectReward(int column) const;
    // An empty cell gives no reward.
    [[nodiscard]] std::optional<RewardData> DirectOptionalReward(int column) const;
    [[nodiscard]] BonusMultConfig DirectBonus(int column) const;
    // An empty cell gives no material.
    [[nodiscard]] std::optional<MaterialData> DirectMaterial(int column) const;

    // Stops the load at a cell of this row.
    [[noreturn]] void Fail(int column, const std::string& reason) const;

private:
    template <typename F>
    auto Guard(int column, F&& read) const -> decltype(read()) {
        try {
            return read();
        } catch (const TSVExtracting::Error& error) {
            Fail(column, error.what());
        }
    }

    const TSVRow& m_cells;
    int m_row;
};

}  // namespace delve
