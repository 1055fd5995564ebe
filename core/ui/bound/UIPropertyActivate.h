#pragma once
// Sets its own object's active flag to m_active on each bound value equal to m_activateOnTrue;
// other values are ignored.

#include <cstdint>
#include <string>
#include <utility>

#include "core/binding/UIAlwaysStartPropertyBase.h"

namespace delve {

class UIPropertyActivate : public UIAlwaysStartPropertyBase {
public:
    UIPropertyActivate() = default;
    UIPropertyActivate(std::string cls, std::string field)
        : UIAlwaysStartPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertyActivate(const UIPropertyActivate&) = default;

    bool m_activateOnTrue = true;
    bool m_active = true;

    void AlwaysStart() override;
};

}  // namespace delve
