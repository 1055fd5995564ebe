#pragma once
// The main scene's pools of scene objects, keyed by object template or by resource path (the two
// kinds of key have separate pools, also when a path holds the same template). A request returns
// the first member, in creation order, whose own active flag is off, or makes a new one; the
// member comes back active and the caller places it. A user gives a member back by deactivating
// it. Pools only grow: blocks, debris, projectiles and texts are reused, not made and destroyed.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/lifetimes/Singleton.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Prefab.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

class EntityPoolManager : public Singleton<EntityPoolManager> {
public:
    EntityPoolManager() = default;

    // A member made from the template (a copy placed as the template is, without a parent).
    engine::GameObject& GetOrCreateObject(const engine::Prefab& objectTemplate);
    // A member made from the template stored under the path. A path that holds no template raises
    // std::invalid_argument and adds nothing.
    engine::GameObject& GetOrCreateObject(std::string_view resourcePath);

    // Members made so far for a key (also the ones destroyed by mistake since).
    [[nodiscard]] std::size_t PoolSize(const engine::Prefab& objectTemplate) const;
    [[nodiscard]] std::size_t PoolSize(std::string_view resourcePath) const;

private:
    using Pool = std::vector<engine::Ref<engine::GameObject>>;
    // The first free member: alive, with its own active flag off. A member destroyed by other code
    // is skipped (it cannot be reused) and stays counted.
    static engine::GameObject* FindFree(const Pool& pool);
    static engine::GameObject& Activate(engine::GameObject& member);
    // The index of the key's pool, made empty on first use.
    template <class Key, class Lookup>
    static std::size_t PoolIndex(std::vector<std::pair<Key, Pool>>& pools, const Lookup& key) {
        for (std::size_t i = 0; i < pools.size(); ++i) {
            if (pools[i].first == key) return i;
        }
        pools.emplace_back(Key(key), Pool{});
        return pools.size() - 1;
    }

    std::vector<std::pair<engine::Prefab, Pool>> m_templatePools;
    std::vector<std::pair<std::string, Pool>> m_pathPools;
};

}  // namespace delve
