/*
 * Static access to the current engine's frame times, with fixed fallback values when there is no
 * engine. The float getters narrow values kept as doubles, so they lose precision as the run gets
 * longer.
 */
#include "platform/engine/time/Time.h"

#include <climits>

#include "platform/engine/Engine.h"

namespace delve::engine {
namespace {

const FrameTime& Current() {
    // Static because a reference to it is returned; without an engine, times read 0 and the time
    // scale 1.
    static const FrameTime none;
    const Engine* engine = Engine::TryCurrent();
    return engine ? engine->frameTime() : none;
}

}  // namespace

float Time::deltaTime() {
    return static_cast<float>(Current().deltaTime);
}

float Time::unscaledDeltaTime() {
    return static_cast<float>(Current().unscaledDeltaTime);
}

float Time::time() {
    return static_cast<float>(Current().time);
}

float Time::unscaledTime() {
    return static_cast<float>(Current().unscaledTime);
}

float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}

double Time::timeAsDouble() {
    return Current().time;
}

double Time::unscaledTimeAsDouble() {
    return Current().unscaledTime;
}

double Time::realtimeSinceStartupAsDouble() {
    const Engine* engine = Engine::TryCurrent();
    return engine ? engine->realtimeSinceStartup() : 0.0;
}

int Time::frameCount() {
    const std::int64_t count = Current().frameCount;
    // The 64-bit count stops at INT_MAX rather than wrapping to a negative number.
    return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}

float Time::timeScale() {
    return Current().timeScale;
}

void Time::SetTimeScale(float scale) {
    // Without an engine the call does nothing, and the scale is not remembered for a later one.
    if (Engine* engine = Engine::TryCurrent()) engine->SetTimeScale(scale);
}

}  // namespace delve::engine
