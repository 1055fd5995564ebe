/*
 * Rebuilds the freed creature's figure on each enable, then sets its render queue one frame later
 * in a routine.
 */
#include "world/boss/SuccessBossParent.h"

#include <string>

#include "core/helpers/SceneObjectExtensions.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/boss/BossIndexRunner.h"

namespace delve {

void SuccessBossParent::OnEnable() {
    SceneObjectExtensions::DestroyChildrenImmediate(gameObject());
    // Cleared before the early returns, so Companion() does not hand out a figure from an earlier
    // boss.
    m_companion = engine::Ref<engine::GameObject>();
    const BossIndexRunner* index = BossIndexRunner::Instance();
    if (index == nullptr || index->CurrentBossIndex.Value() == -1) return;
    // The index is appended to the prefix: 3 loads "CreaturesInsideJelly/Creature3".
    engine::GameObject* figure = SceneObjectExtensions::InstantiateFromResources(
        kCreaturePathPrefix + std::to_string(index->CurrentBossIndex.Value()));
    if (figure == nullptr) return;
    m_companion = figure;
    figure->SetParent(&gameObject(), false);
    figure->transform().SetLocalPosition(engine::Vector3::zero());
    StartRoutine(SetRenderQueueNextFrame());
}

engine::Routine SuccessBossParent::SetRenderQueueNextFrame() {
    co_await engine::WaitForFrames(1);
    // The figure is looked up again after the wait, since it may have been destroyed or replaced
    // during that frame.
    engine::GameObject* figure = m_companion.Get();
    if (figure == nullptr) co_return;
    if (auto* renderer = figure->GetComponentInChildren<engine::MeshRenderer>(true))
        renderer->material().SetRenderQueue(kRenderQueue);
}

}  // namespace delve
