#include "services/QualitySettings.h"

#include <algorithm>

namespace delve {

void QualitySettings::SetQualityLevel(int level) {
    s_qualityLevel = std::clamp(level, kLowQuality, kHighQuality);
}

void QualitySettings::SetTargetFrameRate(int framesPerSecond) {
    s_targetFrameRate = framesPerSecond < 1 ? -1 : framesPerSecond;
}

void QualitySettings::ResetForTests() {
    s_qualityLevel = kHighQuality;
    s_targetFrameRate = kDefaultFrameRate;
    s_screenNeverSleeps = false;
}

}  // namespace delve
