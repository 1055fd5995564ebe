#pragma once
// The boosts of all gears added up per generic bonus kind: multipliers stack by their excess
// over 1 (1.2 and 1.5 give 1.7), time kinds add their seconds. A gear not yet crafted adds
// its kind's identity and so changes nothing.

#include <array>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "state/enums/BonusTypeEnum.h"

namespace delve {

class GearBoostRunner : public Singleton<GearBoostRunner> {
public:
    static constexpr int kCount = static_cast<int>(BonusTypeEnum::NumGenericBonuses);

    GearBoostRunner();

    std::array<rx::ReadOnlyReactiveProperty<float>, kCount> BonusMult;

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
