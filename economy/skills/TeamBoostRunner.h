#pragma once
// The damage factor of the TeamBoost skill: the setting's multiplier while the skill is active,
// else 1. A root context of the screen binding.

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class SkillRunner;

class TeamBoostRunner : public Singleton<TeamBoostRunner> {
public:
    TeamBoostRunner();

    SkillRunner* Skill = nullptr;
    rx::ReadOnlyReactiveProperty<bool> Active;
    rx::ReadOnlyReactiveProperty<float> DamageMult;

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
