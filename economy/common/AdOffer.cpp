/*
 * Keeps a rewarded ad's card fields in step with the ad runner and passes the ad's outcome to the
 * caller's callbacks. A master tick recomputes all three fields from the placement's remaining
 * wait, while a change of readiness updates only availability between ticks, using the last wait
 * stored.
 */
#include "economy/common/AdOffer.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/clock/TickerService.h"
#include "core/helpers/TextUtils.h"
#include "core/localisation/LocalizationService.h"
#include "economy/common/SceneSubscriptions.h"
#include "services/ads/AdRunner.h"

namespace delve {

// The handlers keep the references inside `fields` and a pointer to `ads`, so both must stay alive
// until `subscriptions` ends them.
void FollowAdOffer(AdRunner& ads, AdPlacement placement, AdOfferFields fields,
                   std::function<void()> finished, std::function<void()> skipped,
                   SceneSubscriptions& subscriptions) {
    AdRunner* runner = &ads;
    // Whole seconds, rounded down: a wait of 0.9 s counts as 0 and no longer blocks the offer.
    // Negative waits become 0 and huge ones stop at the largest int.
    auto waitSeconds = [runner, placement] {
        const std::int64_t ticks = runner->GetNextTimeToShowAd(placement);
        const std::int64_t seconds =
            std::max<std::int64_t>(0, ticks) / TickerService::kTicksPerSecond;
        return static_cast<int>(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max()));
    };
    // Looked up once, so the text stays the same for the life of the subscriptions.
    const std::string notAvailable =
        LocalizationService::Instance().Text("AD.Placement.NotAvailable").value_or(std::string());
    auto refresh = [fields, runner, notAvailable](int seconds) {
        fields.time.Value(seconds);
        fields.available.Value(seconds <= 0 && runner->AdReady().Value());
        fields.timeLeft.Value(seconds > 0 ? TextUtils::FormatSecondsShort(seconds) : notAvailable);
    };
    refresh(waitSeconds());
    subscriptions.Add(TickerService::MasterTicks().Subscribe(
        [refresh, waitSeconds](std::int64_t) { refresh(waitSeconds()); }));
    subscriptions.Add(runner->AdReady().Subscribe(
        [fields](bool ready) { fields.available.Value(fields.time.Value() <= 0 && ready); }));
    subscriptions.Add(runner->AdPlacementFinished().Subscribe(
        [placement, finished = std::move(finished)](AdPlacement shown) {
            if (shown == placement) finished();
        }));
    auto offerAgain = [placement, skipped = std::move(skipped)](AdPlacement shown) {
        if (shown == placement) skipped();
    };
    subscriptions.Add(runner->AdPlacementSkipped().Subscribe(offerAgain));
    subscriptions.Add(runner->AdPlacementFailed().Subscribe(offerAgain));
}

}  // namespace delve
