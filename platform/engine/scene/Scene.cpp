#include "platform/engine/scene/Scene.h"

#include "platform/engine/scene/GameObject.h"

namespace delve::engine {

Scene::Scene(std::string name) : m_name(std::move(name)) {}

// Objects still here are deleted without their hooks; the engine destroys them properly first.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootObjects() const {
    std::vector<GameObject*> out;
    AppendRootObjects(out);
    return out;
}

void Scene::AppendRootObjects(std::vector<GameObject*>& out) const {
    out.reserve(out.size() + m_roots.size());
    for (const auto& r : m_roots) out.push_back(r.get());
}

}  // namespace delve::engine
