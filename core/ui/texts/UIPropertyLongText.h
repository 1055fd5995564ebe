#pragma once
// Shows a bound long in decimal digits (a leading minus for negatives, no grouping).

#include <string>
#include <utility>

#include <cstdint>
#include "core/binding/UIPropertyBase.h"

namespace delve {

class UIPropertyLongText : public UIPropertyBase {
public:
    UIPropertyLongText() = default;
    UIPropertyLongText(std::string cls, std::string field)
        : UIPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertyLongText(const UIPropertyLongText&) = default;

protected:
    void Start() override;
};

}  // namespace delve
