/*
 * Trigger callbacks keep a list of the blocks in the volume while the fuse burns, and one blast
 * then spends that list. OnEnable clears the state before it starts the fuse, because the same
 * stick is activated again and again. The explosion is a separate object that is created once and
 * reused.
 */
#include "world/events/DynamiteRunner.h"

#include <algorithm>

#include "core/registries/BindingManager.h"
#include "economy/skills/TapBoostRunner.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/blocks/BlockController.h"
#include "world/blocks/BlockHost.h"
#include "world/boss/BossBlockController.h"
#include "world/camera/CameraController.h"

namespace delve {

BigDouble DynamiteRunner::DynamiteCurrentDamage() {
    const TapBoostRunner* tapBoost = TapBoostRunner::Instance();
    return tapBoost != nullptr ? tapBoost->DynamiteCurrentDamage.Value() : BigDouble::ZERO;
}

void DynamiteRunner::Awake() {
    if (!m_explosion) {
        // The explosion stands apart from the stick, which hides itself when it goes off.
        engine::GameObject& explosion =
            engine::GameObject::Create(gameObject().name() + "Explosion");
        // Kept hidden until the first blast.
        explosion.SetActive(false);
        m_explosion = explosion;
    }
}

void DynamiteRunner::OnEnable() {
    // A stick from the pool starts empty: a boss or blocks it met on an earlier drop are not in
    // its volume now (the volume reports what is).
    m_blocksInArea.clear();
    m_boss = nullptr;
    if (engine::GameObject* explosion = m_explosion.Get()) explosion->SetActive(false);
    StartRoutine(Fuse());
}

void DynamiteRunner::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (object.tag() != kBlockTag) return;
    // Ordinary blocks go into the list; a tagged object without a BlockController is looked up as
    // the boss.
    if (auto* block = object.GetComponent<BlockController>()) {
        m_blocksInArea.emplace_back(block);
    } else {
        m_boss = engine::Ref<BossBlockController>(object.GetComponent<BossBlockController>());
    }
}

void DynamiteRunner::OnTriggerExit(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    if (object.tag() != kBlockTag) return;
    auto* block = object.GetComponent<BlockController>();
    if (block == nullptr) return;
    // Matches by the live block, so references whose block is already gone stay in the list;
    // Explode skips them.
    std::erase_if(m_blocksInArea,
                  [block](const engine::Ref<BlockController>& ref) { return ref.Get() == block; });
}

engine::Routine DynamiteRunner::Fuse() {
    co_await engine::WaitForSeconds(static_cast<float>(m_delay));
    Explode();
}

void DynamiteRunner::Explode() {
    const BigDouble damage = DynamiteCurrentDamage();
    // A copy: a block that breaks leaves the volume while the blast goes round.
    const std::vector<engine::Ref<BlockController>> blocks = m_blocksInArea;
    for (const auto& ref : blocks)
        if (BlockController* block = ref.Get()) block->CauseDamage(damage);
    if (BossBlockController* boss = m_boss.Get()) boss->CauseDamage(damage);
    m_blocksInArea.clear();
    if (BlockHost* host = BlockHost::Current()) {
        // The wave starts below the camera rig when there is one, otherwise below the stick, in
        // both cases at height 0.
        engine::Vector3 at = transform().position();
        if (const BindingManager* binding = BindingManager::Instance()) {
            if (const CameraController* rig = binding->CameraCtrl.Get())
                at = rig->transform().position();
        }
        at.y = 0.0f;
        host->CauseBlastWave(at, kBlastWeight);
    }
    // The explosion is moved to the stick's position before it is shown, so it does not appear at
    // the place of an earlier blast.
    const engine::Vector3 here = transform().position();
    gameObject().SetActive(false);
    if (engine::GameObject* explosion = m_explosion.Get()) {
        explosion->transform().SetPosition(here);
        explosion->SetActive(true);
    }
}

}  // namespace delve
