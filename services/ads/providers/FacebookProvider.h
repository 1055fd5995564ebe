#pragma once
// The Audience Network for one placement id. Init finds the listener scene object
// ("FacebookAudienceNetworkListener"), making it and keeping it across scene loads when there is
// none. TryToCache (RequestNewAd) disposes the previous rewarded-video object, makes a new one for
// the placement, registers it with the listener and loads it; adReady falls and Loading rises at
// once. The library's answers come on its own thread and are handed to the main thread
// (io::MainThreadQueue) before anything here changes: a load sets adReady to its outcome, then
// clears Loading. Answers of a replaced object are ignored.
//
// A show without a loaded ad fails at once. Otherwise the provider gives up its object (a second
// show meanwhile finds none and fails) and waits for the close: after a reward (complete) the ad
// finished; a close without a reward, a failure, the ad's activity destroyed, or a show that did
// not start is a failure (not a skip, on this network); then adReady falls.

#include <memory>
#include <string>

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/sdk/ads/AudienceNetworkClient.h"
#include "services/ads/LoadingProvider.h"

namespace delve {

class FacebookProvider final : public LoadingProvider,
                               public std::enable_shared_from_this<FacebookProvider> {
public:
    static constexpr const char* kListenerName = "FacebookAudienceNetworkListener";

    explicit FacebookProvider(std::string placementId);
    ~FacebookProvider() override;
    FacebookProvider(const FacebookProvider&) = delete;
    FacebookProvider& operator=(const FacebookProvider&) = delete;

    [[nodiscard]] rx::ReadOnlyReactiveProperty<bool> Loading() const override { return m_loading; }
    [[nodiscard]] rx::ReadOnlyReactiveProperty<bool> AdsReady() const override { return adReady; }
    [[nodiscard]] AdNetwork NetworkId() const override { return AdNetwork::Facebook; }
    void Init() override;
    void TryToCache() override { RequestNewAd(); }
    [[nodiscard]] rx::Observable<V2PShowResult> Show() override;
    // Ends the provider's objects and subscriptions.
    void Dispose();

    void RequestNewAd();

    // The placement id.
    [[nodiscard]] const std::string& Zone() const { return m_zone; }

private:
    void SetAdReady(bool ready);
    void SetLoading(bool loading);
    static void OnMainThread(const std::weak_ptr<FacebookProvider>& weak,
                             const sdk::AudienceNetworkRewardedVideo* ad,
                             void (*work)(FacebookProvider&));

    rx::ReactiveProperty<bool> adReady{false};
    rx::Subject<bool> adFinished;
    rx::Subject<bool> adRewarded;
    std::shared_ptr<sdk::AudienceNetworkRewardedVideo> ad;
    rx::Disposable m_adHandle;
    // The object whose answers count now (the one loading, or the one being shown).
    const sdk::AudienceNetworkRewardedVideo* m_current = nullptr;
    engine::Ref<engine::GameObject> listener;
    std::string m_zone;
    rx::CompositeDisposable _disposable;
    rx::Subject<bool> _loadingEvents;
    rx::ReactiveProperty<bool> m_loading{false};
    bool m_inited = false;
};

}  // namespace delve
