/*
 * Rebuilds the captive on each enable: old children go first, so figures do not pile up, then
 * CurrentBossIndex decides which resource is loaded and centred here.
 */
#include "world/boss/CurrentBossParent.h"

#include "core/helpers/SceneObjectExtensions.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/boss/BossIndexRunner.h"

namespace delve {

void CurrentBossParent::OnEnable() {
    SceneObjectExtensions::DestroyChildrenImmediate(gameObject());
    const BossIndexRunner* index = BossIndexRunner::Instance();
    // A missing index runner counts as no companion, so the coins are shown.
    const bool companion = index != nullptr && index->CurrentBossIndex.Value() != -1;
    engine::GameObject* captive = SceneObjectExtensions::InstantiateFromResources(
        companion ? kTrappedCompanionPath : kTrappedCoinsPath);
    m_captive = captive;
    if (captive == nullptr) return;
    captive->SetParent(&gameObject(), false);
    captive->transform().SetLocalPosition(engine::Vector3::zero());
}

}  // namespace delve
