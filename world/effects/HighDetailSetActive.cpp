/*
 * Subscribes once at start and switches the whole object on above the low quality level, off at or
 * below it.
 */
#include "world/effects/HighDetailSetActive.h"

#include "platform/engine/scene/GameObject.h"
#include "services/QualitySettings.h"

namespace delve {

void HighDetailSetActive::Start() {
    m_watch.Dispose();
    m_watch = QualitySettings::QualityLevels().Subscribe(
        [this](int level) { gameObject().SetActive(level > QualitySettings::kLowQuality); });
}

}  // namespace delve
