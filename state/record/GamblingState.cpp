/*
 * Builds a gamble's starting values; the default constructor reads the price from GameSettings
 * each time and delegates.
 */
#include "state/record/GamblingState.h"

#include "core/settings/GameSettings.h"

namespace delve {

GamblingState::GamblingState() : GamblingState(GameSettings::Instance().InitialGamblingFailCost) {}

// Properties not listed here keep the initial values given in the class.
GamblingState::GamblingState(int failCost)
    : Rewards(EmptyPot()), FailCost(failCost), RewardCards(InvalidCards()) {}

GamblingState::RewardPot GamblingState::EmptyPot() {
    RewardPot pot;
    pot.fill(BigDouble::ZERO);
    return pot;
}

GamblingState::Cards GamblingState::InvalidCards() {
    Cards cards;
    cards.fill(RewardData{RewardEnum::Invalid, BigDouble::ZERO});
    return cards;
}

}  // namespace delve
