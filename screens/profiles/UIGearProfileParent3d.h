#pragma once
// The 3D picture of a gear.

#include "screens/profiles/UIGearProfileParent.h"

namespace delve {

class UIGearProfileParent3d : public UIGearProfileParent {
public:
    UIGearProfileParent3d() = default;
    UIGearProfileParent3d(const UIGearProfileParent3d&) = default;

protected:
    [[nodiscard]] const char* Prefix() const override { return "UI/GearItemProfiles3D/GearProfile."; }
};

}  // namespace delve
