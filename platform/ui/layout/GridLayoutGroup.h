#pragma once
// Lays its children out in cells of one size, filling rows (or columns) from a start corner.
// The number of columns follows from the width (flexible), or is fixed, or follows from a fixed
// number of rows.

#include "platform/ui/layout/LayoutGroup.h"

namespace delve::ui {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

    engine::Vector2 cellSize{100.0f, 100.0f};
    engine::Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    // At least 1.
    int constraintCount = 2;

    // Columns and rows the grid uses for a number of children in a rect of the given size.
    void GridSize(int childCount, const engine::Vector2& size, int& columns, int& rows) const;

protected:
    void SetLayout(const std::vector<RectTransform*>& children,
                   const engine::Vector2& size) override;
    [[nodiscard]] bool SettingsChanged() const override { return Settings() != m_laidOutWith; }
    void KeepSettings() override { m_laidOutWith = Settings(); }

private:
    struct Kept {
        engine::Vector2 cellSize;
        engine::Vector2 spacing;
        Corner startCorner = Corner::UpperLeft;
        Axis startAxis = Axis::Horizontal;
        Constraint constraint = Constraint::Flexible;
        int constraintCount = 0;
        friend bool operator==(const Kept&, const Kept&) = default;
    };
    [[nodiscard]] Kept Settings() const {
        return {cellSize, spacing, startCorner, startAxis, constraint, constraintCount};
    }

    Kept m_laidOutWith;
};

}  // namespace delve::ui
