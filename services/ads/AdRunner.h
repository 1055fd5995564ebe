#pragma once
// The main scene's link between the ad service and the features that pay for a watched ad. A
// feature asks ShowAd with its placement; the outcome comes back on the streams per outcome, and
// the placement's owner grants its reward from them. Finished ads are recorded in the player's ad
// history, which GetNextTimeToShowAd reads to pace each placement under its daily cap and
// cooldown ("Ads/frequencies").
//
// Only outcomes of the attempts this runner asked for are passed on, each once: an outcome that
// no feature of this scene asked for (another scene's attempt ending late, the service's latest
// record held from before, a placement nobody requested) grants nothing. Every outcome that
// arrives while the runner exists ends ShowPending, so an attempt whose show never ends keeps it
// true only until the next outcome. The subscriptions end with the scene's loader, so an outcome
// after the scene was released reaches no feature. The runner is a root context of the screen
// binding (AdReady, ShowPending).

#include <cstdint>
#include <set>

#include "core/lifetimes/Singleton.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "services/ads/AdWatched.h"
#include "state/enums/AdPlacement.h"

namespace delve {

class AdRunner : public Singleton<AdRunner> {
public:
    AdRunner();

    // Asks for a rewarded ad of the placement; None is no placement and asks nothing. It checks
    // neither the pacing nor the readiness: callers offer an ad only when it is available.
    void ShowAd(AdPlacement placement);

    // The mediation holds an ad it could show for the placement now.
    [[nodiscard]] bool IsAdReady(AdPlacement placement) const;
    // Ready, and the placement's wait is over.
    [[nodiscard]] bool IsAvailable(AdPlacement placement) const;
    // How long the placement must still wait, in 100-ns ticks; zero or less: it may show one now.
    [[nodiscard]] std::int64_t GetNextTimeToShowAd(AdPlacement placement) const;

    // True while the ad service holds an ad for some placement.
    [[nodiscard]] rx::ReadOnlyReactiveProperty<bool> AdReady() const { return m_adReady; }
    // True from a ShowAd until the next outcome arrives.
    [[nodiscard]] rx::ReadOnlyReactiveProperty<bool> ShowPending() const { return m_showPending; }

    // One value per outcome taken, also a repeat; nothing is replayed to a later subscriber.
    [[nodiscard]] rx::Observable<bool> AdFailed() const { return m_failed.AsObservable(); }
    [[nodiscard]] rx::Observable<bool> AdSkipped() const { return m_skipped.AsObservable(); }
    [[nodiscard]] rx::Observable<bool> AdFinished() const { return m_finished.AsObservable(); }
    [[nodiscard]] rx::Observable<AdPlacement> AdPlacementFailed() const {
        return m_placementFailed.AsObservable();
    }
    [[nodiscard]] rx::Observable<AdPlacement> AdPlacementSkipped() const {
        return m_placementSkipped.AsObservable();
    }
    [[nodiscard]] rx::Observable<AdPlacement> AdPlacementFinished() const {
        return m_placementFinished.AsObservable();
    }

private:
    void Take(const AdWatched& record);
    static void RecordFinished(AdPlacement placement);

    rx::ReadOnlyReactiveProperty<bool> m_adReady;
    rx::ReactiveProperty<bool> m_showPending{false};
    rx::Subject<bool> m_failed;
    rx::Subject<bool> m_skipped;
    rx::Subject<bool> m_finished;
    rx::Subject<AdPlacement> m_placementFailed;
    rx::Subject<AdPlacement> m_placementSkipped;
    rx::Subject<AdPlacement> m_placementFinished;
    // Attempts asked for and not answered yet.
    std::set<std::uint64_t> m_asked;
};

}  // namespace delve
