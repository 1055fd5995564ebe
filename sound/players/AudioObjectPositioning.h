#pragma once
// The 3D and panning settings of a sound player's voices. A group or random player may lend its
// own record to the children that do not override it; the record is then shared.

#include <cstdint>

#include "platform/audio/AudioCurve.h"

namespace delve {

struct AudioObjectPositioning {
    enum class VOLUMEROLLOFF : std::int32_t {
        LogarithmicRolloff = 0,
        LinearRolloff = 1,
        Custom = 2,
    };

    float panStereo = 0.0f;
    bool randomisePanStereo = false;
    float minRandomPan = 0.0f;
    float maxRandomPan = 0.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    VOLUMEROLLOFF volumeRolloff = VOLUMEROLLOFF::LogarithmicRolloff;
    audio::AudioCurve customVolumeRolloff;
    float dopplerLevel = 1.0f;
    float spatialBlend = 1.0f;
    bool useSpatialBlendCurve = false;
    audio::AudioCurve customSpatialBlendCurve;
    float spread = 0.0f;
    bool useSpreadCustomCurve = false;
    audio::AudioCurve customSpreadCurve;
    bool useReverbMixCustomCurve = false;
    audio::AudioCurve customReverbZoneMixCurve;
};

}  // namespace delve
