#pragma once
// Shows a bound int in decimal digits (a leading minus for negatives, no grouping).

#include <string>
#include <utility>

#include <cstdint>
#include "core/binding/UIPropertyBase.h"

namespace delve {

class UIPropertyIntText : public UIPropertyBase {
public:
    UIPropertyIntText() = default;
    UIPropertyIntText(std::string cls, std::string field)
        : UIPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertyIntText(const UIPropertyIntText&) = default;

protected:
    void Start() override;
};

}  // namespace delve
