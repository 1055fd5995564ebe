#pragma once
// The AdMob network for one ad unit at a time. RequestRewardedAd makes a new rewarded ad object
// for the unit (dropping the one before) and loads it; the library's answers come on its own
// thread and are handed to the main thread (io::MainThreadQueue) before anything here changes:
// a load sets adReady to its outcome and then clears Loading (readiness first, which the
// waterfall of the cachers relies on). Answers of a dropped object are ignored. Loading goes
// through the floored provider (AdMobFlooredProvider), which knows the zones; TryToCache is
// refused.
//
// A show of an object that does not report itself loaded fails at once and clears adReady;
// otherwise it waits for the close: after a reward (since the show began) the ad finished, a
// close without one is a skip one frame later, and a reward after the close does not count;
// then adReady is cleared.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/sdk/ads/AdMobClient.h"
#include "services/ads/LoadingProvider.h"

namespace delve {

class AdMobZoneProvider final : public LoadingProvider,
                                public std::enable_shared_from_this<AdMobZoneProvider> {
public:
    AdMobZoneProvider() = default;
    AdMobZoneProvider(const AdMobZoneProvider&) = delete;
    AdMobZoneProvider& operator=(const AdMobZoneProvider&) = delete;

    [[nodiscard]] rx::ReadOnlyReactiveProperty<bool> Loading() const override { return m_loading; }
    [[nodiscard]] rx::ReadOnlyReactiveProperty<bool> AdsReady() const override { return adReady; }
    [[nodiscard]] AdNetwork NetworkId() const override { return AdNetwork::AdMob; }
    // Once: initialises the library with the product's app id and follows the load answers.
    void Init() override;
    void TryToCache() override;
    [[nodiscard]] rx::Observable<V2PShowResult> Show() override;

    void RequestRewardedAd(const std::string& adUnit);

private:
    void SetAdReady(bool ready);
    void SetLoading(bool loading);
    // Work handed to the main thread for the object `ad`, dropped once another has replaced it.
    static void OnMainThread(const std::weak_ptr<AdMobZoneProvider>& weak,
                             const sdk::AdMobRewardedAd* ad, void (*work)(AdMobZoneProvider&));

    std::shared_ptr<sdk::AdMobRewardedAd> m_rewardBasedVideo;
    rx::ReactiveProperty<bool> adReady{false};
    rx::Subject<bool> m_adLoaded;
    rx::Subject<bool> m_adFinished;
    rx::Subject<bool> m_adRewarded;
    rx::ReactiveProperty<bool> m_loading{false};
    rx::Disposable m_loads;
    bool m_inited = false;
};

}  // namespace delve
