#include "world/effects/AORunnerForAR.h"

#include "core/clock/FrameRateCounter.h"
#include "core/registries/ARBindingManager.h"
#include "platform/engine/routines/Wait.h"

namespace delve {

namespace {

// Runs on the editor registry's object, so it ends with the scene; it stops sooner when the
// runner goes.
engine::Routine Refresh(const AORunnerForAR* owner) {
    co_await engine::WaitForFrames(1);
    for (AORunnerForAR* runner = AORunnerForAR::Instance(); runner == owner;
         runner = AORunnerForAR::Instance()) {
        runner->RefreshStep();
        co_await engine::WaitForFrames(1);
    }
}

}  // namespace

AORunnerForAR::AORunnerForAR() {
    if (ARBindingManager* registry = ARBindingManager::Instance())
        registry->StartRoutine(Refresh(this));
}

int AORunnerForAR::GetAORefereshRate() const {
    return AORefreshList::RefreshRateFor(FrameRateCounter::AvgFps());
}

}  // namespace delve
