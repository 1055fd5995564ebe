#include "world/collectables/CollectibleAnimation.h"

#include <cmath>
#include <numbers>

#include "platform/engine/animation/Tween.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace delve {

void CollectibleAnimation::OnEnable() {
    engine::GameObject* visual = target ? target.Get() : &gameObject();
    engine::Transform& t = visual->transform();
    const engine::Vector3 start = t.localPosition();
    const engine::Vector3 end(engine::Random::Current().Range(0.0f, kMaxSideways), 0.0f, 0.0f);
    engine::Ref<engine::GameObject> hop(visual);
    // The hop: from where the visual stands to `end`, in kJumps arcs of height kJumpPower.
    // It lands exactly on `end`, where the sine is only close to 0.
    auto jump = engine::Tweens::Value(0.0f, 1.0f, kJumpSeconds, [hop, start, end](float f) {
        if (!hop) return;
        const float arc =
            std::fabs(std::sin(f * static_cast<float>(kJumps) * std::numbers::pi_v<float>)) *
            kJumpPower;
        const engine::Vector3 along = start + (end - start) * f;
        hop->transform().SetLocalPosition({along.x, along.y + arc, along.z});
    });
    jump.OnComplete([hop, end] {
        if (hop) hop->transform().SetLocalPosition(end);
    });
    m_popIn = engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, {kPopScale, kPopScale, kPopScale}, kGrowSeconds))
        .Join(jump)
        .Append(engine::Tweens::Scale(t, {1.0f, 1.0f, 1.0f}, kShrinkSeconds));
}

void CollectibleAnimation::OnDestroy() {
    m_popIn.Kill();
}

}  // namespace delve
