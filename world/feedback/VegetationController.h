#pragma once
// A plant that wobbles when tapped: a tap sets its material's "_Amplitude" to 1, which calms
// down to 0 within Duration seconds.

#include "platform/engine/scene/Ref.h"
#include "world/input/Swipeable.h"

namespace delve::engine {
class Material;
}

namespace delve {

class VegetationController : public Swipeable {
public:
    static constexpr float Duration = 2.0f;
    static constexpr const char* kAmplitude = "_Amplitude";

    void OnSwipe() override { m_amplitude = 1.0f; }
    [[nodiscard]] float Amplitude() const { return m_amplitude; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Material* m_mtl = nullptr;
    float m_amplitude = 0.0f;
};

}  // namespace delve
