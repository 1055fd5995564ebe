#pragma once
// Lays children out in one row (horizontal) or one column (vertical), with spacing between them.
// Along the row each child keeps its own size, unless the group controls that size and expands
// the children, which then share the room equally; across it each child keeps its size unless
// the group controls and expands it to the full room.

#include "platform/ui/layout/LayoutGroup.h"

namespace delve::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;
    void SetLayout(const std::vector<RectTransform*>& children,
                   const engine::Vector2& size) override;
    [[nodiscard]] bool SettingsChanged() const override { return Changed(); }
    void LateUpdate() override { LayOutIfChanged(Changed()); }
    void KeepSettings() override { m_laidOutWith = Settings(); }

private:
    struct Kept {
        float spacing = 0.0f;
        bool controlWidth = false;
        bool controlHeight = false;
        bool expandWidth = false;
        bool expandHeight = false;
    };
    // Every field compared without stopping at the first.
    [[nodiscard]] bool Changed() const {
        return (spacing != m_laidOutWith.spacing) |
               (childControlWidth != m_laidOutWith.controlWidth) |
               (childControlHeight != m_laidOutWith.controlHeight) |
               (childForceExpandWidth != m_laidOutWith.expandWidth) |
               (childForceExpandHeight != m_laidOutWith.expandHeight);
    }
    [[nodiscard]] Kept Settings() const {
        return {spacing, childControlWidth, childControlHeight, childForceExpandWidth,
                childForceExpandHeight};
    }

    bool m_vertical;
    Kept m_laidOutWith;
};

}  // namespace delve::ui
