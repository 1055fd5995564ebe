#pragma once
// A provider whose loads the preload cachers follow: Loading is true while a load request of this
// provider is in flight. Such a provider sets its readiness before it clears Loading, so a
// waterfall that moves on when Loading falls has already seen a load that succeeded.

#include "services/ads/AdProvider.h"

namespace delve {

class LoadingProvider : public AdProvider {
public:
    [[nodiscard]] virtual rx::ReadOnlyReactiveProperty<bool> Loading() const = 0;
};

}  // namespace delve
