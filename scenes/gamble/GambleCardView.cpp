#include "scenes/gamble/GambleCardView.h"

#include "economy/gamble/GamblingRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "scenes/gamble/GamblePotView.h"

namespace delve::scenes {

std::string GambleCardView::Face(int state, const std::string& reward) {
    switch (state) {
        case GamblingRunner::kClosed:
            return "?";
        case GamblingRunner::kFail:
            return "Villain";
        case GamblingRunner::kLocked:
            return "Locked";
        default:
            return reward;
    }
}

void GambleCardView::Update() {
    const GamblingRunner* runner = GamblingRunner::Instance();
    ui::Text* text = GetComponent<ui::Text>();
    if (runner == nullptr || text == nullptr || m_card < 0 || m_card >= GamblingRunner::kCards) {
        return;
    }
    const RewardData& card = runner->RewardCards.Value()[static_cast<std::size_t>(m_card)];
    const std::string reward =
        card.Type == RewardEnum::Invalid ? "Villain" : GamblePotView::Line(card.Type, card.Amount);
    text->SetText(Face(runner->CardState(m_card), reward));
}

}  // namespace delve::scenes
