#pragma once
// Whether any hero upgrade is affordable: the main hero's, and any companion's.

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class HeroNotificaitonRunner : public Singleton<HeroNotificaitonRunner> {
public:
    HeroNotificaitonRunner();

    rx::ReadOnlyReactiveProperty<bool> HeroUpgradeAvailable;
    rx::ReadOnlyReactiveProperty<bool> CompanionUpgradeAvailable;

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
