#pragma once
// The base of the drawn interface elements (texts, images, invisible touch areas): a colour, a
// state tint that selectables apply on top of it, and whether the element takes part in the
// pointer hit test. The element's area is the rect of the RectTransform on its object.

#include <cstdint>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/ui/layout/CachedLookup.h"

namespace delve::ui {

class Canvas;
class RectTransform;

class Graphic : public engine::Behaviour {
public:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    [[nodiscard]] const engine::Color& color() const { return m_color; }
    virtual void SetColor(const engine::Color& color) { m_color = color; }
    // The tint a selectable sets for its state (pressed, disabled, ...); white by default.
    [[nodiscard]] const engine::Color& stateTint() const { return m_stateTint; }
    void SetStateTint(const engine::Color& tint) { m_stateTint = tint; }
    // The colour the element is drawn with.
    [[nodiscard]] engine::Color drawColor() const { return m_color * m_stateTint; }

    [[nodiscard]] bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool value) {
        if (value == m_raycastTarget) return;
        if (value) ++s_raycastTargetsRaised;
        ++s_raycastTargetsChanged;
        m_raycastTarget = value;
    }
    // Rises whenever a graphic's raycastTarget turns on: a cache that leaves out the graphics
    // whose raycastTarget is off stays valid while this keeps its number (one that turns off is
    // left for the hit test to skip).
    [[nodiscard]] static std::uint64_t raycastTargetsRaised() { return s_raycastTargetsRaised; }
    // Rises whenever a graphic's raycastTarget turns on or off.
    [[nodiscard]] static std::uint64_t raycastTargetsChanged() { return s_raycastTargetsChanged; }

    // Whether the pointer at a screen point hits this element: a point on its rect, and inside
    // the viewport of any scroll view it lies in.
    [[nodiscard]] bool Raycast(const engine::Vector2& screenPoint) const;

    // The nearest enabled canvas at or above the element, or nullptr.
    [[nodiscard]] Canvas* canvas() const;
    // The element's RectTransform, or nullptr when its object has none.
    [[nodiscard]] RectTransform* rectTransform() const;

private:
    engine::Color m_color = engine::Color::white();
    engine::Color m_stateTint = engine::Color::white();
    bool m_raycastTarget = true;
    mutable CachedLookup<RectTransform> m_rectTransform;

    inline static std::uint64_t s_raycastTargetsRaised = 0;
    inline static std::uint64_t s_raycastTargetsChanged = 0;
};

}  // namespace delve::ui
