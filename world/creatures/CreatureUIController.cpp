/*
 * Plays a hero's skeleton in a screen on two tracks: a looping base on track 0 and the tier's pose
 * on track 1. Start ties SetAnimations to the hero's Tier, so a tier change redraws the pose,
 * while EvolutionAnimations reads the tier itself and drives the same two tracks over several
 * frames. Both end quietly when the skeleton is gone.
 */
#include "world/creatures/CreatureUIController.h"

#include <algorithm>
#include <string>

#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "platform/engine/animation/AnimationState.h"
#include "platform/engine/animation/SkeletonAnimation.h"
#include "platform/engine/routines/Wait.h"

namespace delve {

namespace {

std::string Level(int n) {
    return "Level" + std::to_string(n);
}

}  // namespace

void CreatureUIController::Start() {
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    if (team == nullptr || !HeroTeamRunner::IsHero(m_heroIndex)) return;
    team->GetOrCreateHeroRunner(m_heroIndex)
        ->Tier.Subscribe([this](int tier) { SetAnimations(tier); })
        .AddTo(m_subscriptions);
}

// Gives 0 when there is no team or the index is no hero, which sends EvolutionAnimations down its
// steady branch.
int CreatureUIController::Tier() const {
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    if (team == nullptr || !HeroTeamRunner::IsHero(m_heroIndex)) return 0;
    return team->GetOrCreateHeroRunner(m_heroIndex)->Tier.Value();
}

void CreatureUIController::Pose(const std::string& name) {
    if (engine::SkeletonAnimation* graphic = m_graphic.Get())
        graphic->state().SetAnimation(1, name, true);
}

void CreatureUIController::SetAnimations(int tier) {
    engine::SkeletonAnimation* graphic = m_graphic.Get();
    if (graphic == nullptr) return;
    graphic->state().SetAnimation(0, "Idle", true);
    // Tier 1 gives Level0Ui and tier 3 Level2Ui; the clamp keeps tier 0 on Level0Ui and tiers
    // above 4 on Level3Ui.
    Pose(Level(std::clamp(tier - 1, 0, 3)) + "Ui");
}

engine::Routine CreatureUIController::EvolutionAnimations() {
    const int t = Tier();
    engine::SkeletonAnimation* graphic = m_graphic.Get();
    if (graphic == nullptr) co_return;
    if (t < 2) {
        // Nothing to evolve from: the steady display.
        SetAnimations(t);
        co_return;
    }
    graphic->state().SetAnimation(0, "Idle", true);
    // The tier has already risen, so the old pose is two below it: at tier 3 this shows Level1,
    // then plays Transition_Level1to2 and ends on Level2.
    Pose(Level(std::min(t - 2, 2)));
    co_await engine::WaitForSeconds(1.5f);
    // The popup may have been destroyed during the wait, so the reference is read again after each
    // one.
    graphic = m_graphic.Get();
    if (graphic == nullptr) co_return;
    std::shared_ptr<engine::TrackEntry> transition = graphic->state().SetAnimation(
        0, "Transition_Level" + std::to_string(t - 2) + "to" + std::to_string(t - 1), false);
    // Track 1 lies over track 0, so the old pose is dropped at once, with no mix time, or it would
    // cover the transition.
    graphic->state().SetEmptyAnimation(1, 0.0f);
    co_await engine::WaitForTrackEntry(transition);
    graphic = m_graphic.Get();
    if (graphic == nullptr) co_return;
    graphic->state().SetAnimation(0, "Idle", true);
    Pose(Level(std::min(t - 1, 3)));
}

}  // namespace delve
