#pragma once
// Whether the gold finger is on: the Goldfinger skill's Active flag, for the blocks and the
// chunk's gold-block reward.

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class SkillRunner;

class GoldFingerRunner : public Singleton<GoldFingerRunner> {
public:
    GoldFingerRunner();

    SkillRunner* Skill = nullptr;
    rx::ReadOnlyReactiveProperty<bool> GoldFingerActive;

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
