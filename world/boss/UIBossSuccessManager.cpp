/*
 * Swaps the panel under this object for the one that fits the hero index.
 */
#include "world/boss/UIBossSuccessManager.h"

#include "core/helpers/SceneObjectExtensions.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Resources.h"
#include "platform/io/Log.h"

namespace delve {

void UIBossSuccessManager::ShowReward(int heroIndex) {
    // One panel at a time: a panel left from an earlier kill goes first.
    SceneObjectExtensions::DestroyChildrenImmediate(gameObject());
    engine::Resources& resources = engine::Resources::Current();
    engine::GameObject* panel = nullptr;
    // Hero 0 is a valid companion, so only negative indices select the plain reward panel.
    if (heroIndex < 0) {
        panel = resources.Instantiate(m_rewardPanel, &gameObject());
    } else {
        panel = resources.Instantiate(m_companionPanel, &gameObject(),
                                      engine::Parameters{{"HeroIndex", heroIndex}});
    }
    // Nothing is returned to the caller, so this log entry is the only sign that no panel opened.
    if (panel == nullptr) io::Log::Error("The boss reward screen has no panel to show");
}

}  // namespace delve
