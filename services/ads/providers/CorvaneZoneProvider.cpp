/*
 * Follows which zone the library has ready and publishes it through one value, _current. Poll
 * writes it, readiness, floor and label are derived from it, and Show reads it to pick the
 * placement. Until Init has started the ticker subscription, or Poll is called directly, there is
 * no current zone and a show fails.
 */
#include "services/ads/providers/CorvaneZoneProvider.h"

#include <utility>

#include "core/clock/TickerService.h"
#include "platform/sdk/ads/CorvaneClient.h"
#include "services/ads/ProviderThreadCheck.h"

namespace delve {
namespace {

V2PShowResult ResultOf(sdk::AdOutcome outcome) {
    switch (outcome) {
        case sdk::AdOutcome::Finished:
            return V2PShowResult::Finished;
        case sdk::AdOutcome::Skipped:
            return V2PShowResult::Skipped;
        case sdk::AdOutcome::Failed:
            break;
    }
    // The library's other values are failures too.
    return V2PShowResult::Failed;
}

}  // namespace

// _current has to be declared before the three properties, which are built from it. It starts
// empty, so they begin as false, 0 and no label.
CorvaneZoneProvider::CorvaneZoneProvider(std::vector<ZoneData> zones)
    : _data(std::move(zones)),
      _current(std::optional<ZoneData>()),
      m_adsReady(_current.Select([](const std::optional<ZoneData>& z) { return z.has_value(); })
                     .ToReadOnlyReactiveProperty()),
      m_floorValue(_current
                       .Select([](const std::optional<ZoneData>& z) {
                           return z ? static_cast<std::int32_t>(z->Floor) : std::int32_t{0};
                       })
                       .ToReadOnlyReactiveProperty()),
      m_zone(_current
                 .Select([](const std::optional<ZoneData>& z) {
                     return z ? std::optional<std::string>(z->Zone) : std::nullopt;
                 })
                 .ToReadOnlyReactiveProperty()) {}

// The ticker subscription goes first: its handler holds a plain this, and Poll writes _current,
// which feeds the properties disposed after it.
CorvaneZoneProvider::~CorvaneZoneProvider() {
    m_disposable.Dispose();
    m_adsReady.Dispose();
    m_floorValue.Dispose();
    m_zone.Dispose();
}

void CorvaneZoneProvider::Init() {
    // A second call would add a second poll on each tick.
    if (m_inited) return;
    m_inited = true;
    TickerService::MasterTicksSlow()
        .Subscribe([this](std::int64_t) { Poll(); })
        .AddTo(m_disposable);
}

void CorvaneZoneProvider::Poll() {
    sdk::CorvaneClient& library = sdk::CorvaneClient::Current();
    std::optional<ZoneData> ready;
    // The search starts from the top each time, so the choice can move back up. With zones A, B, C
    // and only B and C ready, B is taken; once A is ready too, the next poll switches to A.
    for (const ZoneData& zone : _data) {
        if (library.IsReady(zone.AdUnit)) {
            ready = zone;
            break;
        }
    }
    if (ready != _current.Value()) SetCurrent(ready);
}

rx::Observable<V2PShowResult> CorvaneZoneProvider::Show() {
    const std::optional<ZoneData> current = _current.Value();
    // _current can be as old as the last poll, so the library is asked again. A failure here
    // leaves _current as it is; the next poll corrects it.
    if (!current || !sdk::CorvaneClient::Current().IsReady(current->AdUnit)) {
        return rx::Observable<V2PShowResult>::Return(V2PShowResult::Failed);
    }
    // The placement is copied and the closure holds no this, so a running show depends neither on
    // later changes of _current nor on the provider's lifetime.
    const std::string placement = current->AdUnit;
    return rx::Observable<V2PShowResult>::Create([placement](rx::ObserverPtr<V2PShowResult> down) {
        auto answered = std::make_shared<bool>(false);
        sdk::CorvaneClient::Current().Show(placement, {[down, answered](sdk::AdOutcome outcome) {
                                               // A library that reports twice is heard once.
                                               if (*answered) return;
                                               *answered = true;
                                               down->OnNext(ResultOf(outcome));
                                               down->OnCompleted();
                                           }});
        // Disposal raises the same flag as an answer, so a result that comes later is dropped. It
        // does not ask the library to close the ad.
        return rx::Disposable::Create([answered] { *answered = true; });
    });
}

void CorvaneZoneProvider::SetCurrent(const std::optional<ZoneData>& zone) {
    ProviderThreadCheck::Check("CorvaneZoneProvider._current");
    _current.Value(zone);
}

}  // namespace delve
