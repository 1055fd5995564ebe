#pragma once
// The rewarded-ad service of the process: it shows an ad for a placement through the ad network
// (sdk::CorvaneClient), publishes the start and the outcome of every attempt as AdWatched
// records, and asks for a save at each. The placement pacing (AdRunner) is its caller; the
// mediation over several networks by price floor takes the network's place later, behind the
// same calls.
//
// Every outcome reaches AdResults on the main thread and never inside ShowAd: without an ad for
// the placement the attempt fails on the next frame, with network None; otherwise the outcome
// comes when the network reports it, and only its first report counts. AdResults holds the
// latest outcome and hands it to every new subscriber (the record it starts with is {None, None,
// None}); each assignment publishes, also a repeat.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/lifetimes/PersistentSingleton.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "services/ads/AdWatched.h"
#include "state/enums/AdNetwork.h"
#include "state/enums/AdPlacement.h"

namespace delve {

class AdService : public PersistentSingleton<AdService> {
public:
    // The network the ad client serves as in records and save reasons.
    static constexpr AdNetwork kNetwork = AdNetwork::Corvane;
    using SaveRequest = std::function<void(const std::string& reason)>;

    AdService();
    ~AdService() override;

    // Once per process: asks for a save at every start ("ads_" + network + "_" + placement) and
    // every outcome (the same + "_result;" + result; the record held at that moment is saved
    // too), and polls the readiness once a second on the game clock.
    void Init();

    // Asks for one rewarded ad of the placement; returns the attempt's number, which its start
    // and outcome records carry.
    std::uint64_t ShowAd(AdPlacement placement);
    // The network holds an ad for the placement now.
    [[nodiscard]] bool IsAvailable(AdPlacement placement) const;

    // True while the network holds an ad for some placement; brought up to date by
    // RefreshAdReady (at Init, once a second after it, and after every outcome).
    [[nodiscard]] rx::ReadOnlyReactiveProperty<bool> AdReady() const { return m_adReady; }
    void RefreshAdReady();
    // One start record per attempt that reached the network, published inside ShowAd.
    [[nodiscard]] rx::Observable<AdWatched> AdStarted() const { return m_started.AsObservable(); }
    [[nodiscard]] rx::ReadOnlyReactiveProperty<AdWatched> AdResults() const { return m_results; }

    // Ends the service's subscriptions; outcomes still to come are dropped.
    void Dispose();

    // Where the save requests go; MainSaver by default. An empty request restores it. Returns
    // the one set before.
    static SaveRequest SetSaveRequest(SaveRequest request);

    // The placement's name as the network knows it.
    [[nodiscard]] static std::string NetworkPlacement(AdPlacement placement);

private:
    void Publish(const AdWatched& record);
    static void Save(const std::string& reason);

    rx::CompositeDisposable m_disposable;
    rx::ReactiveProperty<bool> m_adReady{false};
    rx::Subject<AdWatched> m_started;
    rx::ReactiveProperty<AdWatched> m_results;
    std::uint64_t m_attempts = 0;
    // Callbacks of the network and the frame loop hold it weakly: none runs on a service that
    // is gone.
    std::shared_ptr<AdService*> m_self;
};

}  // namespace delve
