#pragma once
// Lays its children out left to right.

#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace delve::ui {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
};

}  // namespace delve::ui
