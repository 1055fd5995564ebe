#pragma once
// Scrolls the view on its element to a set position each time it is shown (0: the bottom or
// left end, 1: the top or right end).

#include "platform/engine/scene/Behaviour.h"
#include "platform/ui/ScrollRect.h"

namespace delve {

class ResetScrollRectPosOnEnable : public engine::Behaviour {
public:
    ResetScrollRectPosOnEnable() = default;
    explicit ResetScrollRectPosOnEnable(float position) : m_pos(position) {}
    ResetScrollRectPosOnEnable(const ResetScrollRectPosOnEnable&) = default;

    float m_pos = 1.0f;

protected:
    void OnEnable() override {
        if (auto* scroll = GetComponent<ui::ScrollRect>()) scroll->SetNormalizedPosition({m_pos, m_pos});
    }
};

}  // namespace delve
