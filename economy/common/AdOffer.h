#pragma once
// A rewarded ad that a runner offers on its card: the seconds until its placement may show again,
// whether it can be watched now, the wait as a text, and what the runner does when the ad is
// finished or is skipped or fails. The fields follow the ad runner for the scene's life.

#include <functional>
#include <string>

#include "platform/rx/ReactiveProperty.h"
#include "state/enums/AdPlacement.h"

namespace delve {

class AdRunner;
class SceneSubscriptions;

struct AdOfferFields {
    rx::ReactiveProperty<int>& time;
    rx::ReactiveProperty<bool>& available;
    rx::ReactiveProperty<std::string>& timeLeft;
};

void FollowAdOffer(AdRunner& ads, AdPlacement placement, AdOfferFields fields,
                   std::function<void()> finished, std::function<void()> skipped,
                   SceneSubscriptions& subscriptions);

}  // namespace delve
