/*
 * Writes each value of a bound float straight to a slider, without smoothing; the subscription is
 * handed to Disposables.
 */
#include "core/ui/bound/UIPropertySlider.h"

#include "platform/engine/scene/Ref.h"
#include "platform/ui/Slider.h"

namespace delve {

void UIPropertySlider::Start() {
    BindGuarded([&] {
        const engine::Ref<ui::Slider> slider(RequireWidget<ui::Slider>());
        RequireProperty<float>()
            .Subscribe([slider](float value) { slider->SetValue(value); })
            .AddTo(Disposables());
    });
}

}  // namespace delve
