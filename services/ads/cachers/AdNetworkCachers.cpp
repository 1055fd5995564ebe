/*
 * Creates the three network cachers, starts each one as it is added and ends them all together.
 */
#include "services/ads/cachers/AdNetworkCachers.h"

#include <utility>

#include "services/ads/cachers/AdColonyCacher.h"
#include "services/ads/cachers/AdMobCacher.h"
#include "services/ads/cachers/FacebookCacher.h"

namespace delve {

AdNetworkCachers::AdNetworkCachers() {
    add(std::make_unique<FacebookCacher>());
    add(std::make_unique<AdMobCacher>());
    add(std::make_unique<AdColonyCacher>());
}

AdNetworkCachers::~AdNetworkCachers() {
    Dispose();
}

void AdNetworkCachers::add(std::unique_ptr<SingleNetworkCacher> cacher) {
    cacher->Init();
    _disposable.push_back(std::move(cacher));
}

void AdNetworkCachers::Dispose() {
    // The cachers stay in the list, so the destructor goes over them again after an earlier
    // Dispose.
    for (const auto& cacher : _disposable) cacher->Dispose();
}

}  // namespace delve
