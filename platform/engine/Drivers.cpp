/*
 * Creates the input, physics and animation drivers together and hooks each into its own phase, so
 * that the engine's frame moves them without knowing their types.
 */
#include "platform/engine/Drivers.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/animation/AnimationDriver.h"
#include "platform/engine/input/InputState.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/time/Time.h"

namespace delve::engine::detail {
namespace {

struct Drivers {
    InputState input;
    PhysicsWorld physics;
    AnimationDriver animation;
};

std::unique_ptr<Drivers> g_drivers;

}  // namespace

void StartDrivers(Engine& engine) {
    g_drivers = std::make_unique<Drivers>();
    // The hooks keep this plain pointer, so they must be gone before StopDrivers frees the
    // drivers; the Engine destructor clears its hooks first.
    Drivers* d = g_drivers.get();
    engine.AddFrameHook(Phase::Input, [d] { d->input.Advance(); });
    engine.AddFrameHook(Phase::Physics, [d] { d->physics.Step(Time::deltaTime()); });
    engine.AddFrameHook(Phase::Animation,
                        [d] { d->animation.Step(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

void StopDrivers() {
    g_drivers.reset();
}

}  // namespace delve::engine::detail
