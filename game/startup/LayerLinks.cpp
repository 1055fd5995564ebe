/*
 * Fills in the callbacks through which lower layers reach the clock, the player record and the
 * screens without depending on them directly. Each screen callback looks up its target through the
 * main registry at the moment it is called, because that registry is released with the main scene
 * while the callbacks stay installed. When the target is absent, the call is dropped and not
 * queued.
 */
#include "game/startup/LayerLinks.h"

#include "core/clock/TickerService.h"
#include "core/localisation/LocalizationService.h"
#include "core/registries/BindingManager.h"
#include "core/ui/components/EnableObjectsRunner.h"
#include "economy/common/ScreenCalls.h"
#include "economy/goals/PlayerGoalRunner.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/perks/PerkUnlockedInfo.h"
#include "screens/info/UICompanionEvolveManager.h"
#include "screens/info/UIPerkInfoManager.h"
#include "screens/notifications/UIIngameNotifications.h"
#include "state/record/PlayerData.h"
#include "state/time/ServerTimeService.h"
#include "world/feedback/FeedbackSwitches.h"

namespace delve {
namespace {

// The notice container of the bound main scene, or nullptr.
UIIngameNotifications* Notices() {
    // Two things can be missing: the registry itself, or the container it refers to. Callers must
    // test the result each time and not keep it.
    BindingManager* registry = BindingManager::Instance();
    return registry != nullptr ? registry->IngameNotifications.Get() : nullptr;
}

}  // namespace

void LayerLinks::Connect() {
    TickerService::SetDefaultTimeSource(&ServerTimeService::NowTicks);
    // Passes the address of the record's own field, so the language is shared with the player
    // record and not kept as a separate copy.
    LocalizationService::Instance().SetLanguageStore(&PlayerData::Instance().Language);
    // The screens the rules call into.
    ScreenCalls::GoalCompleted = [](PlayerGoalRunner& goal) {
        if (UIIngameNotifications* notices = Notices())
            notices->InstantiatePlayerGoalNotification(goal);
    };
    ScreenCalls::MiniMilestone = [](const HeroRunner& hero) {
        if (UIIngameNotifications* notices = Notices())
            notices->InstantiateMiniMilestoneNotification(hero);
    };
    ScreenCalls::PerkReachedAgain = [](const PerkUnlockedInfo& info) {
        if (UIIngameNotifications* notices = Notices()) notices->InstantiatePerkNotification(info);
    };
    ScreenCalls::CompanionEvolved = [](int hero) {
        // Same lookup as for the notices, with both the registry and the screen allowed to be
        // absent.
        BindingManager* registry = BindingManager::Instance();
        if (registry == nullptr) return;
        if (UICompanionEvolveManager* evolve = registry->CompanionEvolveManager.Get())
            evolve->ShowInfo(hero);
    };
    ScreenCalls::PerkInfo = [](int hero, int perk) {
        BindingManager* registry = BindingManager::Instance();
        if (registry == nullptr) return;
        if (UIPerkInfoManager* info = registry->PerkInfoManager.Get()) info->ShowInfo(hero, perk);
    };
    // Block feedback stops behind panels that hide the game view.
    FeedbackSwitches::SetGameView([] {
        const EnableObjectsRunner* flags = EnableObjectsRunner::Instance();
        // Without the flags runner the view counts as visible, so feedback is held back only when
        // a runner exists and its flag is off.
        return flags == nullptr || flags->GameView.Value();
    });
}

}  // namespace delve
