#include "services/ads/AdRunner.h"

#include <limits>
#include <optional>
#include <string>

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "core/sceneflow/SceneLoader.h"
#include "platform/io/Log.h"
#include "services/ads/AdService.h"
#include "state/record/PlayerData.h"
#include "state/record/RecordEnvironment.h"
#include "state/tables/Economies.h"
#include "state/time/SessionService.h"

namespace delve {
namespace {

constexpr std::int64_t kTicksPerMinute = 600'000'000;
constexpr std::int64_t kDayTicks = 1'440 * kTicksPerMinute;

// a - b, held at the ends of the range.
std::int64_t Difference(std::int64_t a, std::int64_t b) {
    std::int64_t out = 0;
    if (__builtin_sub_overflow(a, b, &out)) {
        return b < 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    }
    return out;
}

void Increment(std::int32_t& counter) {
    if (counter < std::numeric_limits<std::int32_t>::max()) ++counter;
}

const AdFrequencyConfig* FrequencyOf(AdPlacement placement) {
    const auto& rows = Economies::Instance().AdFrequencies();
    if (!rows) return nullptr;
    for (const AdFrequencyConfig& row : *rows) {
        if (row.Placement == placement) return &row;
    }
    return nullptr;
}

// Screens bind to the readiness and the pending show by name.
[[maybe_unused]] const bool kRegistered =
    PropertyClassRegistry::Instance()
        .Register<AdRunner>("AdRunner")
        .Field("AdReady", [](const AdRunner& r) { return r.AdReady(); })
        .Field("ShowPending", [](const AdRunner& r) { return r.ShowPending(); })
        .Done();

}  // namespace

AdRunner::AdRunner() : m_adReady(AdService::Instance().AdReady()) {
    if (PropertyManager* properties = PropertyManager::Instance())
        properties->AddRootContext(*this);
    SceneLoader* loader = SceneLoader::Instance();
    // Recording comes first, so a finished ad is in the history before any owner grants.
    m_placementFinished.Subscribe([](AdPlacement placement) { RecordFinished(placement); })
        .AddTo(loader);
    // The record the service holds now is an earlier outcome: not taken.
    AdService::Instance()
        .AdResults()
        .Skip(1)
        .Subscribe([this](const AdWatched& record) { Take(record); })
        .AddTo(loader);
    SessionService::Instance()
        .newSession()
        .Subscribe([](bool) { PlayerData::Instance().AdsInSession = 0; })
        .AddTo(loader);
}

void AdRunner::ShowAd(AdPlacement placement) {
    if (placement == AdPlacement::None || !IsDefined(placement)) return;
    const std::uint64_t attempt = AdService::Instance().ShowAd(placement);
    m_asked.insert(attempt);
    m_showPending.Value(true);
}

void AdRunner::Take(const AdWatched& record) {
    if (record.result == V2PShowResult::None) return;
    // Any result ends the wait, also one of an attempt that never ends before it.
    m_showPending.Value(false);
    if (m_asked.erase(record.attempt) == 0) {
        io::Log::Warning("An ad result for " + AdService::PlacementName(record.placement) +
                         " that this scene did not ask for is ignored");
        return;
    }
    switch (record.result) {
        case V2PShowResult::Failed:
            m_failed.OnNext(true);
            m_placementFailed.OnNext(record.placement);
            break;
        case V2PShowResult::Skipped:
            m_skipped.OnNext(true);
            m_placementSkipped.OnNext(record.placement);
            break;
        case V2PShowResult::Finished:
            m_finished.OnNext(true);
            m_placementFinished.OnNext(record.placement);
            break;
        case V2PShowResult::None:
            break;
    }
}

void AdRunner::RecordFinished(AdPlacement placement) {
    PlayerData& data = PlayerData::Instance();
    Increment(data.AdsInSession);
    Increment(data.AdsInLifetime);
    const AdFrequencyConfig* row = FrequencyOf(placement);
    if (row == nullptr) return;
    if (row->DailyCap >= 100) {
        // Without a cap only the newest entry matters, for the cooldown.
        if (row->Cooldown <= 0) return;
        for (std::size_t i = data.AdsWatched.Count(); i-- > 0;) {
            if (data.AdsWatched[i].Placement == placement) data.AdsWatched.RemoveAt(i);
        }
    }
    data.AdsWatched.Add(AdHistory(RecordEnvironment::NowTicks(), placement));
}

bool AdRunner::IsAdReady(AdPlacement placement) const {
    // The mediation offers the best ad it holds to any placement.
    return placement != AdPlacement::None && IsDefined(placement) && m_adReady.Value();
}

bool AdRunner::IsAvailable(AdPlacement placement) const {
    return GetNextTimeToShowAd(placement) <= 0 && IsAdReady(placement);
}

std::int64_t AdRunner::GetNextTimeToShowAd(AdPlacement placement) const {
    const std::int64_t now = RecordEnvironment::NowTicks();
    const auto [count, first, last] = PlayerData::Instance().AdsWatched24H(placement);
    if (!last) return 0;
    const AdFrequencyConfig* row = FrequencyOf(placement);
    // A placement whose row was removed has nothing to wait for.
    if (row == nullptr) return 0;
    if (count < row->DailyCap) {
        return Difference(static_cast<std::int64_t>(row->Cooldown) * kTicksPerMinute,
                          Difference(now, *last));
    }
    // At the cap: until the oldest entry leaves the 24-hour window.
    return Difference(kDayTicks, Difference(now, *first));
}

}  // namespace delve
