/*
 * Watches the editor's block count in pairs of old and new values and moves the saved tutorial
 * step when the minimum is crossed. The controls must exist before this object is made, or it
 * follows nothing.
 */
#include "world/editor/ARTutorialRunner.h"

#include "platform/rx/Pair.h"
#include "state/record/PlayerData.h"
#include "world/editor/LevelEditorControls.h"

namespace delve {

ARTutorialRunner::ARTutorialRunner() {
    PlayerData& data = PlayerData::Instance();
    if (data.ARTutorialStep.Value() > kEnoughBlocks) return;
    LevelEditorControls* controls = LevelEditorControls::Instance();
    if (controls == nullptr) return;
    constexpr int kMin = LevelEditorControls::kMinBlocks;
    m_subscriptions.Add(
        controls->BlocksPlaced.Pairwise().Subscribe([](const rx::Pair<std::int32_t>& p) {
            PlayerData& d = PlayerData::Instance();
            if (d.ARTutorialStep.Value() > kEnoughBlocks) return;  // completed meanwhile
            // Only a crossing writes: with a minimum of 30, 29 to 30 stores step 1, 30 to 29
            // stores step 0, and 31 to 30 stores nothing.
            if (p.Previous < kMin && p.Current >= kMin) d.ARTutorialStep.Value(kEnoughBlocks);
            if (p.Previous >= kMin && p.Current < kMin) d.ARTutorialStep.Value(kFewBlocks);
        }));
}

void ARTutorialRunner::CompleteARTutorial() {
    PlayerData::Instance().ARTutorialStep.Value(kComplete);
}

}  // namespace delve
