/*
 * Takes the Goldfinger skill's runner from the skill collection once, at construction, and mirrors
 * its Active flag; without a collection Skill stays null and the flag is a constant false.
 */
#include "economy/boosters/GoldFingerRunner.h"

#include "economy/skills/SkillCollectionRunner.h"

namespace delve {

GoldFingerRunner::GoldFingerRunner() {
    SkillCollectionRunner* skills = SkillCollectionRunner::Instance();
    Skill = skills != nullptr ? &skills->GetOrCreateSkillRunner(SkillsEnum::Goldfinger) : nullptr;
    rx::Observable<bool> active = Skill != nullptr ? rx::Observable<bool>(Skill->Active)
                                                   : rx::Observable<bool>::Return(false);
    GoldFingerActive = active.ToReadOnlyReactiveProperty();
    m_subscriptions.Add(GoldFingerActive.AsDisposable());
}

}  // namespace delve
