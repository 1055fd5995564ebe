/*
 * Implements the scene helpers that need no template parameter: path lookup, bulk activation,
 * child destruction and instantiation from resource paths.
 */
#include "core/helpers/SceneObjectExtensions.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/scene/Resources.h"
#include "platform/ui/HierarchyPath.h"

namespace delve {

std::string SceneObjectExtensions::GetPath(const engine::GameObject& object) {
    return ui::HierarchyPath(object);
}

void SceneObjectExtensions::SetActiveAll(
    const std::vector<engine::Ref<engine::GameObject>>& targets, bool active) {
    // Each Ref is resolved only when its turn comes, so a target destroyed by an earlier SetActive
    // is skipped.
    for (const auto& target : targets) {
        if (engine::GameObject* o = target.Get()) o->SetActive(active);
    }
}

void SceneObjectExtensions::DestroyChildrenImmediate(engine::Transform& transform) {
    engine::GameObject& parent = transform.gameObject();
    // A child's destroy hooks may take siblings with it: the walk goes on from the last child left
    // below the current position.
    for (int i = parent.childCount() - 1; i >= 0; i = std::min(i - 1, parent.childCount() - 1)) {
        // If destroying child 4 of five also removes two siblings, two remain and the next index
        // is min(3, 1) = 1. The index drops by at least one each round, so the loop ends.
        if (engine::GameObject* child = parent.GetChild(i))
            engine::Object::DestroyImmediate(*child);
    }
}

engine::GameObject* SceneObjectExtensions::InstantiateFromResources(std::string_view path) {
    return engine::Resources::Current().Instantiate(path);
}

engine::GameObject& SceneObjectExtensions::InstantiateFromResources(
    std::string_view path, const engine::Vector3& position, const engine::Quaternion& rotation) {
    // The pointer overload reports a missing template as nullptr; this one returns a reference, so
    // it has to throw instead.
    engine::GameObject* object = engine::Resources::Current().Instantiate(path, position, rotation);
    if (object == nullptr) {
        throw std::invalid_argument("No object template is stored under the resource path \"" +
                                    std::string(path) + "\"");
    }
    return *object;
}

}  // namespace delve
