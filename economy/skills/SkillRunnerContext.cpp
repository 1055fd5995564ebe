/*
 * Ties a skill card to the runner of its skill: Install settles which skill is meant and publishes
 * its runner, and the button handlers look that runner up again through Runner() and skip the
 * action when there is none. Buying, watching an ad and closing also put a decision, named with
 * the skill, on the analytics stream.
 */
#include "economy/skills/SkillRunnerContext.h"

#include <any>

#include "core/binding/PropertyParameters.h"
#include "core/config/EnumNames.h"
#include "economy/skills/SkillCollectionRunner.h"
#include "economy/skills/SkillRunner.h"
#include "services/analytics/GameAnalytics.h"

namespace delve {

void SkillRunnerContext::Install(const PropertyParameters* parameters) {
    if (parameters != nullptr) {
        if (const std::any* value = parameters->Find("SkillsEnum")) {
            // The parameter may hold the enum itself or a plain int; any_cast matches the exact
            // type, so an int falls through to the second test.
            if (const auto* skill = std::any_cast<SkillsEnum>(value)) {
                m_skill = *skill;
            } else if (auto number = parameters->Get<int>("SkillsEnum")) {
                // Any number is accepted here, and Runner() turns one outside the skills into
                // nullptr.
                m_skill = static_cast<SkillsEnum>(*number);
            }
        }
    }
    if (SkillRunner* runner = Runner()) Add("SkillRunner", PropertyObject::Of(*runner));
}

SkillRunner* SkillRunnerContext::Runner() const {
    SkillCollectionRunner* skills = SkillCollectionRunner::Instance();
    const int value = static_cast<int>(m_skill);
    if (skills == nullptr || value < 0 || m_skill >= SkillsEnum::NumSkills) return nullptr;
    return &skills->GetOrCreateSkillRunner(m_skill);
}

void SkillRunnerContext::Decide(const char* decision) const {
    GameAnalytics::Instance().PopupDecisions.OnNext({ToString(m_skill), decision});
}

void SkillRunnerContext::OnSkillActivated() {
    if (SkillRunner* runner = Runner()) runner->ActivateSkill();
}

void SkillRunnerContext::OnSkillInfo() {
    if (SkillRunner* runner = Runner()) runner->ShowInfo();
}

void SkillRunnerContext::OnBuyMore() {
    // Recorded even when there is no runner to act on it.
    Decide("buy");
    if (SkillRunner* runner = Runner()) runner->BuyMore(m_skill);
}

void SkillRunnerContext::OnWatchAd() {
    Decide("watchAd");
    if (SkillRunner* runner = Runner()) runner->WatchAd();
}

void SkillRunnerContext::OnNotEnoughGems() {
    SkillRunner* runner = Runner();
    if (runner == nullptr) return;
    runner->NotEnoughGems();
    runner->ShowNotEnoughGemsOverlay();
}

void SkillRunnerContext::OnPopupClose() {
    Decide("close");
}

}  // namespace delve
