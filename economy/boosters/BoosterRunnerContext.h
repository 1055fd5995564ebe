#pragma once
// The screen context of a gem booster card: it publishes the card's index under "BoosterIndex" and,
// for an index other than -1, its runner under "BoosterRunner"; it carries the card's buttons and
// deselects the card when its element is disabled. The index comes from the "BoosterIndex"
// parameter when there is one, else the one set on the card.

#include "core/binding/PropertyContext.h"

namespace delve {

class BoosterRunner;

class BoosterRunnerContext : public PropertyContext {
public:
    BoosterRunnerContext() = default;
    explicit BoosterRunnerContext(int index) : m_index(index) {}
    BoosterRunnerContext(const BoosterRunnerContext& other)
        : PropertyContext(other), m_index(other.m_index) {}

    int m_index = -1;

    void OnBuyBoosterClicked();
    void OnNotEnoughGemsToBuyBoosterClicked();
    // Switches on the shop toggle.
    void OnOpenShopPanel();
    void OnSelectBooster();
    void OnDeselectBooster();

protected:
    void Install(const PropertyParameters* parameters) override;
    void OnDisable() override { OnDeselectBooster(); }

private:
    [[nodiscard]] BoosterRunner* Runner() const;
};

}  // namespace delve
