#pragma once
// The 3D picture of a skill.

#include "screens/profiles/UISkillProfileParent.h"

namespace delve {

class UISkillProfileParent3D : public UISkillProfileParent {
public:
    UISkillProfileParent3D() = default;
    UISkillProfileParent3D(const UISkillProfileParent3D&) = default;

protected:
    [[nodiscard]] const char* Prefix() const override { return "UI/SkillItemProfiles3D/SkillItem3D."; }
};

}  // namespace delve
