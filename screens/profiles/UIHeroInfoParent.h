#pragma once
// The hero's picture on its info popup: "UI/HeroInfoPanelProfiles/HeroInfoPanel." and its index.

#include "screens/profiles/UIHeroProfileParent.h"

namespace delve {

class UIHeroInfoParent : public UIHeroProfileParent {
public:
    UIHeroInfoParent() = default;
    UIHeroInfoParent(const UIHeroInfoParent&) = default;

protected:
    [[nodiscard]] const char* Prefix() const override { return "UI/HeroInfoPanelProfiles/HeroInfoPanel."; }
};

}  // namespace delve
