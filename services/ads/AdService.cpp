#include "services/ads/AdService.h"

#include <exception>
#include <utility>

#include "core/clock/TickerService.h"
#include "platform/io/Log.h"
#include "platform/rx/FrameLoop.h"
#include "platform/sdk/ads/CorvaneClient.h"
#include "state/save/MainSaver.h"

namespace delve {
namespace {

AdService::SaveRequest& SaveRequestSlot() {
    static AdService::SaveRequest request;
    return request;
}

template <class E>
std::string Name(E value) {
    return std::string(NameOf(value).value_or("None"));
}

V2PShowResult ResultOf(sdk::AdOutcome outcome) {
    switch (outcome) {
        case sdk::AdOutcome::Finished:
            return V2PShowResult::Finished;
        case sdk::AdOutcome::Skipped:
            return V2PShowResult::Skipped;
        case sdk::AdOutcome::Failed:
            break;
    }
    return V2PShowResult::Failed;
}

}  // namespace

AdService::AdService() : m_self(std::make_shared<AdService*>(this)) {}

AdService::~AdService() {
    *m_self = nullptr;
    m_disposable.Dispose();
}

void AdService::Init() {
    if (Inited()) return;
    m_started
        .Subscribe(
            [](const AdWatched& r) { Save("ads_" + Name(r.network) + "_" + Name(r.placement)); })
        .AddTo(m_disposable);
    m_results
        .Subscribe([](const AdWatched& r) {
            Save("ads_" + Name(r.network) + "_" + Name(r.placement) + "_result;" + Name(r.result));
        })
        .AddTo(m_disposable);
    TickerService::MasterTicksSlow()
        .Subscribe([this](std::int64_t) { RefreshAdReady(); })
        .AddTo(m_disposable);
    RefreshAdReady();
    SetInited(true);
}

std::string AdService::NetworkPlacement(AdPlacement placement) {
    return Name(placement);
}

bool AdService::IsAvailable(AdPlacement placement) const {
    if (placement == AdPlacement::None || !IsDefined(placement)) return false;
    return sdk::CorvaneClient::Current().IsReady(NetworkPlacement(placement));
}

void AdService::RefreshAdReady() {
    bool any = false;
    for (const auto& member : Members<AdPlacement>()) {
        if (IsAvailable(member.value)) {
            any = true;
            break;
        }
    }
    m_adReady.Value(any);
}

std::uint64_t AdService::ShowAd(AdPlacement placement) {
    const std::uint64_t attempt = ++m_attempts;
    std::weak_ptr<AdService*> self = m_self;
    if (!IsAvailable(placement)) {
        const AdWatched failed(V2PShowResult::Failed, AdNetwork::None, placement, std::nullopt, 0,
                               attempt);
        // Not kept: the weak handle already drops it when the service is gone.
        (void)rx::FrameLoop::Main().NextFrame([self, failed] {
            if (auto alive = self.lock(); alive && *alive) (*alive)->Publish(failed);
        });
        return attempt;
    }
    m_started.OnNext(AdWatched(V2PShowResult::None, kNetwork, placement, std::nullopt, 0, attempt));
    auto answered = std::make_shared<bool>(false);
    sdk::CorvaneClient::Current().Show(
        NetworkPlacement(placement), sdk::AdFormat::Rewarded,
        [self, answered, placement, attempt](sdk::AdOutcome outcome) {
            // A network that reports twice is heard once.
            if (*answered) return;
            *answered = true;
            if (auto alive = self.lock(); alive && *alive) {
                (*alive)->Publish(
                    AdWatched(ResultOf(outcome), kNetwork, placement, std::nullopt, 0, attempt));
            }
        });
    return attempt;
}

void AdService::Publish(const AdWatched& record) {
    m_results.SetValueAndForceNotify(record);
    RefreshAdReady();
}

void AdService::Dispose() {
    *m_self = nullptr;
    m_disposable.Dispose();
}

AdService::SaveRequest AdService::SetSaveRequest(SaveRequest request) {
    return std::exchange(SaveRequestSlot(), std::move(request));
}

void AdService::Save(const std::string& reason) {
    if (const SaveRequest& request = SaveRequestSlot()) {
        request(reason);
        return;
    }
    try {
        MainSaver::Instance().PleaseSave(reason);
    } catch (const std::exception& e) {
        io::Log::Error("The save for \"" + reason + "\" failed: " + e.what());
    }
}

}  // namespace delve
