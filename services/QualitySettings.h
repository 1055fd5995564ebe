#pragma once
// How the device shows the game, as the game chooses it: the graphics quality level (0 low,
// 1 high), the frame rate to aim for and whether the screen may dim while the game runs. The
// start-up and the settings screen set them; the desktop window applies them (headless runs keep
// their fixed frame length whatever the target).

#include "platform/rx/Observable.h"

namespace delve {

class QualitySettings {
public:
    static constexpr int kLowQuality = 0;
    static constexpr int kHighQuality = 1;
    static constexpr int kDefaultFrameRate = 60;

    QualitySettings() = delete;

    [[nodiscard]] static int QualityLevel() { return s_qualityLevel; }
    // Levels outside low..high are clamped.
    static void SetQualityLevel(int level);
    // The level now, then each change of it.
    [[nodiscard]] static rx::Observable<int> QualityLevels();

    [[nodiscard]] static int TargetFrameRate() { return s_targetFrameRate; }
    // A rate below 1 means "as fast as the display allows" and is kept as -1.
    static void SetTargetFrameRate(int framesPerSecond);

    [[nodiscard]] static bool ScreenNeverSleeps() { return s_screenNeverSleeps; }
    static void SetScreenNeverSleeps(bool neverSleeps) { s_screenNeverSleeps = neverSleeps; }

    // The values of a fresh process, for tests.
    static void ResetForTests();

private:
    inline static int s_qualityLevel = kHighQuality;
    inline static int s_targetFrameRate = kDefaultFrameRate;
    inline static bool s_screenNeverSleeps = false;
};

}  // namespace delve
