#pragma once
// The picture of a skill: "UI/SkillItemProfiles/SkillItem." and the skill's member name.

#include "screens/profiles/UIProfileParent.h"

namespace delve {

class UISkillProfileParent : public UIProfileParent {
public:
    UISkillProfileParent() = default;
    UISkillProfileParent(const UISkillProfileParent&) = default;

    [[nodiscard]] std::optional<std::string> ProfilePath() const override;

protected:
    [[nodiscard]] virtual const char* Prefix() const { return "UI/SkillItemProfiles/SkillItem."; }
};

}  // namespace delve
