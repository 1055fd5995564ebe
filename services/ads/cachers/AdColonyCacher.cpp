#include "services/ads/cachers/AdColonyCacher.h"

#include <memory>

#include "services/ads/providers/AdColonyProvider.h"

namespace delve {

void AdColonyCacher::Init() {
    // The process-wide provider, not owned here.
    bindSinglePreloader(
        std::shared_ptr<AdProvider>(std::shared_ptr<AdProvider>(), &AdColonyProvider::Instance()));
}

}  // namespace delve
