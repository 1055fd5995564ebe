#pragma once
// The one source of randomness of the engine and the game. Everything random draws from
// Random::Current(), so a test or a simulation installs its own source (see RandomScope) and a
// run repeats draw for draw. Main thread only: a source keeps one state that every draw advances.

#include <cstdint>

namespace delve::engine {

class Random {
public:
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
    };

    virtual ~Random() = default;

    // Restarts the sequence: the same seed always yields the same draws.
    virtual void Seed(std::uint64_t seed) = 0;
    // 32 uniformly distributed bits; every other draw is built on these by default.
    virtual std::uint32_t NextUint32() = 0;

    // A whole number in [min, maxExclusive); min, without drawing, when the range is empty.
    virtual int Range(int min, int maxExclusive);
    // A number between min and max, both ends included (also when min > max).
    virtual float Range(float min, float max);
    // A number in [0, 1], both ends included.
    virtual float Value();
    // A point inside the unit circle or on its edge (two draws: an angle and a radius).
    virtual Point InsideUnitCircle();

    // The source in use: the installed one, else a built-in deterministic source.
    static Random& Current();
    // Installs a source (not owned; it must outlive its use); nullptr restores the built-in one.
    // Returns the source that was current before.
    static Random* SetCurrent(Random* source);
};

}  // namespace delve::engine
