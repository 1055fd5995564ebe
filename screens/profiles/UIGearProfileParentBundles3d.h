#pragma once
// The 3D picture of a gear in a bundle offer.

#include "screens/profiles/UIGearProfileParent.h"

namespace delve {

class UIGearProfileParentBundles3d : public UIGearProfileParent {
public:
    UIGearProfileParentBundles3d() = default;
    UIGearProfileParentBundles3d(const UIGearProfileParentBundles3d&) = default;

protected:
    [[nodiscard]] const char* Prefix() const override { return "UI/GearItemProfilesBundles3D/GearProfile."; }
};

}  // namespace delve
