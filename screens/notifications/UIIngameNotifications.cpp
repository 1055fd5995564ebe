/*
 * Makes notices through one shared step, Notice, which checks for the template, trims the oldest
 * children and instantiates under the container. The public methods choose the template path and
 * the parameters, and some first decide whether to show anything. Only the mini milestone
 * remembers the notice it made, to avoid repeating it for the same hero.
 */
#include "screens/notifications/UIIngameNotifications.h"

#include "core/binding/PropertyManager.h"
#include "core/binding/PropertyParameters.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/perks/PerkUnlockedInfo.h"
#include "platform/engine/scene/Resources.h"
#include "screens/profiles/PerkBonus.h"

namespace delve {

engine::GameObject* UIIngameNotifications::Notice(const char* path,
                                                  const PropertyParameters& parameters) {
    PropertyManager* binding = PropertyManager::Instance();
    // Checking before trimming means a notice that can't be made removes none of those shown. The
    // trimming destroys at once because its loop waits for the child count to drop: with 3 shown,
    // one goes and the new one makes 3 again.
    if (binding == nullptr || !engine::Resources::Current().HasTemplate(path)) return nullptr;
    // The oldest notices make room for the new one.
    while (gameObject().childCount() >= kMaxShown)
        engine::Object::DestroyImmediate(*gameObject().GetChild(0));
    return &binding->InstantiateFromResourcesSetParent(path, engine::Vector3(), engine::Quaternion(),
                                                       &parameters, transform());
}

void UIIngameNotifications::InstantiatePlayerGoalNotification(PlayerGoalRunner& runner) {
    Notice(kGoalCompletedPath, PropertyParameters{{"PlayerGoalRunner", &runner}});
}

void UIIngameNotifications::InstantiateMiniMilestoneNotification(const HeroRunner& hero) {
    // Another hero's milestone gets its own notice even while this one is still active.
    if (CurrentHeroIndex == hero.HeroIndex && CurrentNotification &&
        CurrentNotification->activeSelf())
        return;
    CurrentHeroIndex = hero.HeroIndex;
    // If no notice was made the reference is empty, so the same hero's next call tries again.
    CurrentNotification = Notice(kMiniMilestonePath, PropertyParameters{{"HeroIndex", hero.HeroIndex}});
}

void UIIngameNotifications::InstantiatePerkNotification(const PerkUnlockedInfo& info) {
    const BonusMultConfig* bonus = PerkBonus::Of(info.HeroIndex, info.PerkIndex);
    if (bonus == nullptr || bonus->BonusType == BonusTypeEnum::None) return;
    Notice(kPerkPath,
           PropertyParameters{{"HeroIndex", info.HeroIndex}, {"PerkIndex", info.PerkIndex}});
}

void UIIngameNotifications::InstantiateGenericNotification(const std::string& text) {
    Notice(kGenericPath, PropertyParameters{{"StringValue", text}});
}

}  // namespace delve
