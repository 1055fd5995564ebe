#pragma once
// The graphics quality of the device: the first choice made once per install by the start-up, and
// later the player's choice in the settings screen. Both are device preferences:
// "InitialGraphicQuality" (-1 until the first choice) and "GraphicQuality", 1 high and 0 low.

#include <string_view>

namespace delve {

class QualitySettingsRunner {
public:
    static constexpr std::string_view kInitialGraphicQualityKey = "InitialGraphicQuality";
    static constexpr std::string_view kGraphicQualityKey = "GraphicQuality";
    // The frame rate the device aims for (default 60), and the rate of the player's low setting.
    static constexpr std::string_view kFrameRateKey = "FrameRate";
    static constexpr int kLowFrameRate = 30;
    // "InitialGraphicQuality" before the first choice.
    static constexpr int kNotChosen = -1;

    // Store high (1) as the initial and the current quality and apply it at once.
    static void SetInitialHighQuality();
    // Store low (0) as the initial and the current quality and apply it at once.
    static void SetInitialLowQuality();

private:
    static void SetInitialQuality(int level);
};

}  // namespace delve
