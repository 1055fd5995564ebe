#pragma once
// One gear set: its gear runners (the gears whose index / 3 is the set's), the lowest and the
// highest of their levels, and the text of its bonus. The lowest level is above 0 exactly when
// every gear of the set is crafted; a set without any gear counts as not complete.

#include <string>
#include <vector>

#include "economy/common/SceneSubscriptions.h"
#include "economy/gear/GearRunner.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"

namespace delve {

class GearSetRunner {
public:
    explicit GearSetRunner(int set);
    GearSetRunner(const GearSetRunner&) = delete;
    GearSetRunner& operator=(const GearSetRunner&) = delete;

    const int SetIndex;
    std::vector<GearRunner*> GearRunners;
    rx::ReadOnlyReactiveProperty<int> MaxAllLevel;
    rx::ReadOnlyReactiveProperty<int> MaxAnyLevel;
    std::string SetBoostText;

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
