#include "services/QualitySettings.h"

#include <algorithm>

#include "platform/rx/ReactiveProperty.h"

namespace delve {

namespace {

// Made once and kept to the end of the process: components of any scene may watch it.
rx::ReactiveProperty<int>& Levels() {
    static auto* levels = new rx::ReactiveProperty<int>(QualitySettings::kHighQuality);
    return *levels;
}

}  // namespace

void QualitySettings::SetQualityLevel(int level) {
    s_qualityLevel = std::clamp(level, kLowQuality, kHighQuality);
    Levels().Value(s_qualityLevel);
}

rx::Observable<int> QualitySettings::QualityLevels() {
    return Levels().AsObservable();
}

void QualitySettings::SetTargetFrameRate(int framesPerSecond) {
    s_targetFrameRate = framesPerSecond < 1 ? -1 : framesPerSecond;
}

void QualitySettings::ResetForTests() {
    s_qualityLevel = kHighQuality;
    Levels().Value(kHighQuality);
    s_targetFrameRate = kDefaultFrameRate;
    s_screenNeverSleeps = false;
}

}  // namespace delve
