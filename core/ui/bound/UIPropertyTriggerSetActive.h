#pragma once
// A one-way switch of its own object: with m_activateOnTrue set each true value activates it and
// false values are ignored; with it clear each false value deactivates it and true values are
// ignored.

#include <cstdint>
#include <string>
#include <utility>

#include "core/binding/UIAlwaysStartPropertyBase.h"

namespace delve {

class UIPropertyTriggerSetActive : public UIAlwaysStartPropertyBase {
public:
    UIPropertyTriggerSetActive() = default;
    UIPropertyTriggerSetActive(std::string cls, std::string field)
        : UIAlwaysStartPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertyTriggerSetActive(const UIPropertyTriggerSetActive&) = default;

    bool m_activateOnTrue = true;

    void AlwaysStart() override;
};

}  // namespace delve
