#pragma once
// The picture of a gear: "UI/GearItemProfiles/GearProfile." and the gear's index. Its variants
// load the 3D, the 3D-without-particles, the bundle and the grayscale pictures.

#include "screens/profiles/UIProfileParent.h"

namespace delve {

class UIGearProfileParent : public UIProfileParent {
public:
    UIGearProfileParent() = default;
    UIGearProfileParent(const UIGearProfileParent&) = default;

    [[nodiscard]] std::optional<std::string> ProfilePath() const override;

protected:
    [[nodiscard]] virtual const char* Prefix() const { return "UI/GearItemProfiles/GearProfile."; }
};

}  // namespace delve
