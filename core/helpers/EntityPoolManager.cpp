/*
 * Hands out pooled scene objects, reusing an inactive member before making a new one. Both kinds
 * of request take the same path: find the key's pool, look for a free member, else instantiate
 * one, add it to the pool and activate it. The active flag is the only mark of use, so a member
 * stays taken until someone deactivates it.
 */
#include "core/helpers/EntityPoolManager.h"

#include <stdexcept>

#include "core/helpers/SceneObjectExtensions.h"
#include "platform/engine/scene/Resources.h"

namespace delve {

engine::GameObject* EntityPoolManager::FindFree(const Pool& pool) {
    for (const auto& member : pool) {
        engine::GameObject* object = member.Get();
        // The member's own flag decides, so one that is hidden only by an inactive parent is still
        // in use.
        if (object != nullptr && !object->activeSelf()) return object;
    }
    return nullptr;
}

engine::GameObject& EntityPoolManager::Activate(engine::GameObject& member) {
    member.SetActive(true);
    return member;
}

engine::GameObject& EntityPoolManager::GetOrCreateObject(const engine::Prefab& objectTemplate) {
    if (!objectTemplate.valid())
        throw std::invalid_argument("EntityPoolManager: no object template given");
    const std::size_t index = PoolIndex(m_templatePools, objectTemplate);
    if (engine::GameObject* free = FindFree(m_templatePools[index].second)) return Activate(*free);
    engine::GameObject* made = engine::Resources::Current().Instantiate(objectTemplate);
    if (made == nullptr) {
        throw std::invalid_argument("EntityPoolManager: the template \"" + objectTemplate.name() +
                                    "\" could not be instantiated");
    }
    // By index: the new member's hooks may have asked for other pools meanwhile.
    m_templatePools[index].second.emplace_back(*made);
    // New members are activated too, so a template stored inactive still gives an active object.
    return Activate(*made);
}

engine::GameObject& EntityPoolManager::GetOrCreateObject(std::string_view resourcePath) {
    const std::size_t index = PoolIndex(m_pathPools, resourcePath);
    if (engine::GameObject* free = FindFree(m_pathPools[index].second)) return Activate(*free);
    engine::GameObject* made = SceneObjectExtensions::InstantiateFromResources(resourcePath);
    // The check comes before the member is added, so a failed path leaves an empty pool and
    // PoolSize still gives 0.
    if (made == nullptr) {
        throw std::invalid_argument(
            "EntityPoolManager: no object template is stored under the resource path \"" +
            std::string(resourcePath) + "\"");
    }
    m_pathPools[index].second.emplace_back(*made);
    return Activate(*made);
}

// Searches without PoolIndex, so asking about an unknown key creates no pool.
std::size_t EntityPoolManager::PoolSize(const engine::Prefab& objectTemplate) const {
    for (const auto& [key, members] : m_templatePools) {
        if (key == objectTemplate) return members.size();
    }
    return 0;
}

std::size_t EntityPoolManager::PoolSize(std::string_view resourcePath) const {
    for (const auto& [key, members] : m_pathPools) {
        if (key == resourcePath) return members.size();
    }
    return 0;
}

}  // namespace delve
