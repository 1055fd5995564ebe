/*
 * Joins a goal's table row, saved record and measure into the values its card shows, and pays out
 * its stars. Completed stars flow from the measure into the record, and whether a star can be
 * claimed is derived from the record and the unlock state. Claim raises the claimed count in the
 * record, which moves the reward and the claim flag on to the next star. The subscriptions are
 * gathered in one disposable that ends with the runner.
 */
#include "economy/goals/PlayerGoalRunner.h"

#include "economy/common/ScreenCalls.h"

#include <algorithm>

#include "core/binding/PropertyClassRegistry.h"
#include "core/localisation/LocalizationService.h"
#include "core/numbers/BigString.h"
#include "core/registries/BindingManager.h"
#include "economy/goals/PlayerGoalActionFactory.h"
#include "economy/goals/PlayerGoalStateFactory.h"
#include "economy/heroes/HeroRunner.h"
#include "economy/heroes/HeroTeamRunner.h"
#include "economy/wallet/FundRunner.h"
#include "platform/io/Log.h"
#include "services/analytics/GameAnalytics.h"
#include "state/record/PlayerData.h"
#include "state/tables/Economies.h"
#include "world/flyins/SlerpTarget.h"

namespace delve {

namespace {

// The gems of the claim made when `claimed` stars are already claimed: the reward row at that
// position, the last row past the end; 0 without rows.
int GemsForClaim(int claimed) {
    const auto& rows = Economies::Instance().PlayerGoalRewards();
    if (!rows || rows->empty()) return 0;
    // With four rows, the claim made after 6 claimed stars reads row 3, so the last reward repeats
    // for later stars.
    const auto last = static_cast<int>(rows->size()) - 1;
    return (*rows)[static_cast<std::size_t>(std::clamp(claimed, 0, last))].GemReward;
}

// Tutorial goals open by tutorial step, the others by the lifetime level of hero 0. Both
// conditions are streams, so a goal opens as soon as its number is reached. Without that hero, the
// single false is final for this runner.
rx::Observable<bool> UnlockOf(const PlayerGoalConfig& row) {
    if (row.IsTutorialGoal) {
        return PlayerData::Instance().TutorialStep.AsObservable().Select(
            [index = row.Index](int step) { return step >= index; });
    }
    HeroTeamRunner* team = HeroTeamRunner::Instance();
    HeroRunner* hero = team != nullptr ? team->GetOrCreateHeroRunner(0) : nullptr;
    if (hero == nullptr) {
        io::Log::Warning("Player goal " + row.ID + ": no main hero, the goal stays locked");
        return rx::Observable<bool>::Return(false);
    }
    return hero->LifetimeLevel.AsObservable().Select(
        [required = row.HeroLevelReq](int level) { return level >= required; });
}

}  // namespace

DELVE_PROPERTY_CLASS(PlayerGoalRunner, GoalName, Unlocked, ClaimAvailable, CompletedStars,
                     ClaimedStars, FullyCompleted, Progress, ProgressText, GemReward);

// The order matters: the record is found by the row's id, the measure is made with the record, and
// the streams below draw on both.
PlayerGoalRunner::PlayerGoalRunner(PlayerGoalConfig row) : GoalConfig(std::move(row)) {
    GoalState = PlayerGoalStateFactory::GetOrCreatePlayerGoalState(GoalConfig.ID);
    GoalAction = PlayerGoalActionFactory::Create(GoalConfig, GoalState);
    GoalName.Value(LocalizationService::Instance()
                       .Text("PlayerGoal.Title." + GoalConfig.ID)
                       .value_or(std::string()));
    ClaimedStars = GoalState->ClaimedStars;

    // A goal without a measure gets a silent stream, so its saved completed count is left as it
    // is.
    const auto completed = GoalAction ? GoalAction->CompletedStars : rx::Observable<int>::Never();
    // For a triggered goal the stream comes from this same record, so the value written is the one
    // it already holds.
    m_disposable.Add(completed.Subscribe(
        [state = GoalState](int stars) { state->CompletedStars.Value(stars); }));

    // Counts as locked until the condition gives its first value.
    Unlocked = UnlockOf(GoalConfig).ToReadOnlyReactiveProperty(false).AddTo(m_disposable);
    // Reads the record and not the measure, so stars saved earlier stay claimable even when the
    // measure brings no value. With 2 completed and 1 claimed, the goal can be claimed once it is
    // unlocked.
    ClaimAvailable =
        rx::CombineLatest(
            GoalState->CompletedStars.AsObservable(), GoalState->ClaimedStars.AsObservable(),
            Unlocked.AsObservable(),
            [](int done, int claimed, bool unlocked) { return done > claimed && unlocked; })
            .ToReadOnlyReactiveProperty(false)
            .AddTo(m_disposable);
    CompletedStars = completed.ToReadOnlyReactiveProperty(0).AddTo(m_disposable);
    // Each later completed star is reported to analytics.
    m_disposable.Add(CompletedStars.Skip(1).Subscribe([id = GoalConfig.ID](int) {
        GameAnalytics::Instance().GoalCompleted.OnNext(GameAnalytics::CompletedGoal{id});
    }));
    // Each new star from now on (not the count saved so far) shows the goal's notice.
    m_disposable.Add(GoalState->CompletedStars.AsObservable().Skip(1).Subscribe(
        [this](int) { ScreenCalls::Call(ScreenCalls::GoalCompleted, *this); }));

    const auto max = GoalAction ? GoalAction->ProgressMax : rx::Observable<BigDouble>::Never();
    // A negative next requirement is what marks the goal as finished; a requirement of 0 does not.
    FullyCompleted = max.Select([](const BigDouble& next) { return next < BigDouble::ZERO; })
                         .ToReadOnlyReactiveProperty(false)
                         .AddTo(m_disposable);
    Progress = (GoalAction ? GoalAction->Progress : rx::Observable<float>::Never())
                   .ToReadOnlyReactiveProperty(0.0f)
                   .AddTo(m_disposable);
    const auto current =
        GoalAction ? GoalAction->ProgressCurrent : rx::Observable<BigDouble>::Never();
    // Stays empty until both the current value and the target have arrived, so a goal without a
    // measure shows no text.
    ProgressText = rx::CombineLatest(current, max,
                                     [](const BigDouble& value, const BigDouble& next) {
                                         return BigString::ToString(value, 2) + "/" +
                                                BigString::ToString(next, 2);
                                     })
                       .ToReadOnlyReactiveProperty(std::string())
                       .AddTo(m_disposable);
    // Uses the same lookup as Claim, so the card shows what the next claim pays and moves on with
    // each claimed star.
    GemReward = GoalState->ClaimedStars.AsObservable()
                    .Select([](int claimed) { return GemsForClaim(claimed); })
                    .ToReadOnlyReactiveProperty(0)
                    .AddTo(m_disposable);
}

PlayerGoalRunner::~PlayerGoalRunner() {
    // Ended before the members go, because the notice subscription holds a bare pointer to this
    // runner.
    m_disposable.Dispose();
}

// Looks for the id in the tables as they are now, in the one the goal belongs to, because the
// runner keeps working from the row it was given when it was made.
bool PlayerGoalRunner::RowStillExists() const {
    const auto& economies = Economies::Instance();
    const auto& rows =
        GoalConfig.IsTutorialGoal ? economies.TutorialGoals() : economies.PlayerGoals();
    if (!rows) return false;
    return std::any_of(rows->begin(), rows->end(),
                       [this](const PlayerGoalConfig& row) { return row.ID == GoalConfig.ID; });
}

// Claims one star per call. The checks all come before the first change, so a refused claim leaves
// the record and the wallet as they were.
void PlayerGoalRunner::Claim(const engine::Vector3& spawnPoint) {
    if (!ClaimAvailable.Value()) return;
    // Checked again on the record itself: the derived flag could lag behind a change made by
    // a subscriber of this very claim.
    const int claimed = GoalState->ClaimedStars.Value();
    if (GoalState->CompletedStars.Value() <= claimed) return;
    if (!RowStillExists()) {
        io::Log::Warning("Player goal " + GoalConfig.ID + ": the tables no longer hold it");
        return;
    }
    FundRunner* wallet = FundRunner::Instance();
    if (wallet == nullptr) {
        io::Log::Warning("Player goal " + GoalConfig.ID + ": no wallet, nothing claimed");
        return;
    }
    // Read before the count rises, because the reward belongs to the old count: with 2 stars
    // claimed and enough rows, row 2 pays and the count becomes 3.
    const int gems = GemsForClaim(claimed);
    // The star counts as claimed before the gems arrive, so that nothing reacting to the
    // payment can claim it a second time.
    GoalState->ClaimedStars.Value(claimed + 1);
    // A gem flies from the card to the gem counter for every gem of the claim.
    if (const BindingManager* registry = BindingManager::Instance()) {
        // Just the visual part: without a counter on screen no gems fly, but they are still paid
        // below.
        if (SlerpTarget* counter = registry->UIGemsTarget.Get()) {
            for (int i = 0; i < gems; ++i) counter->SlerpFromHud(spawnPoint);
        }
    }
    wallet->AddGems(gems, "goalReward", "rewards");
}

}  // namespace delve
