#pragma once
// What makes a headless run reproducible and continuous. A seeded run is simulated through and
// through while the scope lives: the game's random source, the identifiers it makes, the time
// server answered in-process, no request that could reach the network. The clock of a run
// continues from the save in the data folder: a seeded run's simulated clock starts at the
// time of that save (a new game at a fixed date), so no time passes between two seeded runs
// unless a run asks for it; a run without a seed starts at the wall clock's time of day, so the
// time since its last save is the real time away.

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/random/RandomScope.h"
#include "platform/engine/random/RandomXoshiro.h"
#include "platform/io/Guid.h"

namespace delve::engine {
class ManualClock;
}

namespace delve::app {

class SimulatedRun {
public:
    // A seeded run: installs the simulated sources; without a seed nothing changes.
    explicit SimulatedRun(std::optional<std::uint64_t> seed);
    ~SimulatedRun();
    SimulatedRun(const SimulatedRun&) = delete;
    SimulatedRun& operator=(const SimulatedRun&) = delete;

    // Sets the headless clock's time of day where the run begins. The content must be loaded
    // (the save is deciphered with its key); `awaySeconds` is time a seeded run lets pass after
    // the save before it starts.
    void StartClock(engine::ManualClock& clock, double awaySeconds = 0.0) const;

    // The time of the last save in the data folder (the save file, else its backup), in ticks;
    // nothing when neither can be read.
    [[nodiscard]] static std::optional<std::int64_t> LastSavedTicks();

private:
    std::optional<std::uint64_t> m_seed;
    std::optional<engine::RandomScope> m_random;
    engine::RandomXoshiro m_identifiers;
    io::Guid::ByteSource m_previousGuidSource;
};

}  // namespace delve::app
