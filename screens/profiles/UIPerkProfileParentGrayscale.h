#pragma once
// The grayed picture of a perk not reached yet.

#include "screens/profiles/UIPerkProfileParent.h"

namespace delve {

class UIPerkProfileParentGrayscale : public UIPerkProfileParent {
public:
    UIPerkProfileParentGrayscale() = default;
    UIPerkProfileParentGrayscale(const UIPerkProfileParentGrayscale&) = default;

protected:
    [[nodiscard]] const char* Prefix() const override { return "UI/PerkPanelsGrayscale/PerkPanel."; }
};

}  // namespace delve
