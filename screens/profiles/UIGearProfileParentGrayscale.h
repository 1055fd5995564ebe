#pragma once
// The grayed picture of a gear not owned yet.

#include "screens/profiles/UIGearProfileParent.h"

namespace delve {

class UIGearProfileParentGrayscale : public UIGearProfileParent {
public:
    UIGearProfileParentGrayscale() = default;
    UIGearProfileParentGrayscale(const UIGearProfileParentGrayscale&) = default;

protected:
    [[nodiscard]] const char* Prefix() const override { return "UI/GearItemProfilesGrayscale/GearProfile."; }
};

}  // namespace delve
