#pragma once
// The rewarded-ad mediation of the process. It keeps the ordered list of floored providers (the
// provider list of FlooredProvidersFactory), always knows which provider it would use now (the
// one holding the ad with the highest price floor; ties between ads drawn from the game's random
// source, engine::Random, so a seeded run repeats), shows that provider's
// ad for a placement, publishes the start and the outcome of every attempt as AdWatched records,
// and asks for a whole-record save at the start and at the end of each attempt. The placement
// pacing (AdRunner) is its caller.
//
// Every outcome reaches AdResults on the main thread and never inside ShowAd: without a provider
// holding an ad the attempt fails at the next frame, with network None and no start record;
// otherwise the outcome comes when the provider's network reports it. A network that never
// reports the end of a show leaves its attempt without an outcome. AdResults holds the latest
// outcome and hands it to every new subscriber (the record it starts with is {None, None, None});
// each assignment publishes, also a repeat. Each attempt has its own number, carried by its
// records.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/lifetimes/PersistentSingleton.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "services/ads/AdWatched.h"
#include "services/ads/FlooredAdProvider.h"
#include "state/enums/AdNetwork.h"
#include "state/enums/AdPlacement.h"

namespace delve {

class AdService : public PersistentSingleton<AdService> {
public:
    using V2PShowResult = delve::V2PShowResult;
    using ProviderList = std::vector<std::shared_ptr<FlooredAdProvider>>;
    using SaveRequest = std::function<void(const std::string& reason)>;

    AdService();
    ~AdService() override;

    // Once per process, after the provider list is built: takes the list, follows the floors
    // to keep CurrentProvider, binds AdReady, and asks for a save at every start ("ads_" +
    // network + "_" + placement) and every outcome (the same + "_result;" + result; the record
    // held at that moment is saved too).
    void Init();

    // Asks for one rewarded ad of the placement from the current provider; returns the
    // attempt's number, which its start and outcome records carry.
    std::uint64_t ShowAd(AdPlacement placement);
    // The stream of the outcome record of one attempt with the current provider, or with the
    // given one. With a provider that holds an ad now, its start record is published at once and
    // its show is made on subscription; otherwise the one record is {Failed, None, placement}.
    [[nodiscard]] rx::Observable<AdWatched> TryToShow(AdPlacement placement);
    [[nodiscard]] rx::Observable<AdWatched> TryToShow(
        AdPlacement placement, const std::shared_ptr<FlooredAdProvider>& provider);

    // True while at least one provider holds an ad.
    [[nodiscard]] rx::ReadOnlyReactiveProperty<bool> AdReady() const { return m_adReady; }
    // One start record per attempt that reached a provider, published inside ShowAd.
    [[nodiscard]] rx::Observable<AdWatched> AdStarted() const { return m_started.AsObservable(); }
    [[nodiscard]] rx::ReadOnlyReactiveProperty<AdWatched> AdResults() const { return m_results; }
    // The provider a show would use now; none until the first choice (and with no providers).
    [[nodiscard]] rx::ReadOnlyReactiveProperty<std::shared_ptr<FlooredAdProvider>> CurrentProvider()
        const {
        return m_currentProvider;
    }
    [[nodiscard]] const std::shared_ptr<ProviderList>& Providers() const { return _adSources; }

    // Ends the service's subscriptions; outcomes still to come are dropped.
    void Dispose();

    // Where the save requests go; MainSaver by default. An empty request restores it. Returns
    // the one set before.
    static SaveRequest SetSaveRequest(SaveRequest request);
    // The placement's member name, as records and save reasons write it.
    [[nodiscard]] static std::string PlacementName(AdPlacement placement);

private:
    [[nodiscard]] rx::Observable<AdWatched> TryToShow(
        AdPlacement placement, const std::shared_ptr<FlooredAdProvider>& provider,
        std::uint64_t attempt);
    void bindAdReady();
    [[nodiscard]] std::shared_ptr<FlooredAdProvider> chooseSource();
    static void Save(const std::string& reason);

    std::shared_ptr<ProviderList> _adSources;
    rx::CompositeDisposable _disposable;
    rx::ReactiveProperty<bool> m_adReady{false};
    rx::Subject<AdWatched> m_started;
    rx::ReactiveProperty<AdWatched> m_results;
    rx::ReactiveProperty<std::shared_ptr<FlooredAdProvider>> m_currentProvider;
    std::uint64_t m_attempts = 0;
    // Callbacks of the frame loop hold it weakly: none runs on a service that is gone.
    std::shared_ptr<AdService*> m_self;
};

}  // namespace delve
