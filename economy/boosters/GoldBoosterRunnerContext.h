#pragma once
// The screen context of a coin pack card: it publishes the card's index under "GoldBoosterIndex"
// and, for an index other than -1, its runner under "GoldBoosterRunner"; it carries the card's
// buttons and deselects the card when its element is disabled. The index comes from the
// "GoldBoosterIndex" parameter when there is one, else the one set on the card.

#include "core/binding/PropertyContext.h"

namespace delve {

class GoldBoosterRunner;

class GoldBoosterRunnerContext : public PropertyContext {
public:
    GoldBoosterRunnerContext() = default;
    explicit GoldBoosterRunnerContext(int index) : m_index(index) {}
    GoldBoosterRunnerContext(const GoldBoosterRunnerContext& other)
        : PropertyContext(other), m_index(other.m_index) {}

    int m_index = -1;

    void OnBuyBoosterClicked();
    void OnNotEnoughGemsToBuyBoosterClicked();
    void OnSelectBooster();
    void OnDeselectBooster();

protected:
    void Install(const PropertyParameters* parameters) override;
    void OnDisable() override { OnDeselectBooster(); }

private:
    [[nodiscard]] GoldBoosterRunner* Runner() const;
};

}  // namespace delve
