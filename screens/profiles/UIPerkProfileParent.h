#pragma once
// The picture of a perk: "UI/PerkPanels/PerkPanel." and the member name of the bonus kind of the
// perk milestone (the hero's row of the perk table, the perk's entry in it).

#include "screens/profiles/UIProfileParent.h"

namespace delve {

class UIPerkProfileParent : public UIProfileParent {
public:
    UIPerkProfileParent() = default;
    UIPerkProfileParent(const UIPerkProfileParent&) = default;

    [[nodiscard]] std::optional<std::string> ProfilePath() const override;

protected:
    [[nodiscard]] virtual const char* Prefix() const { return "UI/PerkPanels/PerkPanel."; }
};

}  // namespace delve
