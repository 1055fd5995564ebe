#pragma once
// The picture of a hero card: "UI/HeroCardProfiles/HeroProfile." and the hero's index.

#include "screens/profiles/UIProfileParent.h"

namespace delve {

class UIHeroProfileParent : public UIProfileParent {
public:
    UIHeroProfileParent() = default;
    UIHeroProfileParent(const UIHeroProfileParent&) = default;

    [[nodiscard]] std::optional<std::string> ProfilePath() const override;

protected:
    [[nodiscard]] virtual const char* Prefix() const { return "UI/HeroCardProfiles/HeroProfile."; }
};

}  // namespace delve
