#pragma once
// Ends the run and starts a new one from the first chunk, keeping lifetime progress. The player
// may prestige once the current chunk reaches a requirement that grows with the gears ever owned.
// The sequence broadcasts its phases on PrestigeTriggered: PrestigeStart at once, then 3 s and
// one frame later PrestigeInit (where the run's state is reset) and PrestigePost in the same
// frame; then the lifetime prestige count rises and the game saves with "prestige_" and the new
// count. A request while a sequence runs is ignored.

#include <functional>
#include <memory>
#include <string>

#include "core/lifetimes/Singleton.h"
#include "economy/common/SceneSubscriptions.h"
#include "platform/engine/routines/Routine.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "state/enums/PrestigeOrder.h"

namespace delve::engine {
class Behaviour;
}

namespace delve {

class PrestigeRunner : public Singleton<PrestigeRunner> {
public:
    using SaveRequest = std::function<void(const std::string& reason)>;
    // Starts, on the host, the strip of biomes shown behind the camera while the run ends (the
    // chunk hub's; the scene that has one hands it in).
    using PrestigeStrip = std::function<void(engine::Behaviour& host)>;

    PrestigeRunner();

    // No replay: only the subscribers present at a phase receive it.
    rx::Subject<PrestigeOrder> PrestigeTriggered;
    rx::ReactiveProperty<bool> SequenceDone{true};
    rx::ReadOnlyReactiveProperty<int> PrestigeRequirement;
    rx::ReadOnlyReactiveProperty<std::string> PrestigeRequirementText;
    rx::ReadOnlyReactiveProperty<bool> CanPrestige;
    // 1 s from the start of a sequence until its bag-opening screen, 0 otherwise.
    float PrestigeBasecampCameraDelay = 0.0f;

    // Starts the sequence on the scene's loader when the player may prestige and none runs.
    void StartPrestigeSequence();
    // The same on a given host of routines.
    void StartPrestigeSequence(engine::Behaviour& host);
    // The bag-opening screen has shown its last card.
    void CompletePrestigeSequence() { SequenceDone.Value(true); }

    // Where the save request goes (the save trigger unless replaced).
    void SetSaveRequest(SaveRequest save) { m_save = std::move(save); }
    void SetPrestigeStrip(PrestigeStrip strip) { m_prestigeStrip = std::move(strip); }

private:
    static engine::Routine Sequence(std::weak_ptr<PrestigeRunner> self);
    static engine::Routine ResetNextFrame(std::weak_ptr<PrestigeRunner> self);
    void Reset();

    SaveRequest m_save;
    PrestigeStrip m_prestigeStrip;
    engine::Behaviour* m_resetHost = nullptr;
    SceneSubscriptions m_subscriptions;
};

}  // namespace delve
