#pragma once
// A value between a minimum and a maximum, set by code or by pressing and dragging along the
// slider's rect while it is interactable. onValueChanged hears every change; the fill rect (a
// bar) stretches to the value and the handle rect sits at it.

#include "platform/engine/scene/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/events/Event.h"

namespace delve::ui {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Slider() = default;
    Slider(const Slider&) = default;

    Event<float> onValueChanged{"Slider.onValueChanged"};
    engine::Ref<RectTransform> fillRect;
    engine::Ref<RectTransform> handleRect;

    [[nodiscard]] float minValue() const { return m_min; }
    [[nodiscard]] float maxValue() const { return m_max; }
    // The value is clamped into the new range (and notified when that changes it).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    [[nodiscard]] bool wholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool v);
    [[nodiscard]] Direction direction() const { return m_direction; }
    void SetDirection(Direction d);

    [[nodiscard]] float value() const { return m_value; }
    // Clamped to the range and rounded with whole numbers; a value that is not a number is
    // ignored.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // The value as a fraction of the range (0 when the range is empty).
    [[nodiscard]] float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    [[nodiscard]] float Clamp(float v) const;
    void UpdateVisuals();
    void SetFromPointer(const engine::Vector2& screenPoint);

    float m_min = 0.0f;
    float m_max = 1.0f;
    bool m_wholeNumbers = false;
    Direction m_direction = Direction::LeftToRight;
    float m_value = 0.0f;
};

}  // namespace delve::ui
