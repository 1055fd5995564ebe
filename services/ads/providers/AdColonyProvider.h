#pragma once
// The AdColony network: one zone (the product's zone id), one ad at a time. LateInitialize, at
// every entry into "Main", registers the network's events again (each only sets a state, so
// registering twice counts nothing twice) and configures the network with the app id, the
// player's id, the portrait orientation and the zone. TryToCache sends one request as soon as the
// network is configured (at once when it is), waiting no longer than the current scene lives.
//
// An ad that opens stops the game's time and pauses the audio until it closes; the close
// finishes the show (this network has no skip). The pause is also undone when the scene is left
// or the app comes back to the foreground without a close having come, so an ad that never
// reports its end cannot leave the game frozen. A show of an expired ad clears it and fails.
// The network reports on the main thread.

#include <cstdint>
#include <memory>
#include <optional>

#include "core/lifetimes/PersistentSingleton.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/sdk/ads/AdColonyClient.h"
#include "services/ads/AdProvider.h"

namespace delve {

class AdColonyProvider final : public PersistentSingleton<AdColonyProvider>, public AdProvider {
public:
    AdColonyProvider();
    ~AdColonyProvider() override;

    [[nodiscard]] rx::ReadOnlyReactiveProperty<bool> AdsReady() const override {
        return m_adsReady;
    }
    [[nodiscard]] AdNetwork NetworkId() const override { return AdNetwork::AdColony; }
    void Init() override {}
    void TryToCache() override;
    [[nodiscard]] rx::Observable<V2PShowResult> Show() override;

    void LateInitialize();
    void ConfigureAds();
    void RequestInterstitial();

    [[nodiscard]] rx::ReadOnlyReactiveProperty<bool> Configured() const { return m_configured; }
    // The ad opened and its close has not come yet: the game's time and audio are held for it.
    [[nodiscard]] bool HoldsTheGame() const { return m_holdsTheGame; }

private:
    void SetMyAd(std::shared_ptr<sdk::AdColonyInterstitial> ad);
    void SetConfigured(bool configured);
    void HoldTheGame();
    void ReleaseTheGame();

    rx::ReactiveProperty<std::shared_ptr<sdk::AdColonyInterstitial>> myAd;
    rx::ReadOnlyReactiveProperty<bool> m_adsReady;
    rx::ReactiveProperty<bool> m_configured{false};
    rx::Subject<bool> AdFinished;
    rx::CompositeDisposable m_disposable;
    bool m_holdsTheGame = false;
    std::optional<std::uint64_t> m_resumeListener;
    // The network's events and the waits hold this weakly.
    std::shared_ptr<AdColonyProvider*> m_self;
};

}  // namespace delve
