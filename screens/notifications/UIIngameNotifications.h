#pragma once
// The container of the main view's short notices: a goal completed, a hero's mini milestone, a
// perk reached again, a generic text. Each call makes its notice at once, under the container,
// from the template at its path; the notices stay until their templates remove them. A burst
// (many goals completed in one frame) is shown in order, and the container never holds more
// than kMaxShown notices: the oldest goes first.

#include <string>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"

namespace delve {

class HeroRunner;
class PerkUnlockedInfo;
class PlayerGoalRunner;
class PropertyParameters;

class UIIngameNotifications : public engine::Behaviour {
public:
    static constexpr int kMaxShown = 3;
    static constexpr const char* kGoalCompletedPath = "UI/Notifications/GoalCompletedNotification";
    static constexpr const char* kMiniMilestonePath = "UI/Notifications/MiniMilestoneNotification";
    static constexpr const char* kPerkPath = "UI/Notifications/PerkNotification";
    static constexpr const char* kGenericPath = "UI/Notifications/GenericNotification";

    UIIngameNotifications() = default;
    UIIngameNotifications(const UIIngameNotifications& other) : engine::Behaviour(other) {}

    // The hero of the last mini-milestone notice, and that notice.
    int CurrentHeroIndex = -1;
    engine::Ref<engine::GameObject> CurrentNotification;

    void InstantiatePlayerGoalNotification(PlayerGoalRunner& runner);
    // Nothing while this hero's notice is still there and active.
    void InstantiateMiniMilestoneNotification(const HeroRunner& hero);
    // Nothing for a perk without a bonus kind.
    void InstantiatePerkNotification(const PerkUnlockedInfo& info);
    void InstantiateGenericNotification(const std::string& text);

private:
    engine::GameObject* Notice(const char* path, const PropertyParameters& parameters);
};

}  // namespace delve
