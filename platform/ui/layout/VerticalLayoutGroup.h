#pragma once
// Lays its children out top to bottom.

#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace delve::ui {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
};

}  // namespace delve::ui
