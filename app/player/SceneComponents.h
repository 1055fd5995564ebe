#pragma once
// Every component of a kind in the loaded scenes, kept for each top-level object's tree until
// that tree's number changes: a caller asking every few frames (the jelly a villain freezes
// companions in) walks only the trees where something was added, removed or moved since, not
// the thousands of objects of the whole scene. Hidden ones are kept too, so that showing or
// hiding an object needs no new walk; the caller skips what is not active in the hierarchy, as
// Engine::FindObjectsOfType does.

#include <cstdint>
#include <utility>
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
        m_roots.clear();
        engine.AppendLoadedRoots(m_roots);
        bool changed = m_engine != &engine || m_roots.size() != m_trees.size();
        m_engine = &engine;
        m_fresh.clear();
        for (std::size_t i = 0; i < m_roots.size(); ++i) {
            engine::GameObject* root = m_roots[i];
            // A tree keeps its number while nothing below its top is added, removed or moved; a
            // top-level object moved to the kept-across-loads scene only changes its place.
            Tree* kept = nullptr;
            if (i < m_trees.size() && m_trees[i].root == root &&
                m_trees[i].version == root->subtreeVersion()) {
                kept = &m_trees[i];
            }
            for (Tree& tree : m_trees) {
                if (kept != nullptr) break;
                if (tree.root == root && tree.version == root->subtreeVersion()) {
                    kept = &tree;
                    break;
                }
            }
            if (kept != nullptr) {
                changed = changed || kept != &m_trees[i];
                m_fresh.push_back(std::move(*kept));
                kept->root = nullptr;
                continue;
            }
            changed = true;
            Tree tree{root, root->subtreeVersion(), {}};
            for (T* component : root->template GetComponentsInChildren<T>(true)) {
                tree.components.emplace_back(*component);
            }
            m_fresh.push_back(std::move(tree));
        }
        m_trees.swap(m_fresh);
        if (changed) {
            m_all.clear();
            for (const Tree& tree : m_trees) {
                m_all.insert(m_all.end(), tree.components.begin(), tree.components.end());
            }
        }
        return m_all;
    }

private:
    // One top-level object's tree (a raw pointer only compared: the object, once destroyed, is
    // no longer among the top-level objects), its number and its components.
    struct Tree {
        const engine::GameObject* root;
        std::uint64_t version;
        std::vector<engine::Ref<T>> components;
    };
    const engine::Engine* m_engine = nullptr;
    std::vector<engine::GameObject*> m_roots;
    std::vector<Tree> m_trees;
    std::vector<Tree> m_fresh;
    std::vector<engine::Ref<T>> m_all;
};

}  // namespace delve::app::player
