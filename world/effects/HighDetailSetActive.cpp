#include "world/effects/HighDetailSetActive.h"

#include "platform/engine/scene/GameObject.h"
#include "services/QualitySettings.h"

namespace delve {

namespace {

bool HighDetail() {
    return QualitySettings::QualityLevel() > QualitySettings::kLowQuality;
}

}  // namespace

void HighDetailSetActive::Start() {
    gameObject().SetActive(HighDetail());
}

}  // namespace delve
