/*
 * Builds the scene's goal runners and condenses them into two flags: something has newly unlocked,
 * and something can be claimed. The constructor fills the list, PostInit then starts watching for
 * unlocks, and opening the goal list resets the first flag. The claim runner walks the goal lists
 * once, so a goal has to be in its list before that runner is made to count for the second flag.
 */
#include "economy/goals/PlayerGoalCollectionRunner.h"

#include "core/binding/PropertyClassRegistry.h"
#include "core/binding/PropertyManager.h"
#include "economy/goals/TutorialGoalCollectionRunner.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"

namespace delve {

DELVE_PROPERTY_CLASS(PlayerGoalCollectionRunner, NewGoalAvailable);
DELVE_PROPERTY_CLASS(PlayerGoalClaimRunner, ClaimAvailable);

PlayerGoalCollectionRunner::PlayerGoalCollectionRunner() {
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
    SetupPlayerGoals();
}

// Searches by id, so a second row with the same id finds the first runner and adds none. The
// runners are held by pointer, so returned addresses stay valid while the list grows.
PlayerGoalRunner* PlayerGoalCollectionRunner::GetOrCreatePlayerGoalRunner(std::string_view id) {
    for (const auto& runner : PlayerGoalRunners) {
        if (runner->GoalConfig.ID == id) return runner.get();
    }
    const auto& rows = Economies::Instance().PlayerGoals();
    if (!rows) return nullptr;
    for (const PlayerGoalConfig& row : *rows) {
        if (row.ID == id) {
            PlayerGoalRunners.push_back(std::make_unique<PlayerGoalRunner>(row));
            return PlayerGoalRunners.back().get();
        }
    }
    return nullptr;
}

void PlayerGoalCollectionRunner::SetupPlayerGoals() {
    const auto& rows = Economies::Instance().PlayerGoals();
    if (!rows) return;
    for (const PlayerGoalConfig& row : *rows) GetOrCreatePlayerGoalRunner(row.ID);
}

void PlayerGoalCollectionRunner::PostInit() {
    NewGoalAvailable.Value(false);
    for (const auto& runner : PlayerGoalRunners) {
        // Pairwise needs two values, so a goal already unlocked at this point raises nothing; a
        // later step from false to true does. Runners added after this call are not watched.
        m_subscriptions.Add(runner->Unlocked.AsObservable().Pairwise().Subscribe(
            [this](const rx::Pair<bool>& change) {
                if (!change.Previous && change.Current) NewGoalAvailable.Value(true);
            }));
    }
}

void PlayerGoalCollectionRunner::SeeAllPlayerGoals() {
    NewGoalAvailable.Value(false);
    auto& seen = PlayerData::Instance().PlayerGoalsSeen;
    // Rebuilt from scratch, so ids without a runner drop out. Goals that are still locked are
    // included.
    seen.Clear();
    for (const auto& runner : PlayerGoalRunners) seen.Add(runner->GoalConfig.ID);
}

PlayerGoalClaimRunner::PlayerGoalClaimRunner() {
    if (PropertyManager* properties = PropertyManager::Instance()) {
        properties->AddRootContext(*this);
    }
    std::vector<rx::Observable<bool>> flags;
    if (PlayerGoalCollectionRunner* goals = PlayerGoalCollectionRunner::Instance()) {
        for (const auto& runner : goals->PlayerGoalRunners) {
            flags.push_back(runner->ClaimAvailable.AsObservable());
        }
    }
    if (TutorialGoalCollectionRunner* tutorial = TutorialGoalCollectionRunner::Instance()) {
        for (const auto& runner : tutorial->TutorialGoalRunners) {
            flags.push_back(runner->ClaimAvailable.AsObservable());
        }
    }
    // Starts as false, which also covers a scene without any goals.
    ClaimAvailable = rx::CombineLatest(std::move(flags))
                         .Select([](const std::vector<bool>& each) {
                             for (const bool flag : each) {
                                 if (flag) return true;
                             }
                             return false;
                         })
                         .ToReadOnlyReactiveProperty(false);
    m_subscriptions.Add(ClaimAvailable.AsDisposable());
}

}  // namespace delve
