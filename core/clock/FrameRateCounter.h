#pragma once
// Measures the frame rate over the last 64 frames and publishes, for the whole process, the
// highest, the lowest and the average frames per second. The ambient-occlusion runners read the
// average to choose how often they refresh. Until 64 frames have been counted the slots still at 0
// take part, so the first values run high.

#include <array>
#include <cstddef>

#include "platform/engine/scene/Behaviour.h"

namespace delve {

class FrameRateCounter : public engine::Behaviour {
public:
    static constexpr std::size_t Size = 64;
    static constexpr std::size_t Mask = 63;
    // The shortest frame counted: caps the highest and lowest rates at 100.
    static constexpr float kShortestFrame = 0.01f;

    [[nodiscard]] static float HighFps() { return s_highFps; }
    [[nodiscard]] static float LowFps() { return s_lowFps; }
    [[nodiscard]] static float AvgFps() { return s_avgFps; }
    // Back to 0, as at process start (for tests).
    static void ResetForTests();

    // Counts one frame of the given length in seconds (what Update does with the frame's time).
    void Count(float frameSeconds);

protected:
    void Update() override;

private:
    std::array<float, Size> m_buffer{};
    std::size_t m_counter = 0;
    // The rates worked out from the window as it stands (once m_measured).
    float m_highFps = 0.0f;
    float m_lowFps = 0.0f;
    float m_avgFps = 0.0f;
    bool m_measured = false;

    inline static float s_highFps = 0.0f;
    inline static float s_lowFps = 0.0f;
    inline static float s_avgFps = 0.0f;
};

}  // namespace delve
