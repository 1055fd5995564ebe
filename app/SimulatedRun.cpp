/*
 * Replaces a seeded run's chance, identifiers and time server with in-process ones, and picks the
 * tick at which a run's clock starts. The constructor installs the replacements, and the
 * destructor puts back the identifier source and the fetch setting. StartClock comes later, once
 * the save can be deciphered, and reads the save file or its backup.
 */
#include "app/SimulatedRun.h"

#include <cmath>

#include "platform/engine/time/Clock.h"
#include "platform/engine/time/ManualClock.h"
#include "platform/engine/time/SystemClock.h"
#include "platform/io/Http.h"
#include "platform/io/Json.h"
#include "state/remote/ConfigLoader.h"
#include "state/save/SaveLoad.h"
#include "state/time/ServerTimeService.h"

namespace delve::app {
namespace {

// The identifiers draw from a sequence of their own, so that making one never shifts the game's.
constexpr std::uint64_t kIdentifierSalt = 0x6775696473ULL;

// An exception while loading, a LastSaved that is missing or no integer, and ticks of zero or less
// all come out as nullopt, so the caller can try the next file.
std::optional<std::int64_t> SavedTicksOf(std::string_view file) {
    try {
        const io::Json document = SaveLoad::Instance().LoadToJSON(file);
        const io::Json* saved = document.Find("LastSaved");
        if (saved == nullptr || !saved->HasInteger()) return std::nullopt;
        const std::int64_t ticks = saved->IntegerValue();
        if (ticks <= 0) return std::nullopt;
        return ticks;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

SimulatedRun::SimulatedRun(std::optional<std::uint64_t> seed)
    : m_seed(seed), m_identifiers(seed.value_or(0) ^ kIdentifierSalt) {
    if (!m_seed) return;
    m_random.emplace(*m_seed);
    m_previousGuidSource = io::Guid::SetByteSource([this](std::uint8_t* bytes, std::size_t count) {
        // One draw per byte, keeping its top eight bits: 0xAB123456 gives 0xAB.
        for (std::size_t i = 0; i < count; ++i) {
            bytes[i] = static_cast<std::uint8_t>(m_identifiers.NextUint32() >> 24);
        }
    });
    io::Http::SetRealRequestsAllowed(false);
    ServerTimeService::SimulateTimeServer(true);
    ConfigLoader::SetWaitForFetchAtOnce(true);
}

SimulatedRun::~SimulatedRun() {
    if (!m_seed) return;
    // The installed source holds `this`, so it has to go before m_identifiers does.
    io::Guid::SetByteSource(std::move(m_previousGuidSource));
    ConfigLoader::SetWaitForFetchAtOnce(false);
}

void SimulatedRun::StartClock(engine::ManualClock& clock, double awaySeconds) const {
    if (!m_seed) {
        clock.SetUtcNowTicks(engine::SystemClock().UtcNowTicks());
        return;
    }
    // The default start is a floor: an older save does not pull the clock back. An away time out
    // of range is ignored, not shortened: 604800 s shifts the start, 604801 s does not.
    std::int64_t start = engine::ManualClock::kDefaultStartTicks;
    if (const std::optional<std::int64_t> saved = LastSavedTicks()) {
        if (*saved > start) start = *saved;
    }
    // A week at most: far past every timed rule, far inside the ticks' range.
    if (awaySeconds > 0.0 && awaySeconds <= 7.0 * 24.0 * 3600.0) {
        start += std::llround(awaySeconds * static_cast<double>(engine::Clock::kTicksPerSecond));
    }
    clock.SetUtcNowTicks(start);
}

std::optional<std::int64_t> SimulatedRun::LastSavedTicks() {
    if (auto ticks = SavedTicksOf(SaveLoad::SAVE_FILE)) return ticks;
    return SavedTicksOf(SaveLoad::BAK_FILE);
}

}  // namespace delve::app
