#pragma once
// The banner of a perk a companion reaches for the first time: the perk's picture, its title and
// its bonus. A perk reached again after a prestige (the hero's level below its lifetime level) is
// left to the small notices.

#include "core/binding/AlwaysStartBehaviour.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Ref.h"
#include "platform/rx/CompositeDisposable.h"

namespace delve::ui {
class Text;
}

namespace delve {

class UIPerkUnlocked : public AlwaysStartBehaviour {
public:
    static constexpr const char* kPanelPrefix = "UI/PerkPanels/PerkPanel.";

    UIPerkUnlocked() = default;
    UIPerkUnlocked(const UIPerkUnlocked& other)
        : AlwaysStartBehaviour(other), m_perkParent(other.m_perkParent),
          m_perkName(other.m_perkName), m_perkAttribute(other.m_perkAttribute) {}

    engine::Ref<engine::GameObject> m_perkParent;
    engine::Ref<ui::Text> m_perkName;
    engine::Ref<ui::Text> m_perkAttribute;

    void AlwaysStart() override;
    void ShowPerkUnlock(int hero, int perk);

private:
    rx::CompositeDisposable m_subscriptions;
};

}  // namespace delve
