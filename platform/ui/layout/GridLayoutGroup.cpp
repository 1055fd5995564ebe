/*
 * Places children in equal cells: GridSize settles the columns and rows, then SetLayout aligns the
 * block they form inside the padding and turns each child's index into a cell. Both work from the
 * size passed in, without reading the group's own rect. The children's own sizes play no part,
 * since PlaceChild gives each one cellSize.
 */
#include "platform/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/layout/RectTransform.h"

namespace delve::ui {

namespace {
// The number of cells that fit, from n * cell + (n - 1) * gap <= room: room 320, cell 100 and gap
// 10 give 330 / 110 = 3. The 0.001 keeps rounding from losing a cell that fits exactly. NaN or no
// room gives 1, and the cap comes before the cast because converting a float too large for int is
// undefined.
int FitCount(float room, float cell, float gap) {
    if (!(cell + gap > 0.0f)) return 1;
    const float n = std::floor((room + gap + 0.001f) / (cell + gap));
    if (!(n >= 1.0f)) return 1;
    return n > 100000.0f ? 100000 : static_cast<int>(n);
}
}  // namespace

void GridLayoutGroup::GridSize(int childCount, const engine::Vector2& size, int& columns,
                               int& rows) const {
    const int count = std::max(childCount, 1);
    const int fixed = std::max(constraintCount, 1);
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        // Division rounded up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
        rows = (count + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = (count + rows - 1) / rows;
    } else if (startAxis == Axis::Horizontal) {
        // Limited to the child count, so that two children in a wide rect form a block of two
        // columns and alignment moves that block.
        columns = std::min(count, FitCount(size.x - static_cast<float>(padding.horizontal()),
                                           cellSize.x, spacing.x));
        rows = (count + columns - 1) / columns;
    } else {
        rows = std::min(count, FitCount(size.y - static_cast<float>(padding.vertical()), cellSize.y,
                                        spacing.y));
        columns = (count + rows - 1) / rows;
    }
}

void GridLayoutGroup::SetLayout(const std::vector<RectTransform*>& children,
                                const engine::Vector2& size) {
    if (children.empty()) return;
    int columns = 1;
    int rows = 1;
    GridSize(static_cast<int>(children.size()), size, columns, rows);
    const float usedW =
        static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    const float usedH =
        static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    // Width 400, padding 10 on each side and 320 used leave 60; a fraction of 0.5 starts the grid
    // at 10 + 30 = 40. A grid wider than the room makes the rest negative and sticks out by the
    // same fractions.
    const float startX = static_cast<float>(padding.left) +
                         (size.x - static_cast<float>(padding.horizontal()) - usedW) *
                             HorizontalFraction(childAlignment);
    const float startY = static_cast<float>(padding.top) +
                         (size.y - static_cast<float>(padding.vertical()) - usedH) *
                             VerticalFraction(childAlignment);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int index = static_cast<int>(i);
        int col = startAxis == Axis::Horizontal ? index % columns : index / rows;
        int row = startAxis == Axis::Horizontal ? index / columns : index % rows;
        // Mirrored after the index is split, so the fill order stays the same: of 3 columns,
        // column 0 becomes 2, and a part-filled last row gathers at the right.
        if (fromRight) col = columns - 1 - col;
        if (fromBottom) row = rows - 1 - row;
        PlaceChild(*children[i], startX + static_cast<float>(col) * (cellSize.x + spacing.x),
                   startY + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize);
    }
}

}  // namespace delve::ui
