#pragma once
// The base of the layout groups: places the active children of its object (those with a
// RectTransform) inside its rect less the padding, aligned by childAlignment. A group lays its
// children out in every LateUpdate and whenever Rebuild is called, so rows added by code are
// placed in the same frame. Children are anchored at the group's upper-left corner.

#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/ui/TextAnchor.h"

namespace delve::ui {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    [[nodiscard]] constexpr int horizontal() const { return left + right; }
    [[nodiscard]] constexpr int vertical() const { return top + bottom; }
};

class LayoutGroup : public engine::Behaviour {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Lays the children out now.
    void Rebuild();

protected:
    void LateUpdate() override;
    virtual void SetLayout(const std::vector<RectTransform*>& children,
                           const engine::Vector2& size) = 0;
    // Places a child with its upper-left corner at (x, y) measured right and down from the
    // group's upper-left corner, at the given size.
    void PlaceChild(RectTransform& child, float x, float y, const engine::Vector2& size) const;
};

}  // namespace delve::ui
