/*
 * Wraps the given routine in a second one that awaits it, logs what it throws and then destroys
 * the host object both depend on.
 */
#include "core/lifetimes/RoutineHost.h"

#include <exception>
#include <string>
#include <utility>

#include "core/lifetimes/RoutineHostBehaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/io/Log.h"

namespace delve {
namespace {

engine::Routine RunThenDestroyHost(engine::Routine routine, engine::Ref<engine::GameObject> host) {
    // Nothing is rethrown, so the line that destroys the host is reached after a failure too.
    try {
        co_await std::move(routine);
    } catch (const std::exception& e) {
        io::Log::Error(std::string("A hosted routine failed: ") + e.what());
    } catch (...) {
        io::Log::Error("A hosted routine failed");
    }
    // The host is tested because it may have been destroyed by other code while the routine was
    // awaited.
    if (host) engine::Object::Destroy(*host);
}

}  // namespace

engine::RoutineHandle RoutineHost::StartRoutine(engine::Routine routine) {
    engine::GameObject& object = engine::GameObject::Create(kHostName);
    auto& host = object.AddComponent<RoutineHostBehaviour>();
    if (!host.isActiveAndEnabled()) {
        // Made while a scene is being built: the host could not run now, so it does not stay.
        io::Log::Warning("RoutineHost: a routine cannot start while a scene is being built");
        engine::Object::Destroy(object);
        // The empty handle goes with a routine that was never handed to a host.
        return {};
    }
    return host.StartRoutine(
        RunThenDestroyHost(std::move(routine), engine::Ref<engine::GameObject>(object)));
}

}  // namespace delve
