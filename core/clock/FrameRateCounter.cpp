#include "core/clock/FrameRateCounter.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/engine/time/Time.h"

namespace delve {

void FrameRateCounter::ResetForTests() {
    s_highFps = 0.0f;
    s_lowFps = 0.0f;
    s_avgFps = 0.0f;
}

void FrameRateCounter::Update() {
    Count(engine::Time::deltaTime());
}

void FrameRateCounter::Count(float frameSeconds) {
    m_counter = (m_counter + 1) & Mask;
    // A frame as long (to the bit) as the one it replaces leaves the window as it was, and so
    // the rates worked out from it: they are published again without summing the window anew.
    if (m_measured && std::bit_cast<std::uint32_t>(m_buffer[m_counter]) ==
                          std::bit_cast<std::uint32_t>(frameSeconds)) {
        s_highFps = m_highFps;
        s_lowFps = m_lowFps;
        s_avgFps = m_avgFps;
        return;
    }
    m_buffer[m_counter] = frameSeconds;
    float smallest = m_buffer[0];
    float largest = m_buffer[0];
    float sum = 0.0f;
    for (float seconds : m_buffer) {
        smallest = std::min(smallest, seconds);
        largest = std::max(largest, seconds);
        sum += seconds;
    }
    s_highFps = 1.0f / std::max(smallest, kShortestFrame);
    s_lowFps = 1.0f / std::max(largest, kShortestFrame);
    // 64 frames that took no game time (a paused game) give no rate: the cap stands in for it.
    s_avgFps = sum > 0.0f ? static_cast<float>(Size) / sum : 1.0f / kShortestFrame;
    m_highFps = s_highFps;
    m_lowFps = s_lowFps;
    m_avgFps = s_avgFps;
    m_measured = true;
}

}  // namespace delve
