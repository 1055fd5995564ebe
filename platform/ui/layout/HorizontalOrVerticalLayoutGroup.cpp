/*
 * Places children one after another along a main axis, x for a row and y for a column, with one
 * routine for both. SetLayout maps width and height onto main and cross, measures all the
 * children, and then places them from the aligned start. The measuring pass has to finish first,
 * because the start depends on the total length.
 */
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include "platform/ui/layout/RectTransform.h"

namespace delve::ui {

void HorizontalOrVerticalLayoutGroup::SetLayout(const std::vector<RectTransform*>& children,
                                                const engine::Vector2& size) {
    if (children.empty()) return;
    const int axis = m_vertical ? 1 : 0;
    const float roomMain = (axis == 0 ? size.x - static_cast<float>(padding.horizontal())
                                      : size.y - static_cast<float>(padding.vertical()));
    const float roomCross = (axis == 0 ? size.y - static_cast<float>(padding.vertical())
                                       : size.x - static_cast<float>(padding.horizontal()));
    const bool controlMain = axis == 0 ? childControlWidth : childControlHeight;
    const bool expandMain = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool controlCross = axis == 0 ? childControlHeight : childControlWidth;
    const bool expandCross = axis == 0 ? childForceExpandHeight : childForceExpandWidth;
    const float n = static_cast<float>(children.size());
    // An equal part of the room once the gaps are taken out: room 320 and spacing 10 for 3
    // children give (320 - 20) / 3 = 100.
    const float share = (roomMain - spacing * (n - 1.0f)) / n;

    std::vector<engine::Vector2> sizes;
    float total = 0.0f;
    for (RectTransform* c : children) {
        const engine::Vector2 own = c->size();
        float main = axis == 0 ? own.x : own.y;
        float cross = axis == 0 ? own.y : own.x;
        // Both flags are needed; with control or expansion alone the child keeps its own size.
        if (controlMain && expandMain) main = share;
        if (controlCross && expandCross) cross = roomCross;
        // Stored as width and height again, the order PlaceChild takes.
        sizes.push_back(axis == 0 ? engine::Vector2{main, cross} : engine::Vector2{cross, main});
        total += main;
    }
    total += spacing * (n - 1.0f);

    const float alignMain =
        axis == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
    const float alignCross =
        axis == 0 ? VerticalFraction(childAlignment) : HorizontalFraction(childAlignment);
    // Children of 50 and 70 with spacing 10 total 130; in a room of 200 a fraction of 0.5 starts
    // them at 35, and the second lands at 35 + 50 + 10 = 95. Children that share the room fill it,
    // which leaves nothing to align.
    float at = (roomMain - total) * alignMain;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const engine::Vector2 s = sizes[i];
        const float main = axis == 0 ? s.x : s.y;
        const float cross = axis == 0 ? s.y : s.x;
        // Worked out for each child, so children of different cross sizes line up by the same
        // fraction.
        const float crossAt = (roomCross - cross) * alignCross;
        const float x = static_cast<float>(padding.left) + (axis == 0 ? at : crossAt);
        const float y = static_cast<float>(padding.top) + (axis == 0 ? crossAt : at);
        PlaceChild(*children[i], x, y, s);
        at += main + spacing;
    }
}

}  // namespace delve::ui
