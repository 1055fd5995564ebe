/*
 * Shows the popup through the cached host, then starts the evolution animation of the creature
 * view found at or below the popup's first child.
 */
#include "screens/info/UICompanionEvolveManager.h"

#include "platform/engine/animation/SkeletonAnimation.h"
#include "world/creatures/CreatureUIController.h"

namespace delve {

void UICompanionEvolveManager::ShowInfo(int heroIndex) {
    engine::GameObject* popup = Show(heroIndex, PropertyParameters{{"HeroIndex", heroIndex}});
    // A hidden or disabled host still gets its popup, but no animation.
    if (popup == nullptr || !isActiveAndEnabled()) return;
    StartRoutine(PlayEvolution(engine::Ref<engine::GameObject>(popup)));
}

engine::Routine UICompanionEvolveManager::PlayEvolution(engine::Ref<engine::GameObject> popup) {
    co_await engine::WaitForFrames(1);
    // The popup may be destroyed during the wait, so the reference is tested before use.
    if (!popup || popup->childCount() == 0) co_return;
    engine::GameObject* first = popup->GetChild(0);
    CreatureUIController* view = first->GetComponent<CreatureUIController>();
    if (view == nullptr) view = first->GetComponentInChildren<CreatureUIController>(true);
    if (view != nullptr && view->isActiveAndEnabled()) view->StartRoutine(view->EvolutionAnimations());
}

}  // namespace delve
