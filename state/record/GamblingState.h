#pragma once
// The gamble in progress: the pot collected so far (one amount per reward kind), the price and
// count of fails, the four capsules' card states, the level reached and the four cards on offer.
// A finished gamble is replaced by a new record.

#include <array>
#include <cstddef>

#include "core/numbers/BigDouble.h"
#include "platform/rx/ReactiveProperty.h"
#include "state/enums/RewardEnum.h"
#include "state/tables/cells/RewardData.h"

namespace delve {

class GamblingState {
public:
    static constexpr int kRewardKinds = static_cast<int>(RewardEnum::RewardNum);
    static constexpr int kCards = 4;

    using RewardPot = std::array<BigDouble, kRewardKinds>;
    // The four cards; equal when every card has the same kind and amount, so setting the same
    // cards again publishes nothing (unless forced).
    struct Cards : std::array<RewardData, kCards> {
        friend bool operator==(const Cards& a, const Cards& b) {
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (a[i].Type != b[i].Type || a[i].Amount != b[i].Amount) return false;
            }
            return true;
        }
    };

    // A new gamble: its first fail costs the setting InitialGamblingFailCost.
    GamblingState();
    // A new gamble whose first fail costs `failCost`.
    explicit GamblingState(int failCost);

    rx::ReactiveProperty<RewardPot> Rewards;
    rx::ReactiveProperty<int> FailCost;
    rx::ReactiveProperty<bool> FailPaid{true};
    rx::ReactiveProperty<int> FailAmount{0};
    rx::ReactiveProperty<int> ButtonOneState{0};
    rx::ReactiveProperty<int> ButtonTwoState{0};
    rx::ReactiveProperty<int> ButtonThreeState{0};
    rx::ReactiveProperty<int> ButtonFourState{0};
    rx::ReactiveProperty<int> CurrentGamblingLevel{-1};  // -1 before the first level
    rx::ReactiveProperty<Cards> RewardCards;

    // Every amount ZERO.
    [[nodiscard]] static RewardPot EmptyPot();
    // Four cards of kind Invalid with amount ZERO.
    [[nodiscard]] static Cards InvalidCards();
};

}  // namespace delve
