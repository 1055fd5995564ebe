#pragma once
// The 3D picture of a gear without its particles.

#include "screens/profiles/UIGearProfileParent.h"

namespace delve {

class UIGearProfileParent3dNoParticles : public UIGearProfileParent {
public:
    UIGearProfileParent3dNoParticles() = default;
    UIGearProfileParent3dNoParticles(const UIGearProfileParent3dNoParticles&) = default;

protected:
    [[nodiscard]] const char* Prefix() const override { return "UI/GearItemProfiles3DNoParticles/GearProfile."; }
};

}  // namespace delve
