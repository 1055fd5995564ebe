#pragma once
// The camera rig: every forward move of the chunk hub takes it CameraMotion (one chunk's depth)
// further along the corridor within CameraMoveRunner::MoveDuration. Moves that come while one is
// under way add up, each to the next whole chunk, so however fast chunks are cleared the rig ends
// 30 units further per chunk. When the runner says the move has ended the rig snaps to a whole
// unit; the end of a chapter and a prestige put it back at the origin. The scene-level triggers
// go to the rig's animator too, for its other clips.

#include <optional>

#include "platform/engine/scene/Behaviour.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "state/enums/PrestigeOrder.h"

namespace delve::engine {
class Animator;
}

namespace delve {

class CameraController : public engine::Behaviour {
public:
    static constexpr float CameraMotion = 30.0f;

    // The chunk hub's streams; CameraMoveRunner must exist.
    void Bind(const rx::Observable<bool>& moveForward,
              const rx::Observable<rx::Unit>& chapterCompleted);

    // The prestige's phases: its camera shot at the start, the rig back at the origin at the
    // reset.
    void ListenToPrestige(const rx::Observable<PrestigeOrder>& phases);
    void OnPrestigeStart();
    void OnPrestigeInit();

    void Start() override;
    void OnDestroy() override;

private:
    void MoveForward();
    void ResetToOrigin();

    engine::Animator* m_animator = nullptr;
    // Where the moves under way end.
    std::optional<float> m_targetZ;
    rx::CompositeDisposable m_subscriptions;
};

}  // namespace delve
