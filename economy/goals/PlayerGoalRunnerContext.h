#pragma once
// The screen context of one goal card: it publishes the goal runner the card's template was made
// with (parameter "PlayerGoalRunner", which must be given) and claims its next star from the card.

#include "core/binding/PropertyContext.h"

namespace delve {

class PlayerGoalRunner;

class PlayerGoalRunnerContext : public PropertyContext {
public:
    // Where the claimed gems start, from the card's own position.
    static constexpr float kSpawnOffsetX = 3.5f;
    static constexpr float kSpawnOffsetY = -1.0f;

    PlayerGoalRunnerContext() = default;
    PlayerGoalRunnerContext(const PlayerGoalRunnerContext& other) : PropertyContext(other) {}

    [[nodiscard]] PlayerGoalRunner* Runner() const { return m_runner; }
    // The card's claim button.
    void OnClaim();

protected:
    void Install(const PropertyParameters* parameters) override;

private:
    PlayerGoalRunner* m_runner = nullptr;
};

}  // namespace delve
