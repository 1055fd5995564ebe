/*
 * Update writes the amplitude to the material and then lowers it by the frame's share of Duration;
 * without a renderer only the countdown runs.
 */
#include "world/feedback/VegetationController.h"

#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/time/Time.h"

namespace delve {

void VegetationController::Start() {
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) m_mtl = &renderer->material();
}

void VegetationController::Update() {
    if (m_mtl != nullptr) m_mtl->SetFloat(kAmplitude, m_amplitude);
    if (m_amplitude > 0.0f) m_amplitude -= engine::Time::deltaTime() / Duration;
}

}  // namespace delve
