#include "platform/engine/Drivers.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/input/InputState.h"

namespace delve::engine::detail {
namespace {

struct Drivers {
    InputState input;
};

std::unique_ptr<Drivers> g_drivers;

}  // namespace

void StartDrivers(Engine& engine) {
    g_drivers = std::make_unique<Drivers>();
    Drivers* d = g_drivers.get();
    engine.AddFrameHook(Phase::Input, [d] { d->input.Advance(); });
}

void StopDrivers() {
    g_drivers.reset();
}

}  // namespace delve::engine::detail
