#pragma once
// The fortune pod's pot as a line of text: every reward kind it holds with its amount, in reward
// order, or that it is empty (in the player's language).

#include <string>

#include "core/numbers/BigDouble.h"
#include "platform/engine/scene/Behaviour.h"
#include "state/enums/RewardEnum.h"
#include "state/record/GamblingState.h"

namespace delve::scenes {

class GamblePotView : public engine::Behaviour {
public:
    GamblePotView() = default;
    GamblePotView(const GamblePotView&) = default;

    [[nodiscard]] static std::string Line(RewardEnum kind, const BigDouble& amount);
    [[nodiscard]] static std::string Text(const GamblingState::RewardPot& pot);

private:
    void Update() override;
};

}  // namespace delve::scenes
