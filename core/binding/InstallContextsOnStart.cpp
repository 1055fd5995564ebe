/*
 * Hands its own object to the scene's PropertyManager on Start; when there is no manager it logs
 * an error and the subtree stays uninstalled.
 */
#include "core/binding/InstallContextsOnStart.h"

#include "core/binding/PropertyManager.h"
#include "platform/io/Log.h"

namespace delve {

void InstallContextsOnStart::Start() {
    PropertyManager* manager = PropertyManager::Instance();
    if (manager == nullptr) {
        io::Log::Error("InstallContextsOnStart on \"" + gameObject().name() +
                       "\": there is no screen-binding manager in this scene");
        return;
    }
    manager->InstallContexts(gameObject(), nullptr);
}

}  // namespace delve
