/*
 * Carries out a press on a control that changes scene. Press first checks whether the switch is
 * allowed, then updates the player's data and the run, shows the overlay of the scene being left,
 * and starts the routine that loads the other scene after a delay.
 */
#include "scenes/gamble/GambleSceneSwitch.h"

#include "core/registries/BindingManager.h"
#include "core/registries/GamblingBindingManager.h"
#include "core/sceneflow/SceneLoadHelper.h"
#include "economy/gamble/GamblingAvailableRunner.h"
#include "economy/gamble/GamblingRunner.h"
#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/GameObject.h"
#include "state/record/PlayerData.h"
#include "world/progress/TimedFeatureClock.h"

namespace delve::scenes {
namespace {

void ShowOverlay(const engine::Ref<engine::GameObject>& overlay) {
    if (overlay) overlay->SetActive(true);
}

}  // namespace

bool GambleSceneSwitch::Press() {
    if (m_switching) return false;
    PlayerData& data = PlayerData::Instance();
    if (m_target == Target::TimeMachine) {
        const GamblingAvailableRunner* pod = GamblingAvailableRunner::Instance();
        // HasValue is tested before Value, so an availability that isn't known yet refuses the
        // press like a negative one.
        if (pod == nullptr || !pod->GamblingAvailable.HasValue() ||
            !pod->GamblingAvailable.Value()) {
            return false;
        }
        data.GamblingTimeStamp.Value(TimedFeatureClock::NowTicks());
        if (BindingManager* registry = BindingManager::Instance()) {
            ShowOverlay(registry->SceneTransition);
        }
    } else {
        if (GamblingRunner* runner = GamblingRunner::Instance()) runner->EmptyGamblingState();
        data.WelcomebackTimeStamp.Value(TimedFeatureClock::NowTicks());
        if (GamblingBindingManager* registry = GamblingBindingManager::Instance()) {
            ShowOverlay(registry->SceneTransition);
        }
    }
    // Set only after the refusals above, so a refused press can be repeated.
    m_switching = true;
    StartRoutine(SwitchAfterOverlay(m_target));
    return true;
}

// Static, with the target passed by value, so the routine reads nothing from the control while it
// waits.
engine::Routine GambleSceneSwitch::SwitchAfterOverlay(Target target) {
    co_await engine::WaitForSeconds(1.0f);
    if (target == Target::TimeMachine) {
        SceneLoadHelper::LoadGamblingScene();
    } else {
        SceneLoadHelper::LoadMainScene();
    }
}

}  // namespace delve::scenes
