#pragma once
// One ad network as the mediation sees it: whether it holds an ad that can be shown now, which
// network it is, its start, a request for an ad, and the show. Show returns a stream that yields
// exactly one result and then completes: Failed at once when the provider holds no ad, otherwise
// the network's show is made when the stream is subscribed, and its outcome follows.

#include "platform/rx/Observable.h"
#include "platform/rx/ReadOnlyReactiveProperty.h"
#include "services/ads/AdWatched.h"
#include "state/enums/AdNetwork.h"

namespace delve {

class AdProvider {
public:
    virtual ~AdProvider() = default;

    [[nodiscard]] virtual rx::ReadOnlyReactiveProperty<bool> AdsReady() const = 0;
    [[nodiscard]] virtual AdNetwork NetworkId() const = 0;
    virtual void Init() = 0;
    // Asks the network for an ad.
    virtual void TryToCache() = 0;
    [[nodiscard]] virtual rx::Observable<V2PShowResult> Show() = 0;
};

}  // namespace delve
