/*
 * Marks the player goals as seen on opening and supplies the cards, each carrying its goal runner
 * as the "PlayerGoalRunner" parameter.
 */
#include "screens/goals/UIGoalContentManager.h"

#include "economy/goals/PlayerGoalCollectionRunner.h"
#include "economy/goals/PlayerGoalRunner.h"
#include "economy/goals/TutorialGoalCollectionRunner.h"
#include "state/tables/Economies.h"

namespace delve {

void UIGoalContentManager::OnEnable() {
    if (PlayerGoalCollectionRunner* goals = PlayerGoalCollectionRunner::Instance())
        goals->SeeAllPlayerGoals();
}

std::vector<UIListBuilder::Card> UIGoalContentManager::Cards() const {
    std::vector<Card> cards;
    if (PlayerGoalCollectionRunner* goals = PlayerGoalCollectionRunner::Instance()) {
        for (const auto& runner : goals->PlayerGoalRunners)
            cards.push_back(Of(PropertyParameters{{"PlayerGoalRunner", runner.get()}}));
    }
    TutorialGoalCollectionRunner* tutorial = TutorialGoalCollectionRunner::Instance();
    // Without the tutorial runner the list still shows the player goals.
    if (tutorial == nullptr) return cards;
    const auto& table = Economies::Instance().TutorialGoals();
    const int rows = table ? static_cast<int>(table->size()) : 0;
    // Runs backwards: three rows give 2, 1, 0. A missing table counts as no rows, so the loop is
    // skipped.
    for (int i = rows - 1; i >= 0; --i) {
        PlayerGoalRunner* runner = tutorial->GetOrCreatePlayerGoalRunner(i);
        // The flag is read from the runner's config, so a runner is fetched or created even for a
        // row that stays hidden.
        if (runner == nullptr || !runner->GoalConfig.GetShowInUI()) continue;
        cards.push_back(Card{m_tutorialTemplate, PropertyParameters{{"PlayerGoalRunner", runner}}});
    }
    return cards;
}

}  // namespace delve
