/*
 * Keeps a card's text in step with the GamblingRunner: each update reads the card's state and
 * reward and turns them into a face, which depends on nothing remembered here.
 */
#include "scenes/gamble/GambleCardView.h"

#include "core/localisation/LocalizationService.h"
#include "economy/gamble/GamblingRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "scenes/gamble/GamblePotView.h"

namespace delve::scenes {

std::string GambleCardView::Face(int state, const std::string& reward) {
    const LocalizationService& texts = LocalizationService::Instance();
    switch (state) {
        case GamblingRunner::kClosed:
            return texts.Text("Gamble.Card.Closed").value_or(std::string());
        case GamblingRunner::kFail:
            return texts.Text("Gamble.Card.Villain").value_or(std::string());
        case GamblingRunner::kLocked:
            return texts.Text("Gamble.Card.Locked").value_or(std::string());
        // Any state not named above shows the reward.
        default:
            return reward;
    }
}

void GambleCardView::Update() {
    const GamblingRunner* runner = GamblingRunner::Instance();
    ui::Text* text = GetComponent<ui::Text>();
    // Without a runner, a text or a valid card index the old face stays; the check also guards the
    // indexing below.
    if (runner == nullptr || text == nullptr || m_card < 0 || m_card >= GamblingRunner::kCards) {
        return;
    }
    const RewardData& card = runner->RewardCards.Value()[static_cast<std::size_t>(m_card)];
    // A card without a reward reads as the villain even in a state that shows rewards.
    const std::string reward =
        card.Type == RewardEnum::Invalid
            ? LocalizationService::Instance().Text("Gamble.Card.Villain").value_or(std::string())
            : GamblePotView::Line(card.Type, card.Amount);
    std::string face = Face(runner->CardState(m_card), reward);
    // Set only on a change, so an unchanged card leaves its text alone.
    if (text->text() != face) text->SetText(face);
}

}  // namespace delve::scenes
