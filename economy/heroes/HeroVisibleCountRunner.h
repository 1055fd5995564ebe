#pragma once
// How many hero cards the hero lists show: every hero of the table.

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"

namespace delve {

class HeroVisibleCountRunner : public Singleton<HeroVisibleCountRunner> {
public:
    HeroVisibleCountRunner();

    rx::ReadOnlyReactiveProperty<int> HeroVisibleCount;

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
