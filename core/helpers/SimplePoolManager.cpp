/*
 * Hands out inactive children of the pool's own object and makes new ones from the template on
 * demand. The active flag is the only record of use: activating a copy takes it, deactivating it
 * gives it back.
 */
#include "core/helpers/SimplePoolManager.h"

#include <utility>

#include "platform/engine/scene/Resources.h"
#include "platform/io/Log.h"

namespace delve {

SimplePoolManager::SimplePoolManager(engine::Prefab objectTemplate, int initialSize,
                                     bool allowGrowth)
    : m_template(std::move(objectTemplate)),
      m_initialSize(initialSize),
      m_allowGrowth(allowGrowth) {}

void SimplePoolManager::Start() {
    for (int i = 0; i < m_initialSize; ++i) {
        // Stops at the first failure, so a missing template is logged once here, not m_initialSize
        // times.
        if (MakeCopy() == nullptr) break;
    }
}

engine::GameObject* SimplePoolManager::MakeCopy() {
    if (!m_template.valid()) {
        io::Log::Warning("SimplePoolManager on \"" + gameObject().name() + "\" has no template");
        return nullptr;
    }
    // Under the pool's object with the template's local placement.
    engine::GameObject* copy = engine::Resources::Current().Instantiate(m_template, &gameObject());
    if (copy != nullptr) copy->SetActive(false);
    return copy;
}

engine::GameObject* SimplePoolManager::GetPooledObject() {
    engine::GameObject& pool = gameObject();
    // Until the caller activates the returned child, another request finds the same one again.
    for (int i = 0; i < pool.childCount(); ++i) {
        engine::GameObject* child = pool.GetChild(i);
        if (child != nullptr && !child->activeSelf()) return child;
    }
    return m_allowGrowth ? MakeCopy() : nullptr;
}

}  // namespace delve
