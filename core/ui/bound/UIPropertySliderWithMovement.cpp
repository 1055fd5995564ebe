/*
 * Start shows the current value and subscribes to the delayed ones, Take chooses between a jump
 * and a movement, and Move runs as a routine on the scene loader. At most one movement is active,
 * because Take stops the old one first.
 */
#include "core/ui/bound/UIPropertySliderWithMovement.h"

#include <algorithm>

#include "core/sceneflow/SceneLoader.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Slider.h"

namespace delve {

void UIPropertySliderWithMovement::Start() {
    BindGuarded([&] {
        m_slider = RequireWidget<ui::Slider>();
        const auto property = RequireProperty<float>();
        m_slider->SetValue(property.Value());
        const engine::Ref<UIPropertySliderWithMovement> self(this);
        property.Delay(kDelaySeconds)
            .Subscribe([self](float value) {
                if (self) self->Take(value);
            })
            .AddTo(Disposables());
    });
}

void UIPropertySliderWithMovement::Take(float value) {
    ui::Slider* slider = m_slider.Get();
    if (slider == nullptr) return;
    const float distance = value - slider->value();
    StopMovement();
    // Written as a negation so that a NaN distance also ends here and starts no routine.
    if (!(distance > 0.0f)) {
        slider->SetValue(value);
        return;
    }
    SceneLoader* host = SceneLoader::Instance();
    if (host == nullptr) {
        slider->SetValue(value);  // no scene to run on: show the value at once
        return;
    }
    // Kept so that StopMovement addresses the host that started the routine, whatever Instance
    // returns by then.
    m_host = host;
    m_movement = host->StartRoutine(Move(m_slider, value, distance));
}

void UIPropertySliderWithMovement::StopMovement() {
    if (SceneLoader* host = m_host.Get()) host->StopRoutine(m_movement);
    m_movement = {};
}

void UIPropertySliderWithMovement::OnDestroy() {
    // The routine runs on another object, so it is stopped here explicitly.
    StopMovement();
    UIPropertyBase::OnDestroy();
}

// Static: it works on its own reference to the slider, not on this element. From 0.2 to 0.6 the
// distance is 0.4, so a frame of 0.25 s adds 0.1.
engine::Routine UIPropertySliderWithMovement::Move(engine::Ref<ui::Slider> slider, float target,
                                                   float distance) {
    while (slider && target > slider->value()) {
        const float before = slider->value();
        const float dt = engine::Time::deltaTime();
        slider->SetValue(std::min(before + distance * dt, target));
        // A frame with no elapsed time moves nothing and must not count as stuck.
        if (dt > 0.0f && slider->value() == before) {
            // The slider cannot go there (its range or whole numbers): show the value at once.
            slider->SetValue(target);
            break;
        }
        co_await engine::WaitForFrames(1);
    }
}

}  // namespace delve
