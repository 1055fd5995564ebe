#pragma once
// An invisible area that catches touches: an interface graphic that turns fully transparent each
// time it is enabled and takes every pointer hit on its rect, so nothing beneath it is touched.

#include "platform/ui/Graphic.h"

namespace delve {

class Touchable : public ui::Graphic {
public:
    Touchable() = default;
    Touchable(const Touchable&) = default;

protected:
    void OnEnable() override;
};

}  // namespace delve
