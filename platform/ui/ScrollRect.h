#pragma once
// A scroll view: a content rect moved inside a viewport (its own rect unless another is given)
// by dragging, the scroll wheel or code. The normalised position is 0 at the bottom or left end
// of the content and 1 at the top or right end. Clamped movement keeps the content covering the
// viewport (or inside it, when the content is the smaller). The content is a child of the
// viewport. onValueChanged hears every change of the normalised position. What lies in the
// viewport is seen and touched only inside it: the painter clips it there, and a graphic under
// the viewport is hit only at points inside the viewport's rect.

#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"
#include "platform/ui/events/Event.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/layout/Rect.h"

namespace delve::ui {

class RectTransform;

class ScrollRect : public engine::Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Clamped = 1 };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    engine::Ref<RectTransform> content;
    engine::Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    float scrollSensitivity = 1.0f;
    Event<engine::Vector2> onValueChanged{"ScrollRect.onValueChanged"};

    [[nodiscard]] engine::Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const engine::Vector2& position);
    [[nodiscard]] float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    [[nodiscard]] float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);
    // Moves the content by a delta in the viewport's units (subject to the movement rules).
    void MoveContent(const engine::Vector2& delta);
    [[nodiscard]] bool isDragging() const { return m_dragging; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    // Whether a graphic of `object` is cut away at a screen point by the viewport of a scroll
    // view it lies in.
    [[nodiscard]] static bool ClipsAway(const engine::GameObject& object,
                                        const engine::Vector2& screenPoint);

protected:
    void OnEnable() override { ++s_enabled; }
    void OnDisable() override { --s_enabled; }

private:
    [[nodiscard]] RectTransform* View() const;
    // The content's bounds and the view's, both in the viewport's space.
    bool Bounds(Rect& contentBounds, Rect& viewBounds) const;
    [[nodiscard]] engine::Vector2 ScreenToViewDelta(const engine::Vector2& screenDelta) const;
    void SetAxis(int axis, float value);
    void Notify(const engine::Vector2& before);

    bool m_dragging = false;
    // Scroll views enabled anywhere: none, and no graphic needs to look for one above it.
    inline static int s_enabled = 0;
};

}  // namespace delve::ui
