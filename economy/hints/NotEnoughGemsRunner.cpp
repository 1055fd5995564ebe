/*
 * Feeds gem shortfalls into MissingGems, from which SmallestGemPurchase is derived. The wallet's
 * stream and direct callers both go through NotEnoughGems, so they behave alike.
 */
#include "economy/hints/NotEnoughGemsRunner.h"

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "economy/balance/EconomyHelpers.h"
#include "economy/wallet/FundRunner.h"
#include "state/tables/Economies.h"

namespace delve {

DELVE_PROPERTY_CLASS(NotEnoughGemsRunner, MissingGems);

NotEnoughGemsRunner::NotEnoughGemsRunner() {
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
    // EveryValue goes with the forced notify below: two shortfalls in a row may lead to the same
    // pack, and the second still has to reach the screen. Without helpers the offer is a default
    // IAPConfig.
    SmallestGemPurchase = MissingGems
                              .Select([](std::int32_t missing) {
                                  const EconomyHelpers* helpers = EconomyHelpers::Instance();
                                  if (helpers == nullptr) return IAPConfig{};
                                  return helpers->GetSmallestGemPurchaseNeeded(missing);
                              })
                              .ToReadOnlyReactiveProperty(rx::PublishMode::EveryValue);
    m_subscriptions.Add(SmallestGemPurchase.AsDisposable());
    const auto& rows = Economies::Instance().IAPs();
    // Index 5 needs at least six rows; a shorter table leaves the default pack in place.
    if (rows && rows->size() > kBiggestGemPurchaseRow) {
        BiggestGemPurchase.Value((*rows)[kBiggestGemPurchaseRow]);
    }
    if (FundRunner* wallet = FundRunner::Instance()) {
        m_subscriptions.Add(wallet->NotEnoughGems.Subscribe(
            [this](std::int32_t missing) { NotEnoughGems(missing); }));
    }
}

void NotEnoughGemsRunner::NotEnoughGems(std::int32_t missingGems) {
    MissingGems.SetValueAndForceNotify(missingGems);
}

}  // namespace delve
