#pragma once
// Shows a bound text; the subscription ends once its object is gone.

#include <string>
#include <utility>

#include "core/binding/UIPropertyBase.h"

namespace delve {

class UIPropertyText : public UIPropertyBase {
public:
    UIPropertyText() = default;
    UIPropertyText(std::string cls, std::string field)
        : UIPropertyBase(std::move(cls), std::move(field)) {}
    UIPropertyText(const UIPropertyText&) = default;

protected:
    void Start() override;
};

}  // namespace delve
