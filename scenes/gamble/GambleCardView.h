#pragma once
// The face of one capsule of the fortune pod: a question mark while closed, its reward once
// opened or shown, the villain on a fail card, and a lock while a fail is unpaid.

#include <string>

#include "platform/engine/scene/Behaviour.h"

namespace delve::scenes {

class GambleCardView : public engine::Behaviour {
public:
    GambleCardView() = default;
    explicit GambleCardView(int card) : m_card(card) {}
    GambleCardView(const GambleCardView&) = default;

    // The face for a card state and the card drawn for it.
    [[nodiscard]] static std::string Face(int state, const std::string& reward);

private:
    void Update() override;

    int m_card = 0;
};

}  // namespace delve::scenes
