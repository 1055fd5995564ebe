#pragma once
// A water strip that tiles a vertical scroll: when it leaves the screen by more than one loop
// length below or two above, it jumps three loop lengths back, and its parallax layer follows
// its height on the screen.

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Ref.h"

namespace delve::ui {
class RectTransform;
}

namespace delve {

class UILoopingWater : public engine::Behaviour {
public:
    UILoopingWater() = default;
    UILoopingWater(const UILoopingWater&) = default;

    int m_loopSize = 500;
    engine::Ref<ui::RectTransform> m_parallax;

protected:
    void Update() override;

private:
    // The element's height on the screen in reference units; none without a canvas camera.
    [[nodiscard]] bool ScreenHeight(float& y) const;
};

}  // namespace delve
