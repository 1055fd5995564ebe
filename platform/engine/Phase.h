#pragma once
// The places in a frame where drivers outside the behaviours run their frame hooks
// (Engine::AddFrameHook). The whole frame, in order:
//   time advances (clock, Time, frame count)
//   the main-thread queue is drained, the stream library's frame clock advances
//   Input            input devices (touches, pointer, keys) and other per-frame drivers
//   Physics          the physics step (bodies move and settle by the frame's game time), triggers
//   start pass, Update pass
//   AfterUpdate
//   routine pass
//   Animation        animators, skeletons, particles, tweens
//   LateUpdate pass
//   AfterLateUpdate  cameras follow what moved
//   Audio            sources and mixers
//   Render           drawing (the desktop backend)
//   end of frame: deferred destroys, pending scene loads, then the EndOfFrame hooks

namespace delve::engine {

enum class Phase {
    Input,
    Physics,
    AfterUpdate,
    Animation,
    AfterLateUpdate,
    Audio,
    Render,
    EndOfFrame,
    Count
};

}  // namespace delve::engine
