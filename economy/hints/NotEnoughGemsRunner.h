#pragma once
// The gem offer of a purchase refused for lack of gems: the shortfall last reported and the gem
// pack that covers it. Every report notifies, also a repeat of the same shortfall, so the offer
// refreshes on each refused purchase. The wallet's shortfall stream reports here too.
//
// A root context of the screen binding.

#include <cstdint>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "state/tables/shop/IAPConfig.h"

namespace delve {

class NotEnoughGemsRunner : public Singleton<NotEnoughGemsRunner> {
public:
    // The pack offered as the biggest: the sixth row of the shop table.
    static constexpr std::size_t kBiggestGemPurchaseRow = 5;

    NotEnoughGemsRunner();

    void NotEnoughGems(std::int32_t missingGems);

    rx::ReactiveProperty<std::int32_t> MissingGems{0};
    rx::ReadOnlyReactiveProperty<IAPConfig> SmallestGemPurchase;
    rx::ReactiveProperty<IAPConfig> BiggestGemPurchase;

private:
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
