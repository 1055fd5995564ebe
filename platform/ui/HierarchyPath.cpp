/*
 * Climbs the parent links from the object to its root, then joins the names in the opposite order.
 */
#include "platform/ui/HierarchyPath.h"

#include <vector>

#include "platform/engine/scene/GameObject.h"

namespace delve::ui {

std::string HierarchyPath(const engine::GameObject& object) {
    std::vector<const engine::GameObject*> chain;
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) chain.push_back(o);
    std::string path;
    // The chain starts at the object itself, so it is read backwards to put the root first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        path += (*it)->name();
        path += '/';
    }
    return path;
}

}  // namespace delve::ui
