#pragma once
// Unlocks and locks heroes by the chunk the run has reached: a hero whose unlock chunk lies
// ahead is at level 0, every other one at least at level and tier 1. A prestige sets the chunk
// back, so companions ahead of it drop to level 0 until the run reaches them again; their
// lifetime level, tier and berries stay. The lifetime count of found creatures never falls.

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class HeroUnlockRunner : public Singleton<HeroUnlockRunner> {
public:
    HeroUnlockRunner();

    rx::ReadOnlyReactiveProperty<int> NumUnlockedHeroes;

    void PostInit();
    void UnlockHeroes(int chunk);

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
