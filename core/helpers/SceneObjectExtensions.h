#pragma once
// Helpers over the scene graph: the children of an object as a sequence read while it is walked,
// the path of names from the top of the hierarchy, destroying children at once, and making
// objects from templates stored under resource paths.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/Transform.h"

namespace delve {

class SceneObjectExtensions {
public:
    // The direct children of an object in child order, read one by one as the walk goes on: a
    // child added during the walk behind the current position is seen, and the walk ends at the
    // first index past the last child (or once the parent is gone).
    class ChildSequence {
    public:
        class Iterator {
        public:
            using iterator_category = std::input_iterator_tag;
            using value_type = engine::GameObject*;
            using difference_type = std::ptrdiff_t;
            using pointer = engine::GameObject* const*;
            using reference = engine::GameObject*;

            Iterator() = default;
            Iterator(engine::Ref<engine::GameObject> parent, int index)
                : m_parent(std::move(parent)), m_index(index) {}
            engine::GameObject* operator*() const {
                return m_parent ? m_parent->GetChild(m_index) : nullptr;
            }
            Iterator& operator++() {
                ++m_index;
                return *this;
            }
            void operator++(int) { ++m_index; }
            friend bool operator==(const Iterator& it, std::default_sentinel_t) {
                return it.AtEnd();
            }

        private:
            [[nodiscard]] bool AtEnd() const {
                return !m_parent || m_index >= m_parent->childCount();
            }
            engine::Ref<engine::GameObject> m_parent;
            int m_index = 0;
        };

        explicit ChildSequence(engine::GameObject& parent) : m_parent(parent) {}
        [[nodiscard]] Iterator begin() const { return Iterator(m_parent, 0); }
        [[nodiscard]] std::default_sentinel_t end() const { return {}; }

    private:
        engine::Ref<engine::GameObject> m_parent;
    };

    SceneObjectExtensions() = delete;

    [[nodiscard]] static ChildSequence Children(engine::GameObject& object) {
        return ChildSequence(object);
    }

    // The names from the top of the hierarchy down to the object, each followed by "/".
    [[nodiscard]] static std::string GetPath(const engine::GameObject& object);

    // Activates or deactivates every target still alive.
    static void SetActiveAll(const std::vector<engine::Ref<engine::GameObject>>& targets,
                             bool active);

    // Destroys every child at once, from the last child to the first.
    static void DestroyChildrenImmediate(engine::Transform& transform);
    static void DestroyChildrenImmediate(engine::GameObject& object) {
        DestroyChildrenImmediate(object.transform());
    }

    // Destroys at once, from the last child to the first, the children that carry a C; the others
    // stay.
    template <class C>
    static void DestroyChildrenWithImmediate(engine::Transform& transform);

    // A new instance of the template stored under path, placed as the template is; nullptr when
    // the path holds no template.
    static engine::GameObject* InstantiateFromResources(std::string_view path);
    // The same at a world position and rotation; a path without a template raises
    // std::invalid_argument.
    static engine::GameObject& InstantiateFromResources(std::string_view path,
                                                        const engine::Vector3& position,
                                                        const engine::Quaternion& rotation);
};

template <class C>
void SceneObjectExtensions::DestroyChildrenWithImmediate(engine::Transform& transform) {
    engine::GameObject& parent = transform.gameObject();
    for (int i = parent.childCount() - 1; i >= 0; i = std::min(i - 1, parent.childCount() - 1)) {
        engine::GameObject* child = parent.GetChild(i);
        if (child != nullptr && child->GetComponent<C>() != nullptr)
            engine::Object::DestroyImmediate(*child);
    }
}

}  // namespace delve
