/*
 * Keeps the provider with the highest floor as the current one and runs show attempts against it.
 * Init wires the providers' floors and readiness to the service's own properties, and turns
 * started and finished attempts into save requests. ShowAd numbers an attempt, lets TryToShow
 * announce its start, and publishes the outcome on the main thread. Callbacks reach the service
 * through a shared cell that is cleared at disposal, so a late outcome finds nothing to act on.
 */
#include "services/ads/AdService.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/engine/random/Random.h"
#include "platform/io/Log.h"
#include "services/ads/providers/FlooredProvidersFactory.h"
#include "state/save/MainSaver.h"

namespace delve {
namespace {

AdService::SaveRequest& SaveRequestSlot() {
    static AdService::SaveRequest request;
    return request;
}

// A value without a name reads as "None", so a save reason can still be built.
template <class E>
std::string Name(E value) {
    return std::string(NameOf(value).value_or("None"));
}

}  // namespace

AdService::AdService()
    : m_currentProvider(std::shared_ptr<FlooredAdProvider>()),
      m_self(std::make_shared<AdService*>(this)) {}

// The cell is cleared before the subscriptions go, so a callback that runs during disposal already
// sees the service as gone.
AdService::~AdService() {
    *m_self = nullptr;
    _disposable.Dispose();
}

// A repeated call returns at once; otherwise each floor change and record would be handled twice.
void AdService::Init() {
    if (Inited()) return;

    // 1. The provider list, the same list object as the factory's.
    _adSources = FlooredProvidersFactory::Instance().FlooredAdProviders();
    // A missing list becomes an empty one, because the loops here and in bindAdReady dereference
    // it unchecked.
    if (!_adSources) _adSources = std::make_shared<ProviderList>();
    // 2. The choice is made again on every floor any provider publishes (each publishes its
    // current floor on subscription); the property publishes when the chosen object changes.
    std::vector<rx::Observable<std::int32_t>> floors;
    floors.reserve(_adSources->size());
    for (const auto& provider : *_adSources)
        floors.push_back(provider->FloorValue().AsObservable());
    rx::Merge(std::move(floors))
        .Subscribe([this](std::int32_t) { m_currentProvider.Value(chooseSource()); })
        .AddTo(_disposable);
    // 3.
    bindAdReady();
    // 4. and 5.
    m_started
        .Subscribe(
            [](const AdWatched& r) { Save("ads_" + Name(r.network) + "_" + Name(r.placement)); })
        .AddTo(_disposable);
    m_results
        .Subscribe([](const AdWatched& r) {
            Save("ads_" + Name(r.network) + "_" + Name(r.placement) + "_result;" + Name(r.result));
        })
        .AddTo(_disposable);
    // 6.
    SetInited(true);
}

void AdService::bindAdReady() {
    std::vector<rx::Observable<bool>> ready;
    ready.reserve(_adSources->size());
    for (const auto& provider : *_adSources) ready.push_back(provider->AdsReady().AsObservable());
    // One ready provider is enough, whichever it is.
    rx::CombineLatest(std::move(ready))
        .Subscribe([this](const std::vector<bool>& each) {
            m_adReady.Value(std::any_of(each.begin(), each.end(), [](bool r) { return r; }));
        })
        .AddTo(_disposable);
}

// Picks among the providers that share the highest floor. With floors 5, 9 and 9, the last two are
// kept and a random draw decides between them.
std::shared_ptr<FlooredAdProvider> AdService::chooseSource() {
    if (!_adSources || _adSources->empty()) return nullptr;
    std::int32_t highest = 0;
    bool first = true;
    for (const auto& provider : *_adSources) {
        const std::int32_t floor = provider->FloorValue().Value();
        // The first floor is taken whatever its value, so the maximum does not depend on the
        // initial 0.
        if (first || floor > highest) highest = floor;
        first = false;
    }
    std::vector<std::shared_ptr<FlooredAdProvider>> kept;
    for (const auto& provider : *_adSources) {
        if (provider->FloorValue().Value() == highest) kept.push_back(provider);
    }
    if (kept.empty()) return nullptr;
    // Without any ad every provider ties at 0 and any pick holds none: the first is taken
    // without a draw, so only a real tie between ads draws from the game's sequence.
    if (highest <= 0 || kept.size() == 1) return kept.front();
    const int pick = engine::Random::Current().Range(0, static_cast<int>(kept.size()));
    return kept[static_cast<std::size_t>(pick)];
}

std::string AdService::PlacementName(AdPlacement placement) {
    return Name(placement);
}

// Returns the attempt's number, which its records also carry, so a caller can match the outcome to
// its own request.
std::uint64_t AdService::ShowAd(AdPlacement placement) {
    const std::uint64_t attempt = ++m_attempts;
    rx::Observable<AdWatched> outcome =
        TryToShow(placement, m_currentProvider.Value(), attempt).ObserveOnMainThread();
    std::weak_ptr<AdService*> self = m_self;
    // Shared so that the completion callback can name the subscription, which exists only once
    // Subscribe has returned.
    auto handle = std::make_shared<rx::Disposable>();
    *handle = outcome.Subscribe(
        [self](const AdWatched& record) {
            // Notifies even when the record equals the previous one, so repeated outcomes all get
            // through.
            if (auto alive = self.lock(); alive && *alive)
                (*alive)->m_results.SetValueAndForceNotify(record);
        },
        [](std::exception_ptr) { io::Log::Error("An ad's outcome stream failed"); },
        [self, handle] {
            // An attempt that has its outcome leaves the service's subscriptions.
            if (auto alive = self.lock(); alive && *alive) (*alive)->_disposable.Remove(*handle);
        });
    // An attempt that is already over has run its completion, and nothing would remove its handle
    // later.
    if (!handle->IsDisposed()) _disposable.Add(*handle);
    return attempt;
}

// The overloads draw numbers from the same counter as ShowAd, so an attempt number is not reused
// between them.
rx::Observable<AdWatched> AdService::TryToShow(AdPlacement placement) {
    return TryToShow(placement, m_currentProvider.Value(), ++m_attempts);
}

rx::Observable<AdWatched> AdService::TryToShow(AdPlacement placement,
                                               const std::shared_ptr<FlooredAdProvider>& provider) {
    return TryToShow(placement, provider, ++m_attempts);
}

rx::Observable<AdWatched> AdService::TryToShow(AdPlacement placement,
                                               const std::shared_ptr<FlooredAdProvider>& provider,
                                               std::uint64_t attempt) {
    // An attempt without an ad announces no start: it yields one Failed record with no network, no
    // zone and floor 0.
    if (!provider || !provider->AdsReady().Value()) {
        return rx::Observable<AdWatched>::Return(
            AdWatched(V2PShowResult::Failed, AdNetwork::None, placement, std::nullopt, 0, attempt));
    }
    // The zone and floor of the ad as the attempt starts, in both records.
    const std::optional<std::string> zone = provider->Zone().Value();
    // Copied now because a floor can change during the show; an AdProviderDelegate's drops to 0
    // once its provider holds no ad.
    const std::int32_t floor = provider->FloorValue().Value();
    const AdNetwork network = provider->NetworkId();
    // Sent during this call, before anyone subscribes to the returned stream. The result None
    // marks a start.
    m_started.OnNext(AdWatched(V2PShowResult::None, network, placement, zone, floor, attempt));
    return provider->Show().Select([network, placement, zone, floor, attempt](V2PShowResult r) {
        return AdWatched(r, network, placement, zone, floor, attempt);
    });
}

void AdService::Dispose() {
    *m_self = nullptr;
    _disposable.Dispose();
}

// Returns the previous request, so a caller can put it back afterwards.
AdService::SaveRequest AdService::SetSaveRequest(SaveRequest request) {
    return std::exchange(SaveRequestSlot(), std::move(request));
}

// An installed request replaces the main saver entirely, and its exceptions pass to the caller.
void AdService::Save(const std::string& reason) {
    if (const SaveRequest& request = SaveRequestSlot()) {
        request(reason);
        return;
    }
    // A save that throws a standard exception is logged here, so it does not disturb the ad stream
    // that asked for it.
    try {
        MainSaver::Instance().PleaseSave(reason);
    } catch (const std::exception& e) {
        io::Log::Error("The save for \"" + reason + "\" failed: " + e.what());
    }
}

}  // namespace delve
