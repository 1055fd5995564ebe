/*
 * Supplies the star and progress streams of the different goal kinds. Two kinds publish fixed
 * values, the triggered kind relays the saved record, and the counted kind derives its streams
 * from a counter, the claimed stars and the thresholds. The record is shared, so a claim written
 * to it elsewhere moves the target here on to the next star.
 */
#include "economy/goals/PlayerGoalAction.h"

#include <algorithm>

#include "economy/goals/PlayerGoalStars.h"

namespace delve {

PlayerGoalActionNever::PlayerGoalActionNever() {
    CompletedStars = rx::Observable<int>::Never();
    ClaimedStars = rx::Observable<int>::Never();
    Progress = m_progress.AsObservable();
    ProgressCurrent = m_zero.AsObservable();
    ProgressMax = m_zero.AsObservable();
}

PlayerGoalActionSkip::PlayerGoalActionSkip() {
    CompletedStars = rx::Observable<int>::Return(5);
    ClaimedStars = rx::Observable<int>::Return(5);
    Progress = m_progress.AsObservable();
    ProgressCurrent = m_one.AsObservable();
    ProgressMax = m_one.AsObservable();
}

PlayerGoalActionTriggered::PlayerGoalActionTriggered(std::shared_ptr<PlayerGoalState> state,
                                                     std::vector<BigDouble> thresholds)
    : m_state(std::move(state)) {
    CompletedStars = m_state->CompletedStars.AsObservable();
    ClaimedStars = m_state->ClaimedStars.AsObservable();
    Progress = m_progress.AsObservable();
    ProgressCurrent = m_current.AsObservable();
    // The target follows the claimed stars, so completing a star leaves ProgressMax alone until
    // that star is claimed.
    ProgressMax = m_state->ClaimedStars.AsObservable().Select(
        [thresholds = std::move(thresholds)](int claimed) {
            return PlayerGoalStars::GetReq(claimed, thresholds);
        });
}

// Each call adds one star to the saved record, so two calls complete two. Progress and current
// value stay full afterwards, as nothing here lowers them again.
void PlayerGoalActionTriggered::Complete() {
    m_state->CompletedStars.Value(m_state->CompletedStars.Value() + 1);
    m_progress.Value(1.0f);
    m_current.Value(BigDouble(1.0));
}

PlayerGoalActionBigDouble::PlayerGoalActionBigDouble(rx::Observable<BigDouble> counter,
                                                     std::shared_ptr<PlayerGoalState> state,
                                                     std::vector<BigDouble> thresholds)
    : m_state(std::move(state)) {
    const auto claimed = m_state->ClaimedStars.AsObservable();
    // Held as one property so that the streams below share a single subscription to the counter.
    m_counter = counter.ToReadOnlyReactiveProperty();
    m_counter.AddTo(m_disposable);
    const auto reached = m_counter.AsObservable()
                             .Select([thresholds](const BigDouble& value) {
                                 return PlayerGoalStars::GetStarLevel(value, thresholds);
                             })
                             .DistinctUntilChanged();
    // Caps the stars at one beyond the claimed ones: with 1 claimed and a counter good for 3, this
    // gives 2, and claiming that star raises it to 3. Stars are thus claimed one at a time, in
    // order.
    m_completed = rx::CombineLatest(reached, claimed, [](int stars, int claimedStars) {
                      return std::min(stars, claimedStars + 1);
                  }).ToReadOnlyReactiveProperty();
    m_completed.AddTo(m_disposable);
    m_progress =
        rx::CombineLatest(m_counter.AsObservable(), claimed,
                          [thresholds](const BigDouble& value, int claimedStars) {
                              return PlayerGoalStars::GetProgress(value, claimedStars, thresholds);
                          })
            .ToReadOnlyReactiveProperty();
    m_progress.AddTo(m_disposable);
    m_max = claimed
                .Select([thresholds](int claimedStars) {
                    return PlayerGoalStars::GetReq(claimedStars, thresholds);
                })
                .ToReadOnlyReactiveProperty();
    m_max.AddTo(m_disposable);
    // Combines m_max, so it has to come after it. The value is cut at the target: a counter of 250
    // against a target of 100 gives 100.
    m_current = rx::CombineLatest(m_counter.AsObservable(), m_max.AsObservable(),
                                  [](const BigDouble& value, const BigDouble& max) {
                                      return BigDouble::Min(value, max);
                                  })
                    .ToReadOnlyReactiveProperty();
    m_current.AddTo(m_disposable);

    CompletedStars = m_completed.AsObservable();
    ClaimedStars = claimed;
    Progress = m_progress.AsObservable();
    ProgressCurrent = m_current.AsObservable();
    ProgressMax = m_max.AsObservable();
}

}  // namespace delve
