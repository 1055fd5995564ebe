#pragma once
// Every component of a kind in the loaded scenes, found by one walk of the whole scene and kept
// until the scene's structure changes: a caller asking every few frames (the jelly a villain
// freezes companions in) walks thousands of objects only after something was added, removed or
// moved. Hidden ones are kept too, so that showing or hiding an object needs no new walk; the
// caller skips what is not active in the hierarchy, as Engine::FindObjectsOfType does.

#include <cstdint>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"

namespace delve::app::player {

template <class T>
class SceneComponents {
public:
    // The components, hidden ones included, in the order of Engine::FindObjectsOfType.
    [[nodiscard]] const std::vector<engine::Ref<T>>& All(const engine::Engine& engine) {
        // A component added, removed or moved, or an object destroyed, raises the structure's
        // number; a top-level object moved to the kept-across-loads scene changes only the list
        // of top-level objects (and with it the order of what lies below them).
        m_scratch.clear();
        engine.AppendLoadedRoots(m_scratch);
        if (m_engine == &engine && m_structure == engine::GameObject::structureVersion() &&
            m_roots == m_scratch) {
            return m_all;
        }
        m_engine = &engine;
        m_structure = engine::GameObject::structureVersion();
        m_roots.swap(m_scratch);
        m_all.clear();
        for (T* component : engine.FindObjectsOfType<T>(true)) m_all.emplace_back(*component);
        return m_all;
    }

private:
    const engine::Engine* m_engine = nullptr;
    std::uint64_t m_structure = 0;
    std::vector<engine::GameObject*> m_roots;
    std::vector<engine::GameObject*> m_scratch;
    std::vector<engine::Ref<T>> m_all;
};

}  // namespace delve::app::player
