/*
 * Sets up and starts the attribution service once, then subscribes to the session number, the days
 * retained and the ad results. Each callback fetches the service afresh and captures nothing. The
 * subscriptions are held in m_subscriptions, which the destructor disposes.
 */
#include "services/analytics/AppsFlyerService.h"

#include <string>

#include "core/config/ProductSettings.h"
#include "platform/sdk/analytics/Attribution.h"
#include "services/ads/AdService.h"
#include "services/analytics/AnalyticsText.h"
#include "state/record/PlayerData.h"

namespace delve {

AppsFlyerService::~AppsFlyerService() {
    m_subscriptions.Dispose();
}

void AppsFlyerService::InitializeAppsFlyer() {
    if (Inited()) return;
    SetInited(true);
    const ProductSettings& product = ProductSettings::Instance();
    PlayerData& data = PlayerData::Instance();
    sdk::Attribution& attribution = sdk::Attribution::Current();
    attribution.SetDeveloperKey(product.AttributionDevKey());
    attribution.SetAppId(product.AttributionAppId());
    attribution.SetCustomerUserId(data.PlayerId.value_or(std::string()));
    // Starts only after the key, app id and user id are set.
    attribution.Start(product.AttributionDevKey());

    // The property publishes its current value on subscription; Skip(1) drops it, so the session
    // started above is not started twice.
    data.SessionNumber.Skip(1)
        .Subscribe([](std::int32_t) {
            sdk::Attribution::Current().Start(ProductSettings::Instance().AttributionDevKey());
        })
        .AddTo(m_subscriptions);
    data.DaysRetained.Skip(1)
        .Subscribe([](std::int32_t days) {
            sdk::Attribution::Current().SendEvent("Retained_Day",
                                                  {{"Day", AnalyticsText::Of(days)}});
        })
        .AddTo(m_subscriptions);
    AdService::Instance()
        .AdResults()
        .Skip(1)
        .Where([](const AdWatched& ad) { return ad.result == V2PShowResult::Finished; })
        .Subscribe([](const AdWatched& ad) {
            sdk::Attribution::Current().SendEvent("Ad_Watched", ad.asDictionary());
        })
        .AddTo(m_subscriptions);
}

}  // namespace delve
