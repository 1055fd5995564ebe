#pragma once
// The goal list: a card for every player goal in table order, then one for every tutorial goal
// shown in the interface, last row first, one card per frame. Each opening marks every player
// goal as seen.

#include "screens/lists/UIListBuilder.h"

namespace delve {

class UIGoalContentManager : public UIListBuilder {
public:
    UIGoalContentManager() = default;
    UIGoalContentManager(const UIGoalContentManager& other)
        : UIListBuilder(other), m_tutorialTemplate(other.m_tutorialTemplate) {}

    // The player goal card is the list's own template; this is the tutorial goal card.
    engine::Prefab m_tutorialTemplate;

protected:
    void OnEnable() override;
    [[nodiscard]] std::vector<Card> Cards() const override;
};

}  // namespace delve
