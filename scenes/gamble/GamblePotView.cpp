#include "scenes/gamble/GamblePotView.h"

#include "core/numbers/BigString.h"
#include "economy/gamble/GamblingRunner.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace delve::scenes {

std::string GamblePotView::Line(RewardEnum kind, const BigDouble& amount) {
    return BigString::ToString(amount, 2) + " " + ToString(kind);
}

std::string GamblePotView::Text(const GamblingState::RewardPot& pot) {
    std::string text;
    for (int k = 0; k < GamblingState::kRewardKinds; ++k) {
        const BigDouble& amount = pot[static_cast<std::size_t>(k)];
        if (!(amount > BigDouble::ZERO)) continue;
        if (!text.empty()) text += ", ";
        text += Line(static_cast<RewardEnum>(k), amount);
    }
    return text.empty() ? "Empty" : text;
}

void GamblePotView::Update() {
    const GamblingRunner* runner = GamblingRunner::Instance();
    ui::Text* text = GetComponent<ui::Text>();
    if (runner == nullptr || text == nullptr) return;
    text->SetText(Text(runner->Rewards.Value()));
}

}  // namespace delve::scenes
