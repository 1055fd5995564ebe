/*
 * Loads and shows rewarded videos for one placement, with m_current as the identity that decides
 * whose events count. RequestNewAd points it at the object being loaded; Show takes the object out
 * of ad and, on subscription, points m_current at it. Callbacks pass through OnMainThread into
 * subjects: _loadingEvents, which the subscription made in Init turns into adReady and Loading,
 * and adFinished and adRewarded, which CloseAfterReward turns into the show's result. Init
 * therefore has to come before the first request.
 */
#include "services/ads/providers/FacebookProvider.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/io/Log.h"
#include "platform/io/MainThreadQueue.h"
#include "services/ads/ProviderThreadCheck.h"
#include "services/ads/providers/CloseAfterReward.h"

namespace delve {
namespace {

// Looks at root objects only, so a child with this name is not found; among several roots the
// first wins.
engine::GameObject* FindTopObject(const engine::Scene& scene, std::string_view name) {
    for (engine::GameObject* object : scene.GetRootObjects()) {
        if (object->name() == name) return object;
    }
    return nullptr;
}

// The listener kept across scene loads, made on first need.
engine::GameObject* Listener() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    // Without an engine there is no listener; RequestNewAd then logs a warning and still starts
    // the load.
    if (engine == nullptr) return nullptr;
    engine::SceneManager& scenes = engine->Scenes();
    // The kept scene is searched first, so a listener that survived earlier scene loads is reused
    // before the active scene is tried or a new one is made.
    if (auto* kept =
            FindTopObject(scenes.dontDestroyOnLoadScene(), FacebookProvider::kListenerName))
        return kept;
    if (auto* found = FindTopObject(scenes.activeScene(), FacebookProvider::kListenerName)) {
        engine::Object::DontDestroyOnLoad(*found);
        return found;
    }
    engine::GameObject& made = engine::GameObject::Create(FacebookProvider::kListenerName);
    engine::Object::DontDestroyOnLoad(made);
    return &made;
}

}  // namespace

FacebookProvider::FacebookProvider(std::string placementId) : m_zone(std::move(placementId)) {}

FacebookProvider::~FacebookProvider() {
    Dispose();
}

void FacebookProvider::Init() {
    if (m_inited) return;
    m_inited = true;
    listener = Listener();
    // The answers arrive through the main thread's queue: readiness first, then the loading flag.
    _loadingEvents
        .Subscribe([this](bool loaded) {
            SetAdReady(loaded);
            SetLoading(false);
        })
        .AddTo(_disposable);
}

void FacebookProvider::Dispose() {
    // This runs the handle that disposes the ad object. The handle holds the object weakly, so it
    // has to run before ad is reset, or it could find nothing left to dispose.
    _disposable.Dispose();
    ad.reset();
    // Work still in the queue no longer matches and is dropped.
    m_current = nullptr;
}

// The comparison is with m_current rather than ad, because Show empties ad while the shown
// object's close and reward are still awaited.
void FacebookProvider::OnMainThread(const std::weak_ptr<FacebookProvider>& weak,
                                    const sdk::AudienceNetworkRewardedVideo* object,
                                    void (*work)(FacebookProvider&)) {
    io::MainThreadQueue::Instance().Post([weak, object, work] {
        auto self = weak.lock();
        if (self && self->m_current == object) work(*self);
    });
}

void FacebookProvider::RequestNewAd() {
    // The previous object ends here (removing its handle disposes it).
    _disposable.Remove(m_adHandle);
    ad = sdk::AudienceNetworkClient::Current().CreateRewardedVideo(m_zone);
    // A weak pointer keeps the handle from prolonging the object's life. If a finished show has
    // already released the object, the lock gives null and there is nothing to dispose.
    std::weak_ptr<sdk::AudienceNetworkRewardedVideo> weakAd = ad;
    m_adHandle = rx::Disposable::Create([weakAd] {
        if (auto object = weakAd.lock()) object->Dispose();
    });
    _disposable.Add(m_adHandle);
    // Set before the callbacks are attached, since OnMainThread drops the answers of an object
    // that is not m_current.
    m_current = ad.get();
    if (engine::GameObject* object = listener.Get()) {
        ad->Register(*object);
    } else {
        io::Log::Warning("The Audience Network has no listener object: its loads fail");
    }
    // These run on the library's thread: each only hands its event to the main thread.
    std::weak_ptr<FacebookProvider> weak = weak_from_this();
    const sdk::AudienceNetworkRewardedVideo* object = ad.get();
    ad->SetRewardedVideoAdDidLoad([weak, object] {
        OnMainThread(weak, object, [](FacebookProvider& p) { p._loadingEvents.OnNext(true); });
    });
    ad->SetRewardedVideoAdDidFailWithError([weak, object](const std::string&) {
        OnMainThread(weak, object, [](FacebookProvider& p) { p._loadingEvents.OnNext(false); });
    });
    // Loading rises before readiness falls, so whoever reacts to the fall already sees a load
    // under way. Both are set before LoadAd, so they cannot overwrite its answer.
    SetLoading(true);
    SetAdReady(false);
    ad->LoadAd();
}

rx::Observable<V2PShowResult> FacebookProvider::Show() {
    // An object exists from the request on, loaded or not, so ad alone does not say that it can be
    // shown; adReady does.
    if (!adReady.Value() || !ad)
        return rx::Observable<V2PShowResult>::Return(V2PShowResult::Failed);
    std::weak_ptr<FacebookProvider> weak = weak_from_this();
    // The object is the show's from now on: the provider holds none until its next load.
    std::shared_ptr<sdk::AudienceNetworkRewardedVideo> shown = std::move(ad);
    ad.reset();
    rx::Observable<bool> outcome = CloseAfterReward::Outcome(adFinished, adRewarded);
    return rx::Observable<V2PShowResult>::Create(
        [weak, shown, outcome](rx::ObserverPtr<V2PShowResult> down) {
            // The wait keeps the object alive until the show's outcome.
            rx::Disposable waiting = outcome.Subscribe(
                [weak, down, shown](bool rewarded) {
                    if (auto self = weak.lock()) self->SetAdReady(false);
                    down->OnNext(rewarded ? V2PShowResult::Finished : V2PShowResult::Failed);
                },
                [down](std::exception_ptr error) { down->OnError(error); },
                [down] { down->OnCompleted(); });
            const sdk::AudienceNetworkRewardedVideo* object = shown.get();
            // One handler serves failure, close and activity destroyed. Several of them may come
            // for one show, but CloseAfterReward acts on the first: complete, close, destroyed
            // gives a single Finished.
            const auto closed = [weak, object] {
                OnMainThread(weak, object, [](FacebookProvider& p) { p.adFinished.OnNext(false); });
            };
            // From here on a failure ends the show instead of counting as a load answer.
            shown->SetRewardedVideoAdDidFailWithError([closed](const std::string&) { closed(); });
            shown->SetRewardedVideoAdDidClose(closed);
            shown->SetRewardedVideoAdActivityDestroyed(closed);
            shown->SetRewardedVideoAdComplete([weak, object] {
                OnMainThread(weak, object, [](FacebookProvider& p) { p.adRewarded.OnNext(true); });
            });
            // Has to come before shown->Show(), or the events of the show could be dropped as
            // those of another object.
            if (auto self = weak.lock()) self->m_current = object;
            if (!shown->Show()) {
                // No callback is relied on for a show that did not start, so the close is raised
                // here. The wait is already subscribed and has no reward: it gives false one frame
                // later, which becomes Failed and clears adReady.
                if (auto self = weak.lock()) self->adFinished.OnNext(false);
            }
            return waiting;
        });
}

// adReady is written only here, so each change passes the thread check under the field's name;
// SetLoading does the same for Loading.
void FacebookProvider::SetAdReady(bool ready) {
    ProviderThreadCheck::Check("FacebookProvider.adReady");
    adReady.Value(ready);
}

void FacebookProvider::SetLoading(bool loading) {
    ProviderThreadCheck::Check("FacebookProvider.Loading");
    m_loading.Value(loading);
}

}  // namespace delve
