#pragma once
// Its own object is active exactly while the bound value equals m_activeOnTrue.

#include <cstdint>
#include <string>
#include <utility>

#include "core/binding/UIAlwaysStartPropertyBase.h"

namespace delve {

class UIPropertySetActive : public UIAlwaysStartPropertyBase {
public:
    UIPropertySetActive() = default;
    UIPropertySetActive(std::string cls, std::string field)
        : UIAlwaysStartPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertySetActive(const UIPropertySetActive&) = default;

    bool m_activeOnTrue = true;

    void AlwaysStart() override;
};

}  // namespace delve
