/*
 * Flies a pooled shot at its block and deals the hero's damage on landing. Init arms it, Update
 * steers it each frame until it is within one step of the aim point, and Arrive then hits through
 * DamageRunner and switches the object off after its death effect.
 */
#include "world/creatures/ProjectileController.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/time/Time.h"
#include "world/blocks/IBlock.h"
#include "world/damage/DamageRunner.h"

namespace delve {

void ProjectileController::Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* p = part.Get()) p->SetActive(shown);
}

void ProjectileController::Init(int heroIndex, IBlock* block, float targetOffset) {
    m_heroIndex = heroIndex;
    m_block = block;
    m_offset = targetOffset;
    // Without a block the shot aims around its own position, so it still arrives and ends.
    m_lastTarget = block != nullptr ? block->Position() : transform().position();
    m_flying = true;
    // A reused object comes back as Arrive left it, with the moving part hidden and the death part
    // shown, so the parts are set again here.
    Show(m_spawnPart, true);
    Show(m_movingPart, true);
    Show(m_deathPart, false);
}

void ProjectileController::Update() {
    if (!m_flying) return;
    // A target whose object is gone keeps its last place.
    if (const IBlock* block = m_block.Get()) m_lastTarget = block->Position();
    // Half the offset towards negative z: a target at z 5 with offset 2 is aimed at z 4.
    const engine::Vector3 aim =
        m_lastTarget + engine::Vector3(0.0f, 0.0f, -1.0f) * (m_offset * 0.5f);
    const engine::Vector3 position = transform().position();
    const engine::Vector3 d = aim - position;
    const float step = engine::Time::deltaTime() * kSpeed;
    transform().SetPosition(position + d.normalized() * step);
    // The distance is the one before this frame's move; at a delta of 0.02 s the step is 0.2
    // units, and anything nearer counts as arrived.
    if (d.sqrMagnitude() < step * step) {
        // Cleared before the routine starts, so Update cannot land the same shot twice.
        m_flying = false;
        StartRoutine(Arrive());
    }
}

engine::Routine ProjectileController::Arrive() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("Hit");
    // A block gone by now is passed as null, and HeroHit then does nothing.
    if (DamageRunner* damage = DamageRunner::Instance())
        damage->HeroHit(m_heroIndex, m_block.Get());
    Show(m_movingPart, false);
    Show(m_deathPart, true);
    co_await engine::WaitForSeconds(1.0f);
    gameObject().SetActive(false);
}

}  // namespace delve
