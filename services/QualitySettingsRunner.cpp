#include "services/QualitySettingsRunner.h"

#include "platform/app/Application.h"
#include "services/QualitySettings.h"

namespace delve {

void QualitySettingsRunner::SetInitialHighQuality() {
    SetInitialQuality(QualitySettings::kHighQuality);
}

void QualitySettingsRunner::SetInitialLowQuality() {
    SetInitialQuality(QualitySettings::kLowQuality);
}

void QualitySettingsRunner::SetInitialQuality(int level) {
    app::Prefs& prefs = app::Application::Instance().PlayerPrefs();
    prefs.SetInt(kInitialGraphicQualityKey, level);
    prefs.SetInt(kGraphicQualityKey, level);
    // The choice is made once per install: keep it even if the app is killed before it quits. A
    // failed write is logged and the choice is made again at the next start.
    prefs.TrySave();
    QualitySettings::SetQualityLevel(level);
}

}  // namespace delve
