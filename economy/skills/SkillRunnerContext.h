#pragma once
// The screen context of a skill card: it publishes the skill's runner under "SkillRunner" and
// carries the card's buttons. The skill comes from the "SkillsEnum" parameter when there is one,
// else the one set on the card.

#include "core/binding/PropertyContext.h"
#include "state/enums/SkillsEnum.h"

namespace delve {

class SkillRunner;

class SkillRunnerContext : public PropertyContext {
public:
    SkillRunnerContext() = default;
    explicit SkillRunnerContext(SkillsEnum skill) : m_skill(skill) {}
    SkillRunnerContext(const SkillRunnerContext& other)
        : PropertyContext(other), m_skill(other.m_skill) {}

    SkillsEnum m_skill = SkillsEnum::AutoMine;

    void OnSkillActivated();
    void OnSkillInfo();
    void OnBuyMore();
    void OnWatchAd();
    void OnNotEnoughGems();
    void OnPopupClose();

protected:
    void Install(const PropertyParameters* parameters) override;

private:
    [[nodiscard]] SkillRunner* Runner() const;
    void Decide(const char* decision) const;
};

}  // namespace delve
