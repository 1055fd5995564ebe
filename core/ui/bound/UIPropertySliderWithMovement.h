#pragma once
// A progress bar that fills smoothly: the slider on its object starts at the bound float; every
// value (the first included) is taken 0.5 s later; a value at or below the slider is shown at
// once, a higher one is reached by moving the slider at (value - position) per second, so in
// about 1 s. The movement runs on the scene's routine host (the scene loader); a newer value
// stops the movement before.

#include <string>
#include <utility>

#include "core/binding/UIPropertyBase.h"
#include "platform/engine/routines/Routine.h"
#include "platform/engine/routines/RoutineHandle.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

namespace ui {
class Slider;
}
class SceneLoader;

class UIPropertySliderWithMovement : public UIPropertyBase {
public:
    static constexpr double kDelaySeconds = 0.5;

    UIPropertySliderWithMovement() = default;
    UIPropertySliderWithMovement(std::string cls, std::string field)
        : UIPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertySliderWithMovement(const UIPropertySliderWithMovement& other)
        : UIPropertyBase(other) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Take(float value);
    void StopMovement();
    static engine::Routine Move(engine::Ref<ui::Slider> slider, float target, float distance);

    engine::Ref<ui::Slider> m_slider;
    engine::Ref<SceneLoader> m_host;
    engine::RoutineHandle m_movement;
};

}  // namespace delve
