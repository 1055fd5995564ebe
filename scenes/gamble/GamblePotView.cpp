/*
 * Turns the runner's reward pot into one localised line and writes it to the text component on the
 * same object. Each Update takes the pot from the runner, lets Text join one Line per positive
 * amount with commas, and sets the result only when it differs from what is shown.
 */
#include "scenes/gamble/GamblePotView.h"

#include "core/localisation/LocalizationService.h"
#include "core/numbers/BigString.h"
#include "economy/gamble/GamblingRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace delve::scenes {

std::string GamblePotView::Line(RewardEnum kind, const BigDouble& amount) {
    return LocalizationService::Instance()
        .Text("Reward." + ToString(kind), {BigString::ToString(amount, 2)})
        .value_or(std::string());
}

std::string GamblePotView::Text(const GamblingState::RewardPot& pot) {
    std::string text;
    // k is both the slot in the pot and the RewardEnum value, so the two orders have to match.
    for (int k = 0; k < GamblingState::kRewardKinds; ++k) {
        const BigDouble& amount = pot[static_cast<std::size_t>(k)];
        if (!(amount > BigDouble::ZERO)) continue;
        if (!text.empty()) text += ", ";
        text += Line(static_cast<RewardEnum>(k), amount);
    }
    const LocalizationService& texts = LocalizationService::Instance();
    return text.empty() ? texts.Text("Gamble.Pot.Empty").value_or(std::string())
                        : texts.Text("Gamble.Pot", {text}).value_or(std::string());
}

void GamblePotView::Update() {
    const GamblingRunner* runner = GamblingRunner::Instance();
    ui::Text* text = GetComponent<ui::Text>();
    if (runner == nullptr || text == nullptr) return;
    std::string pot = Text(runner->Rewards.Value());
    if (text->text() != pot) text->SetText(pot);
}

}  // namespace delve::scenes
