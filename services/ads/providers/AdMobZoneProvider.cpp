/*
 * Loads and shows one rewarded ad object at a time, turning the library's callbacks into
 * main-thread events. RequestRewardedAd stores the object and wires its callbacks, OnMainThread
 * filters out those of replaced objects, and three subjects carry the rest: m_adLoaded to the
 * subscription made in Init, m_adFinished and m_adRewarded to the show that is waiting. Init has
 * to run before the first request, because that subscription is what lowers Loading again.
 */
#include "services/ads/providers/AdMobZoneProvider.h"

#include "core/config/ProductSettings.h"
#include "platform/io/Log.h"
#include "platform/io/MainThreadQueue.h"
#include "services/ads/ProviderThreadCheck.h"
#include "services/ads/providers/CloseAfterReward.h"

namespace delve {

void AdMobZoneProvider::Init() {
    // A second subscription to m_adLoaded would apply each load answer twice.
    if (m_inited) return;
    m_inited = true;
    sdk::AdMobClient::Current().Initialize(ProductSettings::Instance().AdMobAppId());
    // The answers arrive through the main thread's queue: readiness first, then the loading flag.
    m_loads = m_adLoaded.Subscribe([this](bool loaded) {
        SetAdReady(loaded);
        SetLoading(false);
    });
}

void AdMobZoneProvider::TryToCache() {
    io::Log::Error("Needs a separate caching logic. Use the RequestRewardedAd(adUnit).");
}

// Both tests run when the queue reaches the work, not when the event fires, since the provider may
// have gone or another object may have been stored in between. The ad pointer serves as an
// identity and is only compared here. work is a plain function pointer, so the lambdas passed in
// capture nothing and get the provider as their argument.
void AdMobZoneProvider::OnMainThread(const std::weak_ptr<AdMobZoneProvider>& weak,
                                     const sdk::AdMobRewardedAd* ad,
                                     void (*work)(AdMobZoneProvider&)) {
    io::MainThreadQueue::Instance().Post([weak, ad, work] {
        auto self = weak.lock();
        if (self && self->m_rewardBasedVideo.get() == ad) work(*self);
    });
}

void AdMobZoneProvider::RequestRewardedAd(const std::string& adUnit) {
    SetLoading(true);
    m_rewardBasedVideo = sdk::AdMobClient::Current().CreateRewardedAd(adUnit);
    sdk::AdMobRewardedAd* ad = m_rewardBasedVideo.get();
    // These run on the library's thread: each only hands its event to the main thread.
    std::weak_ptr<AdMobZoneProvider> weak = weak_from_this();
    const auto post = [weak, ad](void (*work)(AdMobZoneProvider&)) {
        return [weak, ad, work] { OnMainThread(weak, ad, work); };
    };
    // The handlers go on before LoadAd, so no answer can arrive while one is still missing.
    ad->SetOnAdLoaded(post([](AdMobZoneProvider& p) { p.m_adLoaded.OnNext(true); }));
    ad->SetOnAdFailedToLoad([weak, ad](const std::string&) {
        OnMainThread(weak, ad, [](AdMobZoneProvider& p) { p.m_adLoaded.OnNext(false); });
    });
    ad->SetOnUserEarnedReward(post([](AdMobZoneProvider& p) { p.m_adRewarded.OnNext(true); }));
    ad->SetOnAdClosed(post([](AdMobZoneProvider& p) { p.m_adFinished.OnNext(false); }));
    ad->LoadAd(sdk::AdMobRequest{});
}

rx::Observable<V2PShowResult> AdMobZoneProvider::Show() {
    if (!m_rewardBasedVideo || !m_rewardBasedVideo->IsLoaded()) {
        SetAdReady(false);
        return rx::Observable<V2PShowResult>::Return(V2PShowResult::Failed);
    }
    // The show holds the provider weakly but the ad object strongly: a later request can replace
    // m_rewardBasedVideo without destroying the object being shown.
    std::weak_ptr<AdMobZoneProvider> weak = weak_from_this();
    std::shared_ptr<sdk::AdMobRewardedAd> ad = m_rewardBasedVideo;
    rx::Observable<bool> outcome = CloseAfterReward::Outcome(m_adFinished, m_adRewarded);
    // Nothing is displayed until the returned observable is subscribed to; the loaded check above
    // has already been made by then, at the call.
    return rx::Observable<V2PShowResult>::Create(
        [weak, ad, outcome](rx::ObserverPtr<V2PShowResult> down) {
            // Waiting for the outcome first, then the show.
            rx::Disposable waiting = outcome.Subscribe(
                [weak, down](bool rewarded) {
                    // Readiness falls before the result is passed on, so a subscriber that reacts
                    // to the result no longer sees the used ad as ready.
                    if (auto self = weak.lock()) self->SetAdReady(false);
                    down->OnNext(rewarded ? V2PShowResult::Finished : V2PShowResult::Skipped);
                },
                [down](std::exception_ptr error) { down->OnError(error); },
                [down] { down->OnCompleted(); });
            ad->Show();
            return waiting;
        });
}

// adReady is written only here, so each change passes the thread check.
void AdMobZoneProvider::SetAdReady(bool ready) {
    ProviderThreadCheck::Check("AdMobZoneProvider.adReady");
    adReady.Value(ready);
}

void AdMobZoneProvider::SetLoading(bool loading) {
    ProviderThreadCheck::Check("AdMobZoneProvider.Loading");
    m_loading.Value(loading);
}

}  // namespace delve
