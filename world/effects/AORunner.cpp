#include "world/effects/AORunner.h"

#include "core/clock/FrameRateCounter.h"
#include "core/sceneflow/SceneLoader.h"
#include "platform/engine/routines/Wait.h"
#include "services/QualitySettings.h"

namespace delve {

namespace {

// Runs on the scene's loader, so it ends with the scene; it stops sooner when the runner goes.
engine::Routine Refresh(const AORunner* owner) {
    co_await engine::WaitForFrames(1);
    for (AORunner* runner = AORunner::Instance(); runner == owner; runner = AORunner::Instance()) {
        if (AORunner::ShadingDrawn() &&
            QualitySettings::QualityLevel() > QualitySettings::kLowQuality) {
            runner->RefreshStep();
        }
        co_await engine::WaitForFrames(1);
    }
}

}  // namespace

AORunner::AORunner() {
    if (SceneLoader* loader = SceneLoader::Instance()) loader->StartRoutine(Refresh(this));
}

int AORunner::GetAORefereshRate() const {
    return AORefreshList::RefreshRateFor(FrameRateCounter::AvgFps());
}

}  // namespace delve
