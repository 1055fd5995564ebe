/*
 * Two per-frame behaviours that write to their component only when something has changed. The
 * camera one recomputes the field of view on enabling and again when the aspect differs from the
 * one last applied. The health one turns the runner's two big numbers into a fill share and keeps
 * it with the exact values it came from.
 */
#include "scenes/main/HudLayout.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "world/chunks/ChunkRunner.h"

namespace delve::scenes {

float CameraFraming::FieldOfViewFor(float aspect) {
    // Written as a negation so that NaN also ends here, with zero and negative aspects, before the
    // division below.
    if (!(aspect > 0.0f) || aspect >= 1.0f || !std::isfinite(aspect)) return kFieldOfView;
    constexpr double kDegrees = 180.0 / std::numbers::pi;
    // Dividing by the aspect keeps the horizontal half-tangent at tan(25°): an aspect of 0.5 gives
    // 0.466 / 0.5 = 0.933, a view of about 86 degrees.
    const double halfTan = std::tan(static_cast<double>(kFieldOfView) / 2.0 / kDegrees) / aspect;
    return static_cast<float>(2.0 * std::atan(halfTan) * kDegrees);
}

void CameraFraming::OnEnable() {
    Apply();
}

void CameraFraming::LateUpdate() {
    const engine::Camera* camera =
        m_camera.valid() ? m_camera.get() : m_camera.Set(GetComponent<engine::Camera>());
    if (camera != nullptr && camera->aspect() != m_aspect) Apply();
}

void CameraFraming::Apply() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (camera == nullptr) return;
    m_aspect = camera->aspect();
    camera->fieldOfView = FieldOfViewFor(m_aspect);
}

namespace {

// Equal to the bit, so that a share kept for one zero is not reused for the other.
bool SameBits(const BigDouble& a, const BigDouble& b) {
    return std::bit_cast<std::uint64_t>(a.Numerator()) ==
               std::bit_cast<std::uint64_t>(b.Numerator()) &&
           a.Exponent() == b.Exponent();
}

}  // namespace

float ChunkHealthFill::Share(double current, double max) {
    if (!(max > 0.0) || !std::isfinite(max) || std::isnan(current)) return 0.0f;
    return static_cast<float>(std::clamp(current / max, 0.0, 1.0));
}

void ChunkHealthFill::Update() {
    ui::Image* image = m_image.valid() ? m_image.get() : m_image.Set(GetComponent<ui::Image>());
    if (image == nullptr) return;
    const ChunkRunner* chunks = ChunkRunner::Instance();
    float share = 0.0f;
    if (chunks != nullptr) {
        const BigDouble& current = chunks->CurrentChunkHealth.Value();
        const BigDouble& max = chunks->ChunkMaxHealth.Value();
        // The first pass has nothing kept, so `known` forces the calculation whatever the values
        // are.
        if (!m_kept.known || !SameBits(current, m_kept.current) || !SameBits(max, m_kept.max)) {
            m_kept.share = Share(current.ToDouble(), max.ToDouble());
            m_kept.current = current;
            m_kept.max = max;
            m_kept.known = true;
        }
        share = m_kept.share;
    }
    // Without a runner the share stays 0 and the bar is emptied.
    if (image->fillAmount() != share) image->SetFillAmount(share);
}

}  // namespace delve::scenes
