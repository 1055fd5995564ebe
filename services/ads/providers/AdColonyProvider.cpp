/*
 * Runs the AdColony interstitial from configuration to close. LateInitialize connects the
 * network's events and configures it, TryToCache requests an ad once that is done, and Show
 * presents the ad held in myAd. Readiness is derived from myAd, so storing or clearing the ad is
 * what starts and stops the preloading cycles. While an ad is open the game's time and sound are
 * held, and the close event releases them and ends the show through AdFinished.
 */
#include "services/ads/providers/AdColonyProvider.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/config/ProductSettings.h"
#include "core/sceneflow/SceneLoader.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/time/Time.h"
#include "services/ads/ProviderThreadCheck.h"
#include "state/record/PlayerData.h"

namespace delve {

// m_adsReady is built from myAd, and members are initialised in the order of their declaration, so
// myAd has to be declared first.
AdColonyProvider::AdColonyProvider()
    : myAd(std::shared_ptr<sdk::AdColonyInterstitial>()),
      m_adsReady(myAd.Select([](const std::shared_ptr<sdk::AdColonyInterstitial>& ad) {
                         return ad != nullptr;
                     })
                     .ToReadOnlyReactiveProperty()),
      m_self(std::make_shared<AdColonyProvider*>(this)) {}

// The shared pointer is nulled first, so a callback that still gets hold of m_self during the
// destruction finds no provider and does nothing.
AdColonyProvider::~AdColonyProvider() {
    *m_self = nullptr;
    m_disposable.Dispose();
    m_adsReady.Dispose();
    if (m_resumeListener) app::Application::Instance().RemoveListener(*m_resumeListener);
}

void AdColonyProvider::LateInitialize() {
    // The events hold the provider weakly: none runs on a provider that is gone.
    std::weak_ptr<AdColonyProvider*> weak = m_self;
    // Wraps a step so that it runs with the provider as its first argument. Both tests are needed:
    // the lock fails once m_self is released, and the inner pointer is null once destruction has
    // begun.
    const auto on = [weak](auto&& step) {
        return [weak, step](const auto&... args) {
            if (auto alive = weak.lock(); alive && *alive) step(**alive, args...);
        };
    };
    sdk::AdColonyClient::Events events;
    events.OnConfigurationCompleted =
        on([](AdColonyProvider& p, const std::vector<std::string>&) { p.SetConfigured(true); });
    events.OnRequestInterstitial =
        on([](AdColonyProvider& p, const std::shared_ptr<sdk::AdColonyInterstitial>& ad) {
            p.SetMyAd(ad);
        });
    // A failed request leaves no ad, so readiness stays false and the loading cycle asks again at
    // its next start.
    events.OnRequestInterstitialFailed =
        on([](AdColonyProvider& p, const std::string&) { p.SetMyAd(nullptr); });
    events.OnOpened =
        on([](AdColonyProvider& p, const std::shared_ptr<sdk::AdColonyInterstitial>&) {
            p.HoldTheGame();
            p.SetMyAd(nullptr);
        });
    events.OnClosed =
        on([](AdColonyProvider& p, const std::shared_ptr<sdk::AdColonyInterstitial>&) {
            // Time and sound come back before AdFinished is published, so whoever receives the
            // outcome already runs in a game that moves.
            p.ReleaseTheGame();
            p.AdFinished.OnNext(true);
            p.SetMyAd(nullptr);
        });
    events.OnExpiring =
        on([](AdColonyProvider& p, const std::shared_ptr<sdk::AdColonyInterstitial>&) {
            p.SetMyAd(nullptr);
        });
    sdk::AdColonyClient::Current().SetEvents(std::move(events));

    // Without a close, leaving the scene or coming back to the foreground gives the game its time
    // and its sound back.
    if (SceneLoader* loader = SceneLoader::Instance()) {
        // The flag is tested because ReleaseTheGame sets fixed values: without the test, leaving a
        // scene would also undo a pause that no ad had caused.
        rx::Disposable::Create([weak] {
            if (auto alive = weak.lock(); alive && *alive && (*alive)->m_holdsTheGame)
                (*alive)->ReleaseTheGame();
        }).AddTo(loader);
    }
    // Registered once, so a repeated LateInitialize adds no second listener; the destructor
    // removes it by the stored token.
    if (!m_resumeListener) {
        m_resumeListener = app::Application::Instance().AddPauseListener([weak](bool paused) {
            if (paused) return;
            if (auto alive = weak.lock(); alive && *alive && (*alive)->m_holdsTheGame)
                (*alive)->ReleaseTheGame();
        });
    }
    // Comes after SetEvents, so that a configuration completed at once still finds its handler.
    ConfigureAds();
}

void AdColonyProvider::ConfigureAds() {
    sdk::AdColonyAppOptions options;
    options.userId = PlayerData::Instance().PlayerId.value_or(std::string());
    options.adOrientation = sdk::AdColonyOrientation::Portrait;
    const ProductSettings& product = ProductSettings::Instance();
    sdk::AdColonyClient::Current().Configure(product.AdColonyAppId(), options,
                                             {product.AdColonyZoneId()});
}

// Returns nothing about the load: the ad or the failure arrives later through the request events,
// which set myAd.
void AdColonyProvider::RequestInterstitial() {
    sdk::AdColonyClient::Current().RequestInterstitialAd(
        ProductSettings::Instance().AdColonyZoneId(), sdk::AdColonyAdOptions{});
}

void AdColonyProvider::TryToCache() {
    std::weak_ptr<AdColonyProvider*> weak = m_self;
    // Sent once the network is configured (at once when it is); the wait ends with the scene.
    rx::Disposable waiting = m_configured.Where([](bool configured) { return configured; })
                                 .First()
                                 .Subscribe(
                                     [weak](bool) {
                                         if (auto alive = weak.lock(); alive && *alive)
                                             (*alive)->RequestInterstitial();
                                     },
                                     [](std::exception_ptr) {});
    // Without a scene loader the wait is ended by the provider's destructor instead.
    if (SceneLoader* loader = SceneLoader::Instance()) {
        waiting.AddTo(loader);
    } else {
        waiting.AddTo(m_disposable);
    }
}

rx::Observable<V2PShowResult> AdColonyProvider::Show() {
    const std::shared_ptr<sdk::AdColonyInterstitial> ad = myAd.Value();
    // A missing or expired ad fails the show, and clearing it makes readiness fall, so that a new
    // ad can be requested.
    if (!ad || ad->Expired()) {
        SetMyAd(nullptr);
        return rx::Observable<V2PShowResult>::Return(V2PShowResult::Failed);
    }
    std::weak_ptr<AdColonyProvider*> weak = m_self;
    // The ad is shown on subscription, not when Show is called. The lambda keeps the ad that was
    // checked above, even if myAd changes in between.
    return rx::Observable<V2PShowResult>::Create([weak, ad](rx::ObserverPtr<V2PShowResult> down) {
        auto alive = weak.lock();
        if (!alive || !*alive) {
            // A provider that is gone still gives its subscriber an outcome and a completion.
            down->OnNext(V2PShowResult::Failed);
            down->OnCompleted();
            return rx::Disposable();
        }
        AdColonyProvider& self = **alive;
        // The wait is set up before ShowAd, so a close reported during that call is not missed.
        // First takes one close, which keeps later shows from reaching this subscriber.
        rx::Disposable waiting = self.AdFinished.First().Subscribe(
            [down](bool) {
                down->OnNext(V2PShowResult::Finished);
                down->OnCompleted();
            },
            [](std::exception_ptr) {});
        sdk::AdColonyClient::Current().ShowAd(ad);
        // An ad serves one show, so it is given up here without waiting for the opened event.
        self.SetMyAd(nullptr);
        // Unsubscribing ends the wait for the outcome; it does not close the ad on screen.
        return waiting;
    });
}

// The changes of myAd, from events and from Show alike, pass through here, so the thread check
// covers them.
void AdColonyProvider::SetMyAd(std::shared_ptr<sdk::AdColonyInterstitial> ad) {
    ProviderThreadCheck::Check("AdColonyProvider.myAd");
    myAd.Value(std::move(ad));
}

void AdColonyProvider::SetConfigured(bool configured) {
    ProviderThreadCheck::Check("AdColonyProvider.Configured");
    m_configured.Value(configured);
}

void AdColonyProvider::HoldTheGame() {
    ProviderThreadCheck::Check("AdColonyProvider.timeScale");
    m_holdsTheGame = true;
    engine::Time::SetTimeScale(0.0f);
    audio::AudioListener::SetPause(true);
}

// Sets scale 1 and sound on, not the values from before the hold; a different time scale in use
// when the ad opened is not restored.
void AdColonyProvider::ReleaseTheGame() {
    ProviderThreadCheck::Check("AdColonyProvider.timeScale");
    m_holdsTheGame = false;
    engine::Time::SetTimeScale(1.0f);
    audio::AudioListener::SetPause(false);
}

}  // namespace delve
