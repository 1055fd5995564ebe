/*
 * Rebuilds the host with a single panel for each skill the runner's stream announces, so a later
 * unlock replaces the earlier panel.
 */
#include "screens/hosts/UISkillUnlockManager.h"

#include "economy/skills/SkillCollectionRunner.h"

namespace delve {

void UISkillUnlockManager::Start() {
    SkillCollectionRunner* skills = SkillCollectionRunner::Instance();
    if (skills == nullptr) return;
    m_subscriptions.Add(skills->SkillUnlocked().Subscribe(
        [this](const SkillsEnum& skill) { ShowUnlock(skill); }));
}

void UISkillUnlockManager::ShowUnlock(SkillsEnum skill) {
    Rebuild(PropertyParameters{{"SkillsEnum", skill}});
}

}  // namespace delve
