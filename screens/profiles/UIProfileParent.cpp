/*
 * Asks the subclass for its path once, at start, and hangs the loaded visual under this anchor.
 */
#include "screens/profiles/UIProfileParent.h"

#include "core/helpers/SceneObjectExtensions.h"

namespace delve {

void UIProfileParent::Start() {
    const std::optional<std::string> path = ProfilePath();
    if (!path) return;
    if (engine::GameObject* visual = SceneObjectExtensions::InstantiateFromResources(*path))
        visual->SetParent(&gameObject(), false);
}

}  // namespace delve
